/*
 * Writes the shape mode's RTF. The colour table is written into the output as colours first
 * appear, while coloured rows go to a body buffer on the scratch file. finish() closes both and
 * copies the body behind the table. open() must run before rows, because it attaches the body to
 * the scratch device. In gray mode the table closes in grayPrelude with its one entry, and rows go
 * straight to the output.
 */
#include "conversion/engine/ShapeRtfWriter.h"

#include "conversion/engine/ColorDigits.h"
#include "conversion/engine/RtfWriter.h"
#include "conversion/engine/ScratchCopy.h"

#include <cstring>

namespace conversion {

namespace {

// Writes n in decimal at `at` and returns the new end; digits are built backwards on the stack,
// then copied in order, e.g. 205 gives '5','0','2' and writes "205". Ten digits hold any 32-bit
// value.
char *putNumber(std::uint32_t n, char *at)
{
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n);
    while (count)
        *at++ = digits[--count];
    return at;
}

// "\cfN\chcbpatN "
constexpr int kSwitchBytes = 60;

} // namespace

ShapeRtfWriter::ShapeRtfWriter(const WriterContext &context) : ShapeTextWriter(context, &TextEscapes::appendRtf)
{
    // The document's head and paragraph are those of the other modes.
    const RtfWriter plain(context);
    head_ = plain.rtfHead();
    paraStart_ = plain.paraStart();
}

ShapeRtfWriter::~ShapeRtfWriter() = default;

bool ShapeRtfWriter::open(QFileDevice &scratch)
{
    if (!ShapeTextWriter::open(scratch))
        return false;
    body_.attach(&scratch);
    return true;
}

void ShapeRtfWriter::writeHead()
{
    out().appendLine(head_);
    // The ';' right after \colortbl is the empty automatic entry 0; the table stays open for
    // entryOf to extend.
    out().appendText(u"{\\colortbl;");
    if (!settings().GrayMode)
        body_.appendLine(paraStart_);
}

std::uint32_t ShapeRtfWriter::entryOf(QRgb color)
{
    bool added = false;
    const std::uint32_t index = colors_.indexOf(color, added);
    if (added) {
        char *at = out().reserve(48);
        out().commit(ColorDigits::putRtfEntry(color, at));
    }
    // Shifted by one past the automatic entry, so the first colour added is \cf1.
    return index + 1;
}

void ShapeRtfWriter::grayPrelude()
{
    entryOf(RgbOf(request().CharColor));
    out().appendLine(u"}");
    out().appendLine(paraStart_);
    out().appendLine(u"\\cf1 ");
}

void ShapeRtfWriter::writeRow(const std::vector<ShapeChoice> &cells)
{
    // Gray mode writes straight into the output, in the one colour.
    if (rows().fixedColors()) {
        WriteSymbolRow(cells, symbols(), out(), "\\par \r\n");
        return;
    }
    // Worst case per cell is a full colour switch plus the longest encoded symbol; 16 covers the
    // row end.
    char *at = body_.reserve(static_cast<qsizetype>(cells.size()) * (kSwitchBytes + symbols().maxLength()) + 16);
    bool open = false;
    QRgb ink = 0, paper = 0;
    for (const ShapeChoice &cell : cells) {
        // `open` forces a switch at the start of every row, so no row relies on the colours of the
        // one before.
        if (!open || cell.ink != ink || cell.paper != paper) {
            ink = cell.ink;
            paper = cell.paper;
            open = true;
            // entryOf may append a new table entry to the output, a different buffer from the
            // body, so `at` in the body's reservation stays valid.
            const std::uint32_t inkEntry = entryOf(ink);
            const std::uint32_t paperEntry = entryOf(paper);
            at = putNumber(inkEntry, PutLiteral(at, "\\cf"));
            at = putNumber(paperEntry, PutLiteral(at, "\\chcbpat"));
            *at++ = ' ';
        }
        at = symbols().put(cell.symbol, at);
    }
    at = PutLiteral(at, "\\par \r\n");
    body_.commit(at);
    body_.flushIfLarge();
    out().flushIfLarge();
}

void ShapeRtfWriter::finish(int)
{
    if (settings().GrayMode) {
        out().appendLine(u"}");
        return;
    }
    out().appendLine(u"}");
    body_.appendLine(u"}");
    // The table and the body are each closed before the body is copied behind the table.
    copyFailed_ = !CopyScratchBehind(body_, *scratch(), out());
}

bool ShapeRtfWriter::failed() const { return TextArtWriter::failed() || body_.failed() || copyFailed_; }

QString ShapeRtfWriter::errorString() const
{
    // Body and copy errors come from the scratch device, so its message is the one reported.
    if (body_.failed() || copyFailed_)
        return scratch()->errorString();
    return TextArtWriter::errorString();
}

} // namespace conversion
