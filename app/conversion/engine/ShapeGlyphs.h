#pragma once

// The shape mode's ASCII symbols as the picture formats draw them. Asking
// the font engine for every cell is slow, so each symbol's coverage is read
// once from a drawing of it in the art's font and blended per cell with the
// raster engine's own arithmetic: the pixels are those QPainter::drawText
// gives. Each symbol is checked against two real drawings first; one whose
// drawing does not match the blend is drawn by QPainter.

#include "conversion/engine/GlyphStore.h"

#include <QFont>
#include <QImage>

#include <array>

namespace conversion {

class ShapeGlyphs {
public:
    // Symbols are drawn with their baseline at `ascent` on a strip `height`
    // pixels tall.
    ShapeGlyphs(const QFont &font, int ascent, int height);

    // Draws `code` at `left` on `strip` in `ink` (0xAARRGGBB, opaque).
    void draw(QImage &strip, int left, char32_t code, QRgb ink);
    // Whether `code` is blended rather than drawn by QPainter.
    bool blends(char32_t code) { return code < ascii_.size() && symbol(code).glyph.blendable; }

private:
    struct Symbol {
        bool analysed = false;
        PaintedGlyph glyph;
    };
    Symbol &symbol(char32_t code);
    void analyse(Symbol &symbol, char32_t code);
    const QImage &drawProbe(char32_t code, QRgb foreground, QRgb background);
    bool matchesDrawing(const PaintedGlyph &glyph, char32_t code, QRgb foreground, QRgb background);
    void drawText(QImage &strip, int left, char32_t code, QRgb ink) const;

    QFont font_;
    int ascent_;
    int height_;
    int margin_;
    QImage probe_;
    std::array<Symbol, 128> ascii_;
};

} // namespace conversion
