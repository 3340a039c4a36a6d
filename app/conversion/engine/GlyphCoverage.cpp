/*
 * Reads a glyph's per-pixel coverage from a white-on-black probe drawing and checks that blending
 * that coverage over a background rebuilds another probe drawing pixel for pixel. GlyphPainter
 * uses the first result to decide whether the glyph can be blended at all, and the second to
 * confirm it on two colour pairs.
 */
#include "conversion/engine/GlyphCoverage.h"

#include "conversion/engine/GlyphPainter.h"

#include <algorithm>

namespace conversion {

bool ReadCoverage(const QImage &whiteOnBlack, int origin, PaintedGlyph &glyph)
{
    const int width = whiteOnBlack.width();
    bool gray = true;
    bool atEdge = false;
    // The bounds start inverted, so the first ink pixel sets both; a drawing with no ink keeps
    // them inverted, leaves ink empty and still returns true.
    glyph.inkLeft = width;
    glyph.inkRight = -width;
    for (int y = 0; y < whiteOnBlack.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(whiteOnBlack.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = line[x] & 0xFFFFFF;
            if (p == 0)
                continue;
            gray = gray && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
            // Ink in the first or last column may run past the probe, so the extent read here
            // cannot be trusted.
            atEdge = atEdge || x == 0 || x == width - 1;
            // On a gray pixel red, green and blue are equal, so red alone is the coverage; dx is
            // stored relative to the origin.
            glyph.ink.push_back({static_cast<std::int16_t>(x - origin), static_cast<std::int16_t>(y),
                                 static_cast<std::uint8_t>(qRed(p))});
            glyph.inkLeft = std::min(glyph.inkLeft, x - origin);
            glyph.inkRight = std::max(glyph.inkRight, x - origin + 1);
        }
    }
    glyph.bounded = !atEdge;
    return gray && !atEdge;
}

bool BlendsAsDrawn(const QImage &drawn, const PaintedGlyph &glyph, int origin, QRgb foreground, QRgb background)
{
    // The expected image starts as plain background, and each ink pixel is blended over it at its
    // original column (origin + dx) with the same table arithmetic draw() uses.
    QImage expected(drawn.size(), QImage::Format_RGB32);
    expected.fill(background | 0xFF000000u);
    for (const PaintedGlyph::InkPixel &p : glyph.ink) {
        auto *at = reinterpret_cast<QRgb *>(expected.scanLine(p.dy)) + origin + p.dx;
        *at = qRgb(GlyphPainter::blend(qRed(foreground), qRed(*at), p.coverage),
                   GlyphPainter::blend(qGreen(foreground), qGreen(*at), p.coverage),
                   GlyphPainter::blend(qBlue(foreground), qBlue(*at), p.coverage));
    }
    for (int y = 0; y < drawn.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x)
            if ((a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF))
                return false;
    }
    return true;
}

} // namespace conversion
