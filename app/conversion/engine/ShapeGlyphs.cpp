/*
 * Draws the shape mode's ASCII symbols onto picture strips, either with QPainter or by blending a
 * stored coverage map. Each code below 128 is analysed on first use: analyse() reads its coverage
 * from a white-on-black probe drawing and allows blending only if two coloured probe drawings
 * match that blend. draw() then either walks the stored ink pixels or falls back to drawText. One
 * probe image is shared and refilled for each probe drawing.
 */
#include "conversion/engine/ShapeGlyphs.h"

#include "conversion/engine/GlyphCoverage.h"
#include "conversion/engine/GlyphPainter.h"

#include <QPainter>

namespace conversion {

namespace {

QString textOf(char32_t code) { return QString::fromUcs4(&code, 1); }

} // namespace

// The margin grows with the height: a height of 16 gives a margin of 40 and a probe 144 pixels
// wide, with the symbol drawn from x = 40.
ShapeGlyphs::ShapeGlyphs(const QFont &font, int ascent, int height)
    : font_(font), ascent_(ascent), height_(std::max(1, height)), margin_(2 * height_ + 8)
{
    // Room for symbols that reach far to either side of their cell.
    probe_ = QImage(2 * margin_ + 4 * height_, height_, QImage::Format_RGB32);
}

void ShapeGlyphs::drawText(QImage &strip, int left, char32_t code, QRgb ink) const
{
    QPainter painter(&strip);
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(ink));
    painter.drawText(left, ascent_, textOf(code));
}

const QImage &ShapeGlyphs::drawProbe(char32_t code, QRgb foreground, QRgb background)
{
    probe_.fill(background);
    drawText(probe_, margin_, code, foreground);
    return probe_;
}

// Each code is analysed only once, and later calls return the stored result; blends() keeps code
// below 128 before calling here.
ShapeGlyphs::Symbol &ShapeGlyphs::symbol(char32_t code)
{
    Symbol &found = ascii_[code];
    if (!found.analysed)
        analyse(found, code);
    return found;
}

void ShapeGlyphs::analyse(Symbol &symbol, char32_t code)
{
    symbol.analysed = true;
    // White on black gives the coverage of every pixel as its value; two
    // drawings with every channel different check the blending.
    PaintedGlyph &glyph = symbol.glyph;
    glyph.blendable = ReadCoverage(drawProbe(code, 0xFFFFFFFF, 0xFF000000), margin_, glyph) &&
                      matchesDrawing(glyph, code, 0x1E90C8, 0x3CA05A) &&
                      matchesDrawing(glyph, code, 0xF0643C, 0x14D2B4);
}

bool ShapeGlyphs::matchesDrawing(const PaintedGlyph &glyph, char32_t code, QRgb foreground, QRgb background)
{
    return BlendsAsDrawn(drawProbe(code, foreground | 0xFF000000u, background | 0xFF000000u), glyph, margin_,
                         foreground, background);
}

void ShapeGlyphs::draw(QImage &strip, int left, char32_t code, QRgb ink)
{
    if (!blends(code)) {
        drawText(strip, left, code, ink);
        return;
    }
    const int width = strip.width();
    uchar *const pixels = strip.bits();
    const qsizetype lineBytes = strip.bytesPerLine();
    const int r = qRed(ink), g = qGreen(ink), b = qBlue(ink);
    // Pixels left or right of the strip are skipped. Full coverage writes the ink as opaque, and
    // partial coverage mixes the ink with the existing pixel through the blend tables for the
    // coverage and its complement.
    for (const PaintedGlyph::InkPixel &p : ascii_[code].glyph.ink) {
        const int x = left + p.dx;
        if (x < 0 || x >= width)
            continue;
        auto *at = reinterpret_cast<QRgb *>(pixels + lineBytes * p.dy) + x;
        if (p.coverage == 255) {
            *at = ink | 0xFF000000u;
            continue;
        }
        const std::uint8_t *over = GlyphPainter::blendRow(p.coverage);
        const std::uint8_t *under = GlyphPainter::blendRow(255 - p.coverage);
        *at = qRgb(over[r] + under[qRed(*at)], over[g] + under[qGreen(*at)], over[b] + under[qBlue(*at)]);
    }
}

} // namespace conversion
