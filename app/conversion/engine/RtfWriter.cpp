/*
 * Writes the RTF document row by row. Gray mode sends everything straight to the output. The
 * coloured modes keep the output's colour table open and add an entry through entryOf when a
 * colour is first used. Meanwhile the text goes to body_, which is attached to the scratch file.
 * writeHead must run first, creating the palette and attaching the body. Every row maps its pixels
 * through the palette. finish closes the table and copies the scratch file behind it.
 */
#include "conversion/engine/RtfWriter.h"

#include "conversion/engine/ColorDigits.h"
#include "conversion/engine/ScratchCopy.h"
#include "conversion/engine/ShapeRows.h"

#include <gmr/Tesslo.h>

#include <cmath>
#include <cstdint>

namespace conversion {

namespace {

// Copies text without its terminator and returns the new end; the caller's reserved space must be
// large enough.
char *put(char *at, const char *text)
{
    while (*text)
        *at++ = *text++;
    return at;
}

// Collects digits least significant first, then writes them reversed; the length test makes 0
// write "0". For 305 it collects 5, 0, 3 and writes "305".
char *putNumber(char *at, std::uint32_t value)
{
    char digits[16];
    int length = 0;
    for (; length == 0 || value > 0; value /= 10)
        digits[length++] = static_cast<char>('0' + value % 10);
    while (length > 0)
        *at++ = digits[--length];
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
    QString code;
    if (settings().Alignment == ArtAlignment::Center)
        code = QStringLiteral("\\qc");
    else if (settings().Alignment == ArtAlignment::Right)
        code = QStringLiteral("\\qr");
    // \fs counts half-points, so 10 points become \fs20.
    const double points = request().FontPoints;
    return pageSetup() + QStringLiteral("\\pard") + code + QStringLiteral("\\plain") +
           (request().Bold ? QStringLiteral("\\b") : QString()) +
           (request().Italic ? QStringLiteral("\\i") : QString()) + QStringLiteral("\\f0\\fs") +
           QString::number(points * 2);
}

int RtfWriter::widestRowColumns() const
{
    if (context().shapes)
        return context().shapes->columns();
    // Gray mode doubles by its own setting, the coloured modes when their cells take two columns.
    const bool doubled = settings().GrayMode ? settings().DoubleWidth : context().cells.twoColumnCells();
    return context().width * (doubled ? 2 : 1);
}

QString RtfWriter::pageSetup() const
{
    // A Letter page (12240 twips) with the readers' default margins of
    // 1800 twips leaves 8640 for a line; a wider row would wrap, and the
    // picture fall apart into stripes. A half-width column of the art's
    // monospace fonts is 0.6 of the size.
    constexpr double kLetterLine = 8640;
    constexpr int kMargin = 720;
    // Example: 100 columns at 10 points give 100·10·20·0.6 = 12000 twips, more than 8640, so the
    // paper is ceil(12240) + 1440 = 13680 twips.
    const double rowTwips = widestRowColumns() * request().FontPoints * 20 * 0.6;
    if (rowTwips <= kLetterLine)
        return QString();
    // Room for the row and a little for rounding in the reader.
    const auto paper = static_cast<long long>(std::ceil(rowTwips * 1.02)) + 2 * kMargin;
    return QStringLiteral("\\paperw%1\\margl%2\\margr%2").arg(paper).arg(kMargin);
}

void RtfWriter::writeHead()
{
    out().appendLine(rtfHead());
    // The table is left open here; gray mode closes it in grayPrelude, the coloured modes in
    // finish.
    out().appendText(u"{\\colortbl");
    // Gray mode writes its one colour and the rows straight into the output.
    if (settings().GrayMode)
        return;
    // Shape colours are means over the picture the cells sample.
    const platform::Surface *colours =
        context().shapes && request().ShapeSource ? request().ShapeSource : request().Picture;
    palette_ = std::make_unique<RtfPalette>(colours->image());
    // The carried colour must be a palette colour, because rows compare it with mapped pixels.
    current_ = palette_->map(current_);
    body_.attach(scratch());
    // The paragraph start goes into the body, which ends up behind the table.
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

std::uint32_t RtfWriter::entryOf(QRgb color)
{
    bool added = false;
    // added is set only on a colour's first use; its entry then goes into the still-open table, so
    // the table grows in order of first use.
    const std::uint32_t index = colors_.indexOf(color, added);
    if (added) {
        char entry[32];
        out().append(entry, ColorDigits::putRtfEntry(color, entry) - entry);
    }
    return index;
}

char *RtfWriter::openRunBody(char *at, QRgb color)
{
    runOpen_ = true;
    // The space ends the control word, so the text that follows is not read as part of it.
    at = putNumber(put(at, "\\cf"), entryOf(color));
    *at++ = ' ';
    return at;
}

void RtfWriter::shapeRow(const std::vector<ShapeChoice> &cells)
{
    // Gray mode writes straight into the output, in the one colour.
    if (context().shapes->fixedColors()) {
        writeSymbolRow(cells, "\\par \r\n");
        return;
    }
    // "\cfN\chcbpatN "
    static constexpr int kSwitchBytes = 40;
    // Reserves for a switch before every cell plus the longest symbol. "\cf" and "\chcbpat" with
    // two 10-digit numbers and the space take 32 of the 40 bytes.
    char *at = body_.reserve(static_cast<qsizetype>(cells.size()) * (kSwitchBytes + symbols().maxLength()) + 16);
    bool open = false;
    QRgb ink = 0, paper = 0;
    for (const ShapeChoice &cell : cells) {
        const QRgb cellInk = palette_->map(cell.ink);
        const QRgb cellPaper = palette_->map(cell.paper);
        // Both colours are written together whenever either changes, and once at each row start.
        if (!open || cellInk != ink || cellPaper != paper) {
            ink = cellInk;
            paper = cellPaper;
            open = true;
            at = putNumber(put(at, "\\cf"), entryOf(ink));
            at = putNumber(put(at, "\\chcbpat"), entryOf(paper));
            *at++ = ' ';
        }
        at = symbols().put(cell.symbol, at);
    }
    at = put(at, "\\par \r\n");
    body_.commit(at);
    body_.flushIfLarge();
    out().flushIfLarge();
}

void RtfWriter::WriteRtfRun() { runOpen_ = false; }

void RtfWriter::colorRow(const QRgb *line)
{
    CellTextSource &cells = context().cells;
    CellPick pick;
    const qsizetype perCell = 2 * cellChars().maxLength() + 32;
    char *at = body_.reserve(static_cast<qsizetype>(context().width) * perCell + 64);
    // Starts from the colour left by the previous row, so a row that begins in that colour needs
    // no switch.
    QRgb current = current_;
    for (const QRgb *end = line + context().width; line < end; ++line) {
        const QRgb pixel = palette_->map(*line);
        // A change only closes the run. The new \cf waits for the next cell with text, so the
        // colours of empty cells write nothing.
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
    // The last colour carries into the next row, together with runOpen_.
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
    // Closes the last run, then the table in the output and the document in the body, before the
    // body is copied behind the table.
    WriteRtfRun();
    out().appendLine(u"}");
    body_.appendLine(u"}");
    copyScratchToOutput();
}

// The result is kept so that failed() and errorString() can report the scratch file's error.
void RtfWriter::copyScratchToOutput() { copyFailed_ = !CopyScratchBehind(body_, *scratch(), out()); }

bool RtfWriter::failed() const { return TextArtWriter::failed() || body_.failed() || copyFailed_; }

QString RtfWriter::errorString() const
{
    if (body_.failed() || copyFailed_)
        return scratch()->errorString();
    return TextArtWriter::errorString();
}

} // namespace conversion
