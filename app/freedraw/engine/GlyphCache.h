#pragma once

// Coverage masks of the characters drawn on a canvas, made once per
// character and font; a character the font cannot draw is drawn in a
// fallback font that can. Painting a cell then blends a small mask instead of
// setting up a text painter for every cell.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <unordered_map>

namespace freedraw {

struct Glyph {
    int width = 0;  // advance of the character in pixels
    int height = 0; // line height of the font
    // Ink of the character drawn with its top-left corner at (0, 0):
    // coverage 0..255 in an 8-bit image placed at inkOffset.
    QImage coverage;
    QPoint inkOffset;
    // The family that drew the character when the canvas font cannot;
    // empty when it can.
    QString fallback;
    // False when no installed font draws the character: it leaves no ink.
    bool drawable = true;
};

class GlyphCache {
public:
    // Forgets every glyph when the font or the smoothing differs.
    void setFont(const QFont &font, bool antialias);
    const Glyph &glyph(char32_t ch);
    // True right after the font changed.
    bool empty() const { return glyphs_.empty(); }

private:
    Glyph make(char32_t ch) const;

    QFont font_;
    bool antialias_ = true;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

// Blends black ink of the given coverage into image with the mask's
// top-left corner at (x, y), clipped to the image and to clip. Returns the
// rectangle of pixels written (empty when none).
QRect BlendInk(QImage &image, const QImage &coverage, int x, int y, const QRect &clip);

} // namespace freedraw
