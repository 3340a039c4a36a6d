#pragma once

// Code page 936 (GBK), the code page of every text file the program reads
// and writes. Characters it cannot encode become "?".

#include <platform/Export.h>

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace platform::cp936 {

// True when the UTF-16 code unit encodes to two bytes. Surrogates and
// characters the code page lacks are single-byte ("?").
PLATFORM_EXPORT bool isDoubleByte(char16_t ch) noexcept;

// Appends the encoding of text to out; one "?" per character that the code
// page cannot encode (a surrogate pair counts as one character).
PLATFORM_EXPORT void encodeAppend(QStringView text, QByteArray &out);
PLATFORM_EXPORT QByteArray encode(QStringView text);

PLATFORM_EXPORT QString decode(QByteArrayView bytes);
// Ends the program with a clear message when the code page is not available;
// programs call it at start.
PLATFORM_EXPORT void requireCodec();

} // namespace platform::cp936
