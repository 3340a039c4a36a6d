#include "freedraw/engine/CanvasRenderer.h"

#include "freedraw/engine/CanvasGeometry.h"
#include "freedraw/engine/THCell.h"

#include <platform/Surface.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace freedraw {

namespace {

// Draws the cleared cell into image: the outline in the grid colour (its
// right and bottom lines one past the cell's size, both corners included),
// the inside in the background colour. Clipped to the image.
void clearCell(QImage &image, QRect cell, QRgb grid, QRgb back)
{
    const int x = cell.x();
    const int y = cell.y();
    const int right = std::min(x + cell.width(), image.width() - 1);
    const int bottom = std::min(y + cell.height(), image.height() - 1);
    for (int row = std::max(y, 0); row <= bottom; ++row) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        const bool border = row == y || row == y + cell.height();
        for (int col = std::max(x, 0); col <= right; ++col)
            line[col] = border || col == x || col == x + cell.width() ? grid : back;
    }
}

// The font at `scale` times its size.
QFont scaledFont(QFont font, int scale)
{
    if (scale == 1)
        return font;
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * scale);
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

} // namespace

CanvasRenderer::CanvasRenderer(platform::Surface &surface, QString fontName, int gridColor)
    : surface_(surface), fontName_(std::move(fontName)), gridColor_(gridColor)
{}

void CanvasRenderer::setGridColor(int color)
{
    if (color != gridColor_)
        tiles_.clear();
    gridColor_ = color;
}

void CanvasRenderer::setScale(int scale) { scale_ = std::max(1, scale); }

void CanvasRenderer::resetSurface(int cols, int rows)
{
    // A blank image of the new size, without copying the old pixels.
    surface_.setImage(QImage());
    surface_.setBackColor(kCanvasBackColor);
    surface_.setForeColor(kCanvasCharColor);
    surface_.resize(SurfaceWidth(cols) * scale_, SurfaceHeight(rows) * scale_);
    surface_.image().setDevicePixelRatio(scale_);
    surface_.setFont(fontName_, THFontPoints);
    glyphs_.setFont(scaledFont(surface_.font(), scale_), surface_.textAntialiasing());
    if (glyphs_.empty())
        tiles_.clear(); // the font or the scale changed
    touch(QRect(0, 0, surface_.width(), surface_.height()));
}

void CanvasRenderer::drawGrid(int cols, int rows)
{
    const int right = cellWidth() * cols;
    const int bottom = cellHeight() * rows;
    for (int i = 0; i <= rows; ++i)
        surface_.fillRect(0, cellHeight() * i, right + 1, 1, gridColor_);
    for (int i = 0; i <= cols; ++i)
        surface_.fillRect(cellWidth() * i, 0, 1, bottom + 1, gridColor_);
    touch(QRect(0, 0, right + 1, bottom + 1));
}

void CanvasRenderer::THClearGrid(int col, int row)
{
    const QRect cell(cellWidth() * col, cellHeight() * row, cellWidth(), cellHeight());
    clearCell(surface_.image(), cell, platform::Surface::toRgb(gridColor_), platform::Surface::toRgb(kCanvasBackColor));
    surface_.markChanged();
    touch(cell.adjusted(0, 0, 1, 1) & QRect(0, 0, surface_.width(), surface_.height()));
}

QPoint CanvasRenderer::charOrigin(char32_t ch, int col, int row)
{
    const Glyph &glyph = glyphs_.glyph(ch);
    const double span = IsFullWidth(ch) ? 2 * cellWidth() : cellWidth();
    const int x = static_cast<int>(std::floor(cellWidth() * col + (span - glyph.width) / 2.0 + 0.5)) + scale_;
    const int y = static_cast<int>(std::floor(cellHeight() * row + (cellHeight() - glyph.height) / 2.0 + 0.5)) + scale_;
    return {x, y};
}

void CanvasRenderer::printChar(char32_t ch, int col, int row)
{
    const QImage &cells = tile(ch);
    const QRect target =
        QRect(cellWidth() * col, cellHeight() * row, cells.width(), cells.height()) & surface_.image().rect();
    if (target.isEmpty())
        return;
    QImage &image = surface_.image();
    const int fromX = target.left() - cellWidth() * col;
    const int fromY = target.top() - cellHeight() * row;
    const std::size_t bytes = sizeof(QRgb) * static_cast<std::size_t>(target.width());
    for (int y = 0; y < target.height(); ++y)
        std::memcpy(reinterpret_cast<QRgb *>(image.scanLine(target.top() + y)) + target.left(),
                    reinterpret_cast<const QRgb *>(cells.constScanLine(fromY + y)) + fromX, bytes);
    surface_.markChanged();
    touch(target);
}

const QImage &CanvasRenderer::tile(char32_t ch)
{
    auto it = tiles_.find(ch);
    if (it == tiles_.end())
        it = tiles_.emplace(ch, makeTile(ch)).first;
    return it->second;
}

// Cell (0, 0), and (1, 0) for a full-width character, cleared and then
// written with ch placed by the centring formula. Ink stays inside these
// cells: a wide Latin glyph reaches the right border line, and its faint
// fringe must not mark the neighbour.
QImage CanvasRenderer::makeTile(char32_t ch)
{
    const int cells = IsFullWidth(ch) ? 2 : 1;
    QImage pixels(cellWidth() * cells + 1, cellHeight() + 1, QImage::Format_RGB32);
    const QRgb grid = platform::Surface::toRgb(gridColor_);
    const QRgb back = platform::Surface::toRgb(kCanvasBackColor);
    for (int c = 0; c < cells; ++c)
        clearCell(pixels, QRect(cellWidth() * c, 0, cellWidth(), cellHeight()), grid, back);
    const Glyph &glyph = glyphs_.glyph(ch);
    if (!glyph.coverage.isNull()) {
        const QPoint at = charOrigin(ch, 0, 0) + glyph.inkOffset;
        BlendInk(pixels, glyph.coverage, at.x(), at.y(), pixels.rect());
    }
    return pixels;
}

QRect CanvasRenderer::takeTouched()
{
    const QRect touched = std::exchange(touched_, QRect());
    if (scale_ == 1 || touched.isEmpty())
        return touched;
    // Every canvas pixel that holds a touched pixel.
    return QRect(QPoint(touched.left() / scale_, touched.top() / scale_),
                 QPoint(touched.right() / scale_, touched.bottom() / scale_));
}

} // namespace freedraw
