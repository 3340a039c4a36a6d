/*
 * Writes the shape mode's rows as HTML. The symbol table is encoded once in open(), and each row
 * call writes the next row of rows_, counted by pass_. Colour rows open a new span only when a
 * cell's visible colours leave the current run.
 */
#include "conversion/engine/ShapeHtmlWriter.h"

#include "conversion/engine/ColorDigits.h"
#include "conversion/engine/ShapeTextWriter.h"

#include <cstring>

namespace conversion {

namespace {

// "</span><span style="color:#RRGGBB;background-color:#RRGGBB">"
constexpr int kSwitchBytes = 72;

char *openSpan(char *at, QRgb ink, QRgb paper)
{
    at = ColorDigits::putHex(ink, PutLiteral(at, "<span style=\"color:#"));
    at = ColorDigits::putHex(paper, PutLiteral(at, ";background-color:#"));
    return PutLiteral(at, "\">");
}

} // namespace

ShapeHtmlWriter::ShapeHtmlWriter(const WriterContext &context) : HtmlWriter(context), rows_(context) {}

ShapeHtmlWriter::~ShapeHtmlWriter() = default;

void ShapeHtmlWriter::appendSymbol(char16_t ch, QByteArray &out)
{
    if (ch < 0x80) {
        TextEscapes::appendHtml(ch, out);
        return;
    }
    // Writes a decimal reference of the UTF-16 unit, so U+2588 becomes "&#9608;".
    out += "&#" + QByteArray::number(ch) + ';';
}

bool ShapeHtmlWriter::open(QFileDevice &scratch)
{
    symbols_ = EncodedChars(rows_.symbolText(), &appendSymbol);
    return HtmlWriter::open(scratch);
}

void ShapeHtmlWriter::grayRow(const QRgb *) { WriteSymbolRow(rows_.row(pass_++), symbols_, out(), "\r\n"); }

void ShapeHtmlWriter::colorRow(const QRgb *)
{
    const std::vector<ShapeChoice> &cells = rows_.row(pass_++);
    // Reserves room for a colour switch plus the longest symbol at every cell, so even a row where
    // every cell switches fits.
    char *at = out().reserve(static_cast<qsizetype>(cells.size()) * (kSwitchBytes + symbols_.maxLength()) + 16);
    QRgb ink = cells.front().ink;
    QRgb paper = cells.front().paper;
    at = openSpan(at, ink, paper);
    for (const ShapeChoice &cell : cells) {
        // A cell without ink shows only its paper, one all ink only its ink:
        // either joins the run whatever its other colour.
        const int inked = rows_.mask(cell).ink();
        const bool inkDiffers = inked > 0 && cell.ink != ink;
        const bool paperDiffers = inked < ShapeCell::kSamples && cell.paper != paper;
        // A switch updates only the colours the cell shows: a fully inked cell keeps the run's
        // paper, and an empty one keeps its ink. For example, with run ink red and paper blue, an
        // inkless cell on blue paper joins the run whatever its own ink is.
        if (inkDiffers || paperDiffers) {
            if (inked > 0)
                ink = cell.ink;
            if (inked < ShapeCell::kSamples)
                paper = cell.paper;
            at = openSpan(PutLiteral(at, "</span>"), ink, paper);
        }
        at = symbols_.put(cell.symbol, at);
    }
    at = PutLiteral(at, "</span>\r\n");
    out().commit(at);
    out().flushIfLarge();
}

} // namespace conversion
