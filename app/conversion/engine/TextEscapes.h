#pragma once

// How one UTF-16 unit of art text becomes bytes in each text format.

#include <QByteArray>

namespace conversion {

using EscapeFunction = void (*)(char16_t ch, QByteArray &out);

namespace TextEscapes {

// Code page 936; characters it lacks become "?".
void appendTxt(char16_t ch, QByteArray &out);
// As TXT, with "<" as "&lt;" so the letters never open a tag.
void appendHtml(char16_t ch, QByteArray &out);
// "\", "{" and "}" escaped; everything outside ASCII as \uN? (N the signed
// 16-bit code), which every reader shows whatever its code page.
void appendRtf(char16_t ch, QByteArray &out);

} // namespace TextEscapes
} // namespace conversion
