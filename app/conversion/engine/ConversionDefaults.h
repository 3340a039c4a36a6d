#pragma once

// The starting values the Image Conversion window gives a conversion, which
// the command-line converter uses as its defaults too.

#include <platform/Colour.h>

#include <QString>

namespace conversion::ConversionDefaults {

// Darkest first before re-sorting; 21 characters, the last a blank.
inline QString grayChars() { return QStringLiteral("MMMNN$QHOC7?>!\"-';:. "); }
inline QString customText() { return QStringLiteral("VANTREL"); }
inline QString fontName() { return QStringLiteral("Courier New"); }
// The character colour of gray-chars mode until one is chosen: the one that
// shows on what is behind the characters, the page colour or, in RTF, white
// paper. White on the default black page, black in RTF.
inline platform::Colour charColor(const QString &format, platform::Colour backColor)
{
    const platform::Colour behind = format.toUpper() == u"RTF" ? platform::kWhite : backColor;
    return platform::contrastingInk(behind);
}
// The size each style selects: an HTML font size for HTML, points otherwise.
inline QString fontSize(const QString &format)
{
    const QString upper = format.toUpper();
    if (upper == u"HTML")
        return QStringLiteral("-1");
    if (upper == u"TXT")
        return QStringLiteral("9");
    return QStringLiteral("2");
}
inline QString alignment(const QString &format)
{
    return format.toUpper() == u"HTML" ? QStringLiteral("center") : QStringLiteral("left");
}
// "Auto enlarge the width" is checked for every style but BMP.
inline bool doubleWidth(const QString &format) { return format.toUpper() != u"BMP"; }

} // namespace conversion::ConversionDefaults
