#include "conversion/engine/Utf8Escapes.h"

namespace conversion::Utf8Escapes {

namespace {

void appendUtf8(char16_t ch, QByteArray &out)
{
    if (ch < 0x80) {
        out.append(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.append(static_cast<char>(0xC0 | ch >> 6));
        out.append(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch >= 0xD800 && ch <= 0xDFFF) {
        // Cells hold single UTF-16 units; half a surrogate pair is no character.
        out.append('?');
    } else {
        out.append(static_cast<char>(0xE0 | ch >> 12));
        out.append(static_cast<char>(0x80 | (ch >> 6 & 0x3F)));
        out.append(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}

} // namespace

void appendTxt(char16_t ch, QByteArray &out)
{
    if (ch < 0x80)
        TextEscapes::appendTxt(ch, out);
    else
        appendUtf8(ch, out);
}

void appendHtml(char16_t ch, QByteArray &out)
{
    // ASCII is the same in both encodings, and so are its escapes.
    if (ch < 0x80)
        TextEscapes::appendHtml(ch, out);
    else
        appendUtf8(ch, out);
}

void appendTerminal(char16_t ch, QByteArray &out)
{
    if (ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0))
        out.append('?');
    else
        appendUtf8(ch, out);
}

EscapeFunction variantOf(EscapeFunction escape)
{
    if (escape == &TextEscapes::appendTxt)
        return &appendTxt;
    if (escape == &TextEscapes::appendHtml)
        return &appendHtml;
    return escape;
}

} // namespace conversion::Utf8Escapes
