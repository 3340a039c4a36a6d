#pragma once

// The character pools of the random character modes, by their style names.
// One table serves Tesslo.GetChangedChar and the conversion's cell text.

#include <QLatin1StringView>
#include <QStringView>

#include <string_view>

namespace gmr {

struct RandomCharPool {
    std::string_view style;
    std::string_view characters;
};

inline constexpr RandomCharPool kRandomCharPools[] = {
    {"rn", "0123456789"},
    {"rl", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"},
    {"rll", "abcdefghijklmnopqrstuvwxyz"},
    {"rlu", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {"bn", "01"},
    {"hn", "0123456789ABCDEF"},
};

// The pool whose name is style, in any case; nullptr when none is.
inline const RandomCharPool *FindRandomCharPool(QStringView style)
{
    for (const RandomCharPool &pool : kRandomCharPools)
        if (style.compare(QLatin1StringView(pool.style.data(), static_cast<qsizetype>(pool.style.size())),
                          Qt::CaseInsensitive) == 0)
            return &pool;
    return nullptr;
}

} // namespace gmr
