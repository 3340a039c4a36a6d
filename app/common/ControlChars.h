#pragma once

// Control characters (C0, DEL and C1): what no text the user hands us may
// carry into art, a page's script or a terminal.

#include <QString>

namespace common {

inline bool isControlChar(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

inline bool hasControlChar(const QString &text)
{
    for (const QChar c : text)
        if (isControlChar(c))
            return true;
    return false;
}

} // namespace common
