/*
 * Writes text art as terminal text with SGR colour escapes, in one of three modes chosen at open:
 * no colours, a terminal palette whose escapes are prebuilt per entry, or 24-bit colour written as
 * decimal r;g;b. Each coloured row begins with rowStart_, which sets the background and opens the
 * first ink. A switch is emitted only where a cell's colour differs from the last one written, and
 * every row ends with a reset and LF. Rows go straight into reserved output space, are committed,
 * and are flushed once the buffer is large.
 */
#include "conversion/engine/AnsiWriter.h"

#include "conversion/engine/ColorDigits.h"
#include "conversion/engine/ShapeRows.h"
#include "conversion/engine/Utf8Escapes.h"

#include <cstring>

namespace conversion {

namespace {

// Resets all attributes before the newline, so no background colour runs into the next line.
constexpr char kRowEnd[] = "\x1b[0m\n";
// "ESC[38;2;255;255;255m"
constexpr int kSwitchBytes = 19;
// "ESC[38;2;255;255;255;48;2;255;255;255m"
constexpr int kShapeSwitchBytes = 40;

// Copies the bytes with no terminator and returns the position after them; the caller must have
// reserved room.
char *putBytes(const QByteArray &bytes, char *at)
{
    std::memcpy(at, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return at + bytes.size();
}

} // namespace

AnsiWriter::AnsiWriter(const WriterContext &context) : TextArtWriter(context, &Utf8Escapes::appendTerminal) {}

// Holds only the SGR parameters, such as 33 or 38;5;208. Callers write ESC [ before it and m after
// it, and can join ink and paper with a semicolon.
char *AnsiWriter::Sgr::put(char *at) const
{
    std::memcpy(at, bytes.data(), static_cast<std::size_t>(size));
    return at + size;
}

bool AnsiWriter::open(QFileDevice &scratch)
{
    // TerminalColors::None selects plain output, whose rows carry no escapes at all.
    plain_ = settings().AnsiColors == TerminalColors::None;
    palette_ = TerminalPalette::of(settings().AnsiColors);
    if (palette_) {
        // Every entry's escapes are written out once.
        const bool basic = palette_->size() <= 16;
        // With up to 16 entries the classic codes are used: entry code 3 gives ink 33 and paper
        // 43, and code 12 gives ink 30+60+4 = 94 and paper 104. Larger palettes use 38;5;n and
        // 48;5;n.
        for (int i = 0; i < palette_->size(); ++i) {
            const int code = palette_->code(i);
            // Ink is pushed before paper for each entry, so ink_[i] and paper_[i] both belong to
            // palette index i.
            for (const bool ink : {true, false}) {
                Sgr sgr;
                const QByteArray text =
                    basic ? QByteArray::number((ink ? 30 : 40) + (code < 8 ? code : 60 + code - 8))
                          : (ink ? QByteArray("38;5;") : QByteArray("48;5;")) + QByteArray::number(code);
                // The fixed Sgr buffer must hold the longest parameter text; its length is
                // recorded beside it.
                std::memcpy(sgr.bytes.data(), text.constData(), static_cast<std::size_t>(text.size()));
                sgr.size = static_cast<int>(text.size());
                (ink ? ink_ : paper_).push_back(sgr);
            }
        }
        // Background and character colours are mapped once to their nearest entries; later code
        // indexes ink_ and paper_ directly.
        const int back = palette_->nearest(static_cast<QRgb>(request().BackColor.toRgb()));
        charEntry_ = palette_->nearest(static_cast<QRgb>(request().CharColor.toRgb()));
        const Sgr &paper = paper_[static_cast<std::size_t>(back)];
        // rowStart_ is ESC [ plus the paper parameters and a semicolon, left open for the ink
        // parameters and the closing m that each row adds.
        rowStart_ = QByteArray("\x1b[") + QByteArray(paper.bytes.data(), paper.size) + ';';
    } else {
        char bytes[32];
        // In 24-bit mode the background is written as decimal r;g;b. rowStart_ ends with 38;2;, so
        // the row's first ink r;g;b and an m complete the sequence.
        char *end = ColorDigits::putDecimalRgb(static_cast<QRgb>(request().BackColor.toRgb()), bytes);
        rowStart_ = QByteArray("\x1b[48;2;") + QByteArray(bytes, end - bytes) + QByteArray(";38;2;");
    }
    // The base open runs after the escapes are built, so they are ready before any row is written.
    return TextArtWriter::open(scratch);
}

void AnsiWriter::plainRow()
{
    // Plain mode writes each cell's text as it comes, with no escapes, ended by LF.
    char *at = reserveRow(0);
    CellTextSource &cells = context().cells;
    CellPick pick;
    for (int x = 0; x < context().width; ++x) {
        cells.next(pick);
        at = putCell(pick, at);
    }
    *at++ = '\n';
    out().commit(at);
    out().flushIfLarge();
}

void AnsiWriter::grayRow(const QRgb *line)
{
    // Without colours the shared gray row writer is used, with LF line ends.
    if (plain_)
        return writeGrayRow(line, "\n");
    const GrayLevelTable &table = grayTable();
    char *at = reserveRow(0);
    at = putBytes(rowStart_, at);
    // A gray row uses one ink for the whole row, the character colour, from the palette or as
    // r;g;b.
    if (palette_)
        at = ink_[static_cast<std::size_t>(charEntry_)].put(at);
    else
        at = ColorDigits::putDecimalRgb(static_cast<QRgb>(request().CharColor.toRgb()), at);
    *at++ = 'm';
    for (const QRgb *end = line + context().width; line < end; ++line)
        at = table.put(GrayLevelTable::grayOf(*line), at);
    // The reset and LF are appended, and the row is committed up to their end.
    out().commit(PutLiteral(at, kRowEnd));
    out().flushIfLarge();
}

void AnsiWriter::colorRow(const QRgb *line)
{
    if (plain_)
        return plainRow();
    if (palette_)
        return paletteColorRow(line);
    CellTextSource &cells = context().cells;
    CellPick pick;
    char *at = reserveRow(kSwitchBytes);
    // Every row opens with the colour of its first cell: a terminal line
    // needs no empty run.
    QRgb current = *line & 0xFFFFFF;
    // The first cell's colour goes into the row start, so the loop writes no switch for that cell.
    at = putBytes(rowStart_, at);
    at = ColorDigits::putDecimalRgb(current, at);
    *at++ = 'm';
    for (const QRgb *end = line + context().width; line < end; ++line) {
        // Alpha is masked off, so pixels that differ only in alpha need no switch.
        const QRgb pixel = *line & 0xFFFFFF;
        // Example: red, red, blue writes red in the row start, then two cells, then
        // ESC[38;2;0;0;255m before the third.
        if (pixel != current) {
            current = pixel;
            // Seven bytes: ESC, [ and 38;2;. Only the ink changes; the row's background stays.
            std::memcpy(at, "\x1b[38;2;", 7);
            at = ColorDigits::putDecimalRgb(current, at + 7);
            *at++ = 'm';
        }
        // One cell of text per pixel, taken from the cell source in order.
        cells.next(pick);
        at = putCell(pick, at);
    }
    out().commit(PutLiteral(at, kRowEnd));
    out().flushIfLarge();
}

} // namespace conversion

namespace conversion {

void AnsiWriter::shapeRow(const std::vector<ShapeChoice> &cells)
{
    // Each shape cell carries a symbol, an ink and a paper colour; plain mode writes only the
    // symbols.
    if (plain_)
        return writeSymbolRow(cells, "\n");
    if (palette_)
        return paletteShapeRow(cells);
    const ShapeRows &shapes = *context().shapes;
    // Reserves room per cell for a combined ink and paper switch and the longest symbol, plus
    // spare for the row end.
    char *at = out().reserve(static_cast<qsizetype>(cells.size()) * (kShapeSwitchBytes + symbols().maxLength()) + 64);
    // Nothing is known of the terminal's colours at a row start.
    bool haveInk = false, havePaper = false;
    QRgb ink = 0, paper = 0;
    for (const ShapeChoice &cell : cells) {
        // inked counts the cell mask's ink samples. With none the ink is never seen, and with all
        // kSamples the paper is never seen, so neither case forces a switch.
        const int inked = shapes.mask(cell).ink();
        const bool needInk = inked > 0 && (!haveInk || cell.ink != ink);
        const bool needPaper = inked < ShapeCell::kSamples && (!havePaper || cell.paper != paper);
        // Only colours that are visible and differ from the last ones written are sent, together
        // in one sequence. An unsent colour stays in effect for later cells.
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
                // A semicolon joins the paper parameters to the ink's inside the same ESC [ ... m.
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
    out().commit(PutLiteral(at, kRowEnd));
    out().flushIfLarge();
}

} // namespace conversion

namespace conversion {

// The palette form of colorRow compares colours by nearest palette entry, so pixels that map to
// the same entry write no switch.
void AnsiWriter::paletteColorRow(const QRgb *line)
{
    CellTextSource &cells = context().cells;
    CellPick pick;
    char *at = reserveRow(kSwitchBytes);
    int current = palette_->nearest(*line);
    at = putBytes(rowStart_, at);
    // The row start already holds the paper; the first cell's ink entry completes it.
    at = ink_[static_cast<std::size_t>(current)].put(at);
    *at++ = 'm';
    for (const QRgb *end = line + context().width; line < end; ++line) {
        const int entry = palette_->nearest(*line);
        if (entry != current) {
            current = entry;
            std::memcpy(at, "\x1b[", 2);
            // Only the ink changes mid-row; the background from rowStart_ stays.
            at = ink_[static_cast<std::size_t>(current)].put(at + 2);
            *at++ = 'm';
        }
        cells.next(pick);
        at = putCell(pick, at);
    }
    out().commit(PutLiteral(at, kRowEnd));
    out().flushIfLarge();
}

// Follows the same rules as shapeRow, but cells carry palette indices and the prebuilt ink_ and
// paper_ parameters are copied.
void AnsiWriter::paletteShapeRow(const std::vector<ShapeChoice> &cells)
{
    const ShapeRows &shapes = *context().shapes;
    char *at = out().reserve(static_cast<qsizetype>(cells.size()) * (kShapeSwitchBytes + symbols().maxLength()) + 64);
    bool haveInk = false, havePaper = false;
    int ink = 0, paper = 0;
    for (const ShapeChoice &cell : cells) {
        const int inked = shapes.mask(cell).ink();
        const bool needInk = inked > 0 && (!haveInk || cell.inkIndex != ink);
        const bool needPaper = inked < ShapeCell::kSamples && (!havePaper || cell.paperIndex != paper);
        if (needInk || needPaper) {
            std::memcpy(at, "\x1b[", 2);
            at += 2;
            if (needInk) {
                ink = cell.inkIndex;
                at = ink_[static_cast<std::size_t>(ink)].put(at);
                haveInk = true;
            }
            if (needPaper) {
                if (needInk)
                    *at++ = ';';
                paper = cell.paperIndex;
                at = paper_[static_cast<std::size_t>(paper)].put(at);
                havePaper = true;
            }
            *at++ = 'm';
        }
        at = symbols().put(cell.symbol, at);
    }
    out().commit(PutLiteral(at, kRowEnd));
    out().flushIfLarge();
}

} // namespace conversion
