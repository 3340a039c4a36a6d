#pragma once

// What a gray set may hold beyond each window's own rules: no control
// characters (C0, DEL or C1), which would write tabs, line breaks or
// terminal escapes into the art instead of shades, or break the script
// string of an animation page.

#include "common/ControlChars.h"

#include <QCoreApplication>
#include <QString>

namespace common {

inline bool isGrayControlChar(QChar c) { return isControlChar(c); }
inline bool hasGrayControlChar(const QString &set) { return hasControlChar(set); }

inline QString grayControlCharMessage()
{
    return QCoreApplication::translate("common",
                                       "The Gray Chars can not hold control characters (tab, line break, escape)!");
}

} // namespace common
