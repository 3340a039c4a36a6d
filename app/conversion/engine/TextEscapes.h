#pragma once

// How one UTF-16 unit of art text becomes bytes in each text format.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace conversion {

using EscapeFunction = void (*)(char16_t ch, QByteArray &out);

namespace TextEscapes {

// Code page 936; characters it lacks become "?".
void appendTxt(char16_t ch, QByteArray &out);
// As TXT, with "<" as "&lt;" and "&" as "&amp;" so the letters never open a
// tag or spell an entity.
void appendHtml(char16_t ch, QByteArray &out);
// "\", "{" and "}" escaped; everything outside ASCII as \uN? (N the signed
// 16-bit code), which every reader shows whatever its code page.
void appendRtf(char16_t ch, QByteArray &out);

// A font name for an RTF font table: as appendRtf, and ";", which would
// end the table entry, as the hex escape \'3b.
QString rtfFontName(QStringView name);

// Typed text inside an HTML element (the page title): "&", "<" and ">" as
// entities, so it shows as typed and cannot close the element.
QString htmlText(QStringView text);
// Typed text inside a double-quoted HTML attribute: as htmlText, and the
// double quote as "&quot;".
QString htmlAttribute(QStringView text);

} // namespace TextEscapes
} // namespace conversion
