/*
 * Splits bytes into lines that keep their own terminators and joins them back, so an unchanged
 * list reproduces the input byte for byte.
 */
#include <platform/RawLines.h>

namespace platform {

QList<RawLine> SplitRawLines(const QByteArray &data)
{
    QList<RawLine> lines;
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = start;
        while (end < data.size() && data[end] != '\n' && data[end] != '\r')
            ++end;
        // CR LF is one two-byte end, and a lone CR or LF is one byte; "a\r\nb" gives {"a","\r\n"}
        // and {"b",""}, and empty input gives no lines.
        RawLine line{data.mid(start, end - start), {}};
        if (end < data.size())
            line.end = data.mid(end, data[end] == '\r' && end + 1 < data.size() && data[end + 1] == '\n' ? 2 : 1);
        start = end + line.end.size();
        lines.append(line);
    }
    return lines;
}

QByteArray JoinRawLines(const QList<RawLine> &lines)
{
    qsizetype size = 0;
    for (const RawLine &line : lines)
        size += line.text.size() + line.end.size();
    QByteArray out;
    // Sized up front so the appends below never reallocate.
    out.reserve(size);
    for (const RawLine &line : lines)
        out += line.text + line.end;
    return out;
}

} // namespace platform
