#pragma once

// What a gray set may hold beyond the window's own rules: no control
// characters, which would write tabs, line breaks or terminal escapes into
// the art instead of shades.

#include <QString>

namespace conversion {

inline bool isGrayControlChar(QChar c)
{
    return c.unicode() < 32 || c.unicode() == 127;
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

} // namespace conversion
