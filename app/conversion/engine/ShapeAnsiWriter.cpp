/*
 * Writes each row of shape cells as 24-bit SGR colour codes and symbols, tracking within the row
 * the last ink and paper sent.
 */
#include "conversion/engine/ShapeAnsiWriter.h"

#include "conversion/engine/ColorDigits.h"
#include "conversion/engine/Utf8Escapes.h"

#include <cstring>

namespace conversion {

namespace {

constexpr char kRowEnd[] = "\x1b[0m\n";
// "ESC[38;2;255;255;255;48;2;255;255;255m"
constexpr int kSwitchBytes = 40;

} // namespace

ShapeAnsiWriter::ShapeAnsiWriter(const WriterContext &context) : ShapeTextWriter(context, &Utf8Escapes::appendTerminal)
{}

void ShapeAnsiWriter::writeRow(const std::vector<ShapeChoice> &cells)
{
    // The extra 64 bytes cover the reset and newline at the row end.
    char *at = out().reserve(static_cast<qsizetype>(cells.size()) * (kSwitchBytes + symbols().maxLength()) + 64);
    // Nothing is known of the terminal's colours at a row start.
    bool haveInk = false, havePaper = false;
    QRgb ink = 0, paper = 0;
    for (const ShapeChoice &cell : cells) {
        const int inked = rows().mask(cell).ink();
        // A cell with no inked sample never sends ink, and a cell with every sample inked never
        // sends paper. So a full block keeps the paper as it was, and a blank keeps the ink.
        const bool needInk = inked > 0 && (!haveInk || cell.ink != ink);
        const bool needPaper = inked < ShapeCell::kSamples && (!havePaper || cell.paper != paper);
        if (needInk || needPaper) {
            std::memcpy(at, "\x1b[", 2);
            at += 2;
            if (needInk) {
                std::memcpy(at, "38;2;", 5);
                // putDecimalRgb writes after the 5-byte prefix and returns the new end.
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
