/*
 * Turns single UTF-16 units into the bytes of the TXT, HTML and RTF formats, and escapes whole
 * strings for RTF font names and HTML text or attributes. appendHtml adds its escapes on top of
 * appendTxt, and rtfFontName applies appendRtf to each character.
 */
#include "conversion/engine/TextEscapes.h"

#include <platform/Cp936.h>

#include <QStringView>

#include <cstdint>

namespace conversion::TextEscapes {

void appendTxt(char16_t ch, QByteArray &out) { platform::cp936::encodeAppend(QStringView(&ch, 1), out); }

void appendHtml(char16_t ch, QByteArray &out)
{
    if (ch == u'<')
        out.append("&lt;");
    else if (ch == u'&')
        out.append("&amp;");
    else
        appendTxt(ch, out);
}

void appendRtf(char16_t ch, QByteArray &out)
{
    if (ch == u'\\' || ch == u'{' || ch == u'}') {
        out.append('\\');
        out.append(static_cast<char>(ch));
    } else if (ch < 0x80) {
        out.append(static_cast<char>(ch));
    } else {
        out.append("\\u");
        out.append(QByteArray::number(static_cast<std::int16_t>(ch)));
        out.append('?');
    }
}

QString rtfFontName(QStringView name)
{
    QByteArray out;
    for (const QChar ch : name) {
        if (ch == u';')
            out.append("\\'3b");
        else
            appendRtf(ch.unicode(), out);
    }
    // appendRtf writes only ASCII bytes, so reading them as Latin-1 loses nothing.
    return QString::fromLatin1(out);
}

namespace {

QString escapeMarkup(QStringView text, bool inAttribute)
{
    QString out;
    // The reserve covers text with nothing to escape; each entity grows the string.
    out.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        case u'"':
            // A double quote would end a quoted attribute; in element text it is harmless and
            // stays as typed.
            if (inAttribute) {
                out += QStringLiteral("&quot;");
                break;
            }
            out += ch;
            break;
        default:
            out += ch;
        }
    }
    return out;
}

} // namespace

QString htmlText(QStringView text) { return escapeMarkup(text, false); }

QString htmlAttribute(QStringView text) { return escapeMarkup(text, true); }

} // namespace conversion::TextEscapes
