/*
 * Renders each character once into an 8-bit coverage mask cropped to its ink, keeps it in a map
 * keyed by character, and blends such masks into an RGB image as black ink. setFont empties the
 * map when the font or smoothing changes, so glyph() only returns masks made with the current
 * settings. make() asks the platform for a font that can draw the character, paints it on a padded
 * transparent canvas, and records the fallback family and whether any font draws it.
 */
#include "freedraw/engine/GlyphCache.h"

#include <platform/FontForText.h>

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace freedraw {

namespace {

// Room around the advance box for ink that overhangs it.
constexpr int kPad = 4;

// The smallest rectangle of mask holding coverage; null when none.
QRect inkBounds(const QImage &mask)
{
    // Uniting 1x1 rectangles grows a null QRect into the bounding box; with no nonzero byte it
    // stays null.
    QRect bounds;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *line = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x)
            if (line[x])
                bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}

} // namespace

void GlyphCache::setFont(const QFont &font, bool antialias)
{
    // An empty map is reset anyway at no cost; only a populated cache with the same font and
    // smoothing is kept.
    if (font == font_ && antialias == antialias_ && !glyphs_.empty())
        return;
    font_ = font;
    antialias_ = antialias;
    glyphs_.clear();
}

const Glyph &GlyphCache::glyph(char32_t ch)
{
    // Made on first request and kept; the reference stays valid until setFont clears the map,
    // since unordered_map does not move elements on rehash.
    auto it = glyphs_.find(ch);
    if (it == glyphs_.end())
        it = glyphs_.emplace(ch, make(ch)).first;
    return it->second;
}

Glyph GlyphCache::make(char32_t ch) const
{
    const QString text = QString::fromUcs4(&ch, 1);
    const platform::TextFont drawing = platform::FontForText(font_, text);
    const QFont &font = drawing.font;
    const QFontMetrics metrics(font);
    Glyph glyph;
    glyph.fallback = drawing.fallback;
    glyph.drawable = drawing.drawable();
    glyph.width = metrics.horizontalAdvance(text);
    glyph.height = metrics.height();

    // kPad on every side catches overhanging ink: advance 8 and height 16 give a 16x24 canvas.
    QImage canvas(glyph.width + 2 * kPad, glyph.height + 2 * kPad, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::TextAntialiasing, antialias_);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(kPad, kPad + metrics.ascent(), text);
    }
    // Black premultiplied pixels carry the coverage in their alpha alone.
    const QImage alpha = canvas.convertToFormat(QImage::Format_Alpha8);
    const QRect ink = inkBounds(alpha);
    if (ink.isNull())
        return glyph;
    glyph.coverage = alpha.copy(ink);
    // Relative to the advance box: ink starting at canvas x 2 gives an offset x of 2 - 4 = -2.
    glyph.inkOffset = ink.topLeft() - QPoint(kPad, kPad);
    return glyph;
}

QRect BlendInk(QImage &image, const QImage &coverage, int x, int y, const QRect &clip)
{
    // Intersecting with image.rect() keeps the writes inside the image.
    const QRect target = QRect(x, y, coverage.width(), coverage.height()) & image.rect() & clip;
    if (target.isEmpty())
        return {};
    for (int row = target.top(); row <= target.bottom(); ++row) {
        const uchar *from = coverage.constScanLine(row - y) + (target.left() - x);
        // image must hold 32-bit pixels, as its scanline is read as QRgb.
        QRgb *to = reinterpret_cast<QRgb *>(image.scanLine(row)) + target.left();
        for (int i = 0; i < target.width(); ++i) {
            // Coverage 0 skips the pixel; 255 makes it black; 128 keeps 127/255, so red 200
            // becomes 99.
            const int keep = 255 - from[i];
            if (keep == 255)
                continue;
            const QRgb p = to[i];
            to[i] = qRgb(qRed(p) * keep / 255, qGreen(p) * keep / 255, qBlue(p) * keep / 255);
        }
    }
    return target;
}

} // namespace freedraw
