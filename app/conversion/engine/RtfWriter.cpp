#include "conversion/engine/RtfWriter.h"

#include "conversion/engine/ColorDigits.h"
#include "conversion/engine/ScratchCopy.h"

#include <gmr/Tesslo.h>

#include <cstdint>

namespace conversion {

namespace {

char *put(char *at, const char *text)
{
    while (*text)
        *at++ = *text++;
    return at;
}

} // namespace

RtfWriter::RtfWriter(const WriterContext &context)
    : TextArtWriter(context, &TextEscapes::appendRtf), current_(context.firstColor & 0xFFFFFF)
{}

RtfWriter::~RtfWriter() = default;

QString RtfWriter::rtfHead() const
{
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang2052{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 ") +
           TextEscapes::rtfFontName(settings().FontName) + QStringLiteral(";}}");
}

QString RtfWriter::paraStart() const
{
    const QString align = settings().Alignment.toLower();
    QString code;
    if (align == u"center")
        code = QStringLiteral("\\qc");
    else if (align == u"right")
        code = QStringLiteral("\\qr");
    const double points = request().FontSize.trimmed().toDouble();
    return QStringLiteral("\\pard") + code + QStringLiteral("\\plain") +
           (request().Bold ? QStringLiteral("\\b") : QString()) +
           (request().Italic ? QStringLiteral("\\i") : QString()) + QStringLiteral("\\f0\\fs") +
           QString::number(points * 2);
}

void RtfWriter::writeHead()
{
    out().appendLine(rtfHead());
    out().appendText(u"{\\colortbl");
    if (!settings().GrayMode) {
        palette_ = std::make_unique<RtfPalette>(request().Picture->image());
        current_ = palette_->map(current_);
    }
    body_.attach(scratch());
    body_.appendLine(paraStart());
}

void RtfWriter::grayPrelude()
{
    out().appendText(context().tesslo.GetRtf(QString::number(request().CharColor.toBgr()), QString()));
    out().appendLine(u"}");
    out().appendLine(paraStart());
    out().appendLine(u"\\cf0 ");
}

void RtfWriter::grayRow(const QRgb *line) { writeGrayRow(line, "\\par \r\n"); }

char *RtfWriter::openRunBody(char *at, QRgb color)
{
    runOpen_ = true;
    bool added = false;
    const std::uint32_t index = colors_.indexOf(color, added);
    if (added) {
        char entry[32];
        out().append(entry, ColorDigits::putRtfEntry(color, entry) - entry);
    }
    at = put(at, "\\cf");
    char digits[16];
    int length = 0;
    for (std::uint32_t value = index; length == 0 || value > 0; value /= 10)
        digits[length++] = static_cast<char>('0' + value % 10);
    while (length > 0)
        *at++ = digits[--length];
    *at++ = ' ';
    return at;
}

void RtfWriter::WriteRtfRun() { runOpen_ = false; }

void RtfWriter::colorRow(const QRgb *line)
{
    CellTextSource &cells = context().cells;
    CellPick pick;
    const qsizetype perCell = 2 * cellChars().maxLength() + 32;
    char *at = body_.reserve(static_cast<qsizetype>(context().width) * perCell + 64);
    QRgb current = current_;
    for (const QRgb *end = line + context().width; line < end; ++line) {
        const QRgb pixel = palette_->map(*line);
        if (pixel != current) {
            WriteRtfRun();
            current = pixel;
        }
        cells.next(pick);
        if (pick.count > 0) {
            if (!runOpen_)
                at = openRunBody(at, current);
            at = putCell(pick, at);
        }
    }
    // The run stays open across the row end.
    if (!runOpen_)
        at = openRunBody(at, current);
    at = put(at, "\\par ");
    current_ = current;
    body_.commit(at);
    body_.flushIfLarge();
    out().flushIfLarge();
}

void RtfWriter::finish(int)
{
    if (settings().GrayMode) {
        out().appendLine(u"}");
        return;
    }
    WriteRtfRun();
    out().appendLine(u"}");
    body_.appendLine(u"}");
    copyScratchToOutput();
}

void RtfWriter::copyScratchToOutput() { copyFailed_ = !CopyScratchBehind(body_, *scratch(), out()); }

bool RtfWriter::failed() const { return TextArtWriter::failed() || body_.failed() || copyFailed_; }

QString RtfWriter::errorString() const
{
    if (body_.failed() || copyFailed_)
        return scratch()->errorString();
    return TextArtWriter::errorString();
}

} // namespace conversion
