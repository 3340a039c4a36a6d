#include "conversion/engine/AnsiWriter.h"

#include "conversion/engine/ColorDigits.h"
#include "conversion/engine/ShapeRows.h"
#include "conversion/engine/Utf8Escapes.h"

#include <cstring>

namespace conversion {

namespace {

constexpr char kRowEnd[] = "\x1b[0m\n";
// "ESC[38;2;255;255;255m"
constexpr int kSwitchBytes = 19;
// "ESC[38;2;255;255;255;48;2;255;255;255m"
constexpr int kShapeSwitchBytes = 40;

char *putBytes(const QByteArray &bytes, char *at)
{
    std::memcpy(at, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return at + bytes.size();
}

} // namespace

AnsiWriter::AnsiWriter(const WriterContext &context) : TextArtWriter(context, &Utf8Escapes::appendTerminal) {}

bool AnsiWriter::open(QFileDevice &scratch)
{
    char bytes[32];
    char *end = ColorDigits::putDecimalRgb(static_cast<QRgb>(request().BackColor.toRgb()), bytes);
    rowStart_ = QByteArray("\x1b[48;2;") + QByteArray(bytes, end - bytes) + QByteArray(";38;2;");
    return TextArtWriter::open(scratch);
}

void AnsiWriter::grayRow(const QRgb *line)
{
    const GrayLevelTable &table = grayTable();
    char *at = reserveRow(0);
    at = putBytes(rowStart_, at);
    at = ColorDigits::putDecimalRgb(static_cast<QRgb>(request().CharColor.toRgb()), at);
    *at++ = 'm';
    for (const QRgb *end = line + context().width; line < end; ++line)
        at = table.put(GrayLevelTable::grayOf(*line), at);
    std::memcpy(at, kRowEnd, sizeof kRowEnd - 1);
    out().commit(at + sizeof kRowEnd - 1);
    out().flushIfLarge();
}

void AnsiWriter::colorRow(const QRgb *line)
{
    CellTextSource &cells = context().cells;
    CellPick pick;
    char *at = reserveRow(kSwitchBytes);
    // Every row opens with the colour of its first cell: a terminal line
    // needs no empty run.
    QRgb current = *line & 0xFFFFFF;
    at = putBytes(rowStart_, at);
    at = ColorDigits::putDecimalRgb(current, at);
    *at++ = 'm';
    for (const QRgb *end = line + context().width; line < end; ++line) {
        const QRgb pixel = *line & 0xFFFFFF;
        if (pixel != current) {
            current = pixel;
            std::memcpy(at, "\x1b[38;2;", 7);
            at = ColorDigits::putDecimalRgb(current, at + 7);
            *at++ = 'm';
        }
        cells.next(pick);
        at = putCell(pick, at);
    }
    std::memcpy(at, kRowEnd, sizeof kRowEnd - 1);
    out().commit(at + sizeof kRowEnd - 1);
    out().flushIfLarge();
}

} // namespace conversion

namespace conversion {

void AnsiWriter::shapeRow(const std::vector<ShapeChoice> &cells)
{
    const ShapeRows &shapes = *context().shapes;
    char *at = out().reserve(static_cast<qsizetype>(cells.size()) * (kShapeSwitchBytes + symbols().maxLength()) + 64);
    // Nothing is known of the terminal's colours at a row start.
    bool haveInk = false, havePaper = false;
    QRgb ink = 0, paper = 0;
    for (const ShapeChoice &cell : cells) {
        const int inked = shapes.mask(cell).ink();
        const bool needInk = inked > 0 && (!haveInk || cell.ink != ink);
        const bool needPaper = inked < ShapeCell::kSamples && (!havePaper || cell.paper != paper);
        if (needInk || needPaper) {
            std::memcpy(at, "\x1b[", 2);
            at += 2;
            if (needInk) {
                std::memcpy(at, "38;2;", 5);
                at = ColorDigits::putDecimalRgb(cell.ink, at + 5);
                ink = cell.ink;
                haveInk = true;
            }
            if (needPaper) {
                if (needInk)
                    *at++ = ';';
                std::memcpy(at, "48;2;", 5);
                at = ColorDigits::putDecimalRgb(cell.paper, at + 5);
                paper = cell.paper;
                havePaper = true;
            }
            *at++ = 'm';
        }
        at = symbols().put(cell.symbol, at);
    }
    std::memcpy(at, kRowEnd, sizeof kRowEnd - 1);
    out().commit(at + sizeof kRowEnd - 1);
    out().flushIfLarge();
}

} // namespace conversion
