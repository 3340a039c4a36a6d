#pragma once

// What a gray set may hold beyond each window's own rules: no control
// characters (C0, DEL or C1), which would write tabs, line breaks or
// terminal escapes into the art instead of shades, or break the script
// string of an animation page.

#include <QString>

namespace common {

inline bool isGrayControlChar(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

inline bool hasGrayControlChar(const QString &set)
{
    for (const QChar c : set)
        if (isGrayControlChar(c))
            return true;
    return false;
}

inline QString grayControlCharMessage()
{
    return QStringLiteral("The Gray Chars can not hold control characters (tab, line break, escape)!");
}

} // namespace common
