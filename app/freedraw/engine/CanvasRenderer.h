#pragma once

// Draws the canvas on a picture surface: the grid in the button-face
// colour on white, each character black and centred in its one or two
// cells. Only the cells a paint names are redrawn: a painted cell always
// looks the same wherever it lies, so each character's cells are drawn
// once into a tile and copied from there.
//
// The picture may hold a whole number of pixels per canvas pixel (the
// screen's density): cells, characters and the picture grow by that scale
// while grid lines stay one pixel thin, so a dense screen shows them as
// sharp as a plain one. Positions the canvas reports (touched areas) are in
// canvas pixels.

#include "freedraw/engine/CanvasGeometry.h"
#include "freedraw/engine/CellPainter.h"
#include "freedraw/engine/GlyphCache.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <unordered_map>

namespace platform {
class Surface;
}

namespace freedraw {

// The usual 3-D face colour, 0x00BBGGRR.
inline constexpr int kDefaultGridColor = 0xF0F0F0;
inline constexpr int kCanvasBackColor = 0xFFFFFF;
inline constexpr int kCanvasCharColor = 0x000000;

class CanvasRenderer : public CellPainter {
public:
    CanvasRenderer(platform::Surface &surface, QString fontName, int gridColor = kDefaultGridColor);

    // Takes effect at the next resetSurface.
    void setFontName(const QString &name) { fontName_ = name; }
    void setGridColor(int color);
    int gridColor() const { return gridColor_; }

    // Pixels per canvas pixel, 1 or more; takes effect at the next
    // resetSurface. The surface's image carries it as its pixel ratio.
    void setScale(int scale);
    int scale() const { return scale_; }

    void resetSurface(int cols, int rows) override;
    void drawGrid(int cols, int rows) override;
    void printChar(char32_t ch, int col, int row) override;
    void THClearGrid(int col, int row);

    // Top-left corner at which ch is drawn in cell (col, row), in the
    // surface's pixels.
    QPoint charOrigin(char32_t ch, int col, int row);

    // How ch is drawn in the canvas font: whether it is drawable, and in
    // which fallback family.
    const Glyph &glyphOf(char32_t ch) { return glyphs_.glyph(ch); }

    // The canvas pixels written since the last call, then starts over.
    QRect takeTouched();

private:
    // rect in the surface's pixels.
    void touch(const QRect &rect) { touched_ |= rect; }
    int cellWidth() const { return THCellWidth * scale_; }
    int cellHeight() const { return THCellHeight * scale_; }
    // The painted cells of ch: cleared cells with the character on them.
    const QImage &tile(char32_t ch);
    QImage makeTile(char32_t ch);

    platform::Surface &surface_;
    QString fontName_;
    int gridColor_;
    int scale_ = 1;
    GlyphCache glyphs_;
    std::unordered_map<char32_t, QImage> tiles_;
    QRect touched_;
};

} // namespace freedraw
