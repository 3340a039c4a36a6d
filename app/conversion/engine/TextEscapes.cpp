#include "conversion/engine/TextEscapes.h"

#include <platform/Cp936.h>

#include <QStringView>

#include <cstdint>

namespace conversion::TextEscapes {

void appendTxt(char16_t ch, QByteArray &out)
{
    platform::cp936::encodeAppend(QStringView(&ch, 1), out);
}

void appendHtml(char16_t ch, QByteArray &out)
{
    if (ch == u'<')
        out.append("&lt;");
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

} // namespace conversion::TextEscapes
