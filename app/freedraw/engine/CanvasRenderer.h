#pragma once

// Draws the canvas on a picture surface: the grid in the button-face
// colour on white, each character black and centred in its one or two
// cells. Only the cells a paint names are redrawn: a painted cell always
// looks the same wherever it lies, so each character's cells are drawn
// once into a tile and copied from there.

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

    void resetSurface(int cols, int rows) override;
    void drawGrid(int cols, int rows) override;
    void printChar(char32_t ch, int col, int row) override;
    void THClearGrid(int col, int row);

    // Top-left corner at which ch is drawn in cell (col, row).
    QPoint charOrigin(char32_t ch, int col, int row);

    // How ch is drawn in the canvas font: whether it is drawable, and in
    // which fallback family.
    const Glyph &glyphOf(char32_t ch) { return glyphs_.glyph(ch); }

    // The pixels written since the last call, then starts over.
    QRect takeTouched();

private:
    void touch(const QRect &rect) { touched_ |= rect; }
    // The painted cells of ch: cleared cells with the character on them.
    const QImage &tile(char32_t ch);
    QImage makeTile(char32_t ch);

    platform::Surface &surface_;
    QString fontName_;
    int gridColor_;
    GlyphCache glyphs_;
    std::unordered_map<char32_t, QImage> tiles_;
    QRect touched_;
};

} // namespace freedraw
