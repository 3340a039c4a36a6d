#pragma once

// The output bytes of every character of a text, worked out once per
// conversion so that writing a cell is a short copy.

#include "conversion/engine/TextEscapes.h"

#include <QByteArray>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace conversion {

class EncodedChars {
public:
    EncodedChars() = default;
    EncodedChars(QStringView chars, EscapeFunction escape);

    // Copies the bytes of character `index` to `out`; returns the new end.
    char *put(qsizetype index, char *out) const
    {
        const std::uint32_t begin = offsets_[static_cast<std::size_t>(index)];
        const std::uint32_t end = offsets_[static_cast<std::size_t>(index) + 1];
        const char *from = bytes_.constData() + begin;
        for (std::uint32_t i = begin; i < end; ++i)
            *out++ = *from++;
        return out;
    }
    // The longest encoding of one character.
    qsizetype maxLength() const { return maxLength_; }

private:
    QByteArray bytes_;
    std::vector<std::uint32_t> offsets_{0};
    qsizetype maxLength_ = 0;
};

} // namespace conversion
