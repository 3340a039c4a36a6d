#pragma once

// Colour digits written straight into an output buffer: the six hex digits
// of Tesslo.GetRGBStr and the decimal components of Tesslo.GetRtf.

#include <QRgb>

namespace conversion::ColorDigits {

// Six upper-case hex digits red, green, blue.
inline char *putHex(QRgb pixel, char *out)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    out[0] = kHex[pixel >> 20 & 0xF];
    out[1] = kHex[pixel >> 16 & 0xF];
    out[2] = kHex[pixel >> 12 & 0xF];
    out[3] = kHex[pixel >> 8 & 0xF];
    out[4] = kHex[pixel >> 4 & 0xF];
    out[5] = kHex[pixel & 0xF];
    return out + 6;
}

// 0..255 in decimal without leading zeros.
inline char *putDecimal(int value, char *out)
{
    if (value >= 100)
        *out++ = static_cast<char>('0' + value / 100);
    if (value >= 10)
        *out++ = static_cast<char>('0' + value / 10 % 10);
    *out++ = static_cast<char>('0' + value % 10);
    return out;
}

// "R;G;B" in decimal, as terminal colour escapes take it.
inline char *putDecimalRgb(QRgb pixel, char *out)
{
    out = putDecimal(qRed(pixel), out);
    *out++ = ';';
    out = putDecimal(qGreen(pixel), out);
    *out++ = ';';
    return putDecimal(qBlue(pixel), out);
}

// "\redR\greenG\blueB;"
inline char *putRtfEntry(QRgb pixel, char *out)
{
    auto put = [&out](const char *text) {
        while (*text)
            *out++ = *text++;
    };
    put("\\red");
    out = putDecimal(qRed(pixel), out);
    put("\\green");
    out = putDecimal(qGreen(pixel), out);
    put("\\blue");
    out = putDecimal(qBlue(pixel), out);
    *out++ = ';';
    return out;
}

} // namespace conversion::ColorDigits
