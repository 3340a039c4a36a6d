#pragma once

// Draws the cells of one text row of the BMP output. Asking the font engine
// for every cell is slow, so each distinct cell text is drawn once (per
// font, for every painter) on a probe surface to read its coverage, and per cell the coverage is blended
// into the row with the very arithmetic the surface's text drawing uses, so
// the pixels come out identical. The row is kept as the bottom-up 24-bit
// rows of the file, so no per-row conversion is needed. Each glyph is
// checked against real drawings on two backgrounds first; a glyph that does
// not match (another rasteriser path, sub-pixel smoothing) is drawn by the
// drawing surface over a copy of the pixels it can touch.

#include "conversion/engine/GlyphStore.h"

#include <platform/Surface.h>

#include <QStringView>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace conversion {

class GlyphPainter {
public:
    // The surface gives the font and the row size, and draws the glyphs
    // that cannot be blended.
    explicit GlyphPainter(platform::Surface &surface);
    ~GlyphPainter();

    // The row's pixels: surface-height lines of 24-bit pixels (blue, green,
    // red), the bottom line first, each `stride` bytes.
    void beginRow(char *bottomUpRows, qsizetype stride)
    {
        rows_ = reinterpret_cast<std::uint8_t *>(bottomUpRows);
        stride_ = stride;
    }
    // Draws text (one or two UTF-16 units) with its top-left corner at
    // (x, 0) in color (0x00BBGGRR).
    void draw(int x, QStringView text, int color);
    void endRow() {}

    // Cells blended from coverage and cells drawn by the surface.
    std::uint64_t blendedCells() const { return blended_; }
    std::uint64_t drawnCells() const { return drawn_; }

    // One channel of text colour `source` over `dest` at coverage 0..255.
    static int blend(int source, int dest, int coverage);
    // The table under blend(): row a holds x * a / 255 for every x, so that
    // blend(s, d, a) = row(a)[s] + row(255 - a)[d].
    static const std::uint8_t *blendRow(int coverage);

private:
    using Glyph = PaintedGlyph;
    using InkPixel = PaintedGlyph::InkPixel;

    const Glyph &glyph(QStringView text);
    Glyph analyse(QStringView text);
    const QImage &renderProbe(QStringView text, int foreground, int background);
    bool matchesDrawing(QStringView text, const Glyph &glyph, int foreground, int background);
    void drawDirect(int x, QStringView text, int color, const Glyph &glyph);
    std::uint8_t *pixelAt(int column, int y) const
    {
        return rows_ + stride_ * (height_ - 1 - y) + 3 * static_cast<qsizetype>(column);
    }

    platform::Surface &surface_;
    platform::Surface probe_;
    int margin_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::uint8_t *rows_ = nullptr;
    qsizetype stride_ = 0;
    // Keyed by (length, first unit, second unit); ASCII texts skip the map.
    // The glyphs live in the font's store, shared with other painters.
    std::shared_ptr<GlyphStore> store_;
    std::unordered_map<std::uint64_t, const Glyph *> glyphs_;
    std::vector<const Glyph *> asciiGlyphs_;
    std::uint64_t blended_ = 0;
    std::uint64_t drawn_ = 0;
};

} // namespace conversion
