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

// Draws the cleared cell whose top-left corner is (x, y) into image: the
// outline in the grid colour (both corners included), the inside in the
// background colour. Clipped to the image.
void clearCell(QImage &image, int x, int y, QRgb grid, QRgb back)
{
    const int right = std::min(x + THCellWidth, image.width() - 1);
    const int bottom = std::min(y + THCellHeight, image.height() - 1);
    for (int row = std::max(y, 0); row <= bottom; ++row) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        const bool border = row == y || row == y + THCellHeight;
        for (int col = std::max(x, 0); col <= right; ++col)
            line[col] = border || col == x || col == x + THCellWidth ? grid : back;
    }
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

void CanvasRenderer::resetSurface(int cols, int rows)
{
    // A blank image of the new size, without copying the old pixels.
    surface_.setImage(QImage());
    surface_.setBackColor(kCanvasBackColor);
    surface_.setForeColor(kCanvasCharColor);
    surface_.resize(SurfaceWidth(cols), SurfaceHeight(rows));
    surface_.setFont(fontName_, THFontPoints);
    glyphs_.setFont(surface_.font(), surface_.textAntialiasing());
    if (glyphs_.empty())
        tiles_.clear(); // the font changed
    touch(QRect(0, 0, surface_.width(), surface_.height()));
}

void CanvasRenderer::drawGrid(int cols, int rows)
{
    const int right = THCellWidth * cols;
    const int bottom = THCellHeight * rows;
    for (int i = 0; i <= rows; ++i)
        surface_.fillRect(0, THCellHeight * i, right + 1, 1, gridColor_);
    for (int i = 0; i <= cols; ++i)
        surface_.fillRect(THCellWidth * i, 0, 1, bottom + 1, gridColor_);
    touch(QRect(0, 0, right + 1, bottom + 1));
}

void CanvasRenderer::THClearGrid(int col, int row)
{
    const int x = THCellWidth * col;
    const int y = THCellHeight * row;
    clearCell(surface_.image(), x, y, platform::Surface::toRgb(gridColor_), platform::Surface::toRgb(kCanvasBackColor));
    surface_.markChanged();
    touch(QRect(x, y, THCellWidth + 1, THCellHeight + 1) & QRect(0, 0, surface_.width(), surface_.height()));
}

QPoint CanvasRenderer::charOrigin(char32_t ch, int col, int row)
{
    const Glyph &glyph = glyphs_.glyph(ch);
    const double span = IsFullWidth(ch) ? 2 * THCellWidth : THCellWidth;
    const int x = static_cast<int>(std::floor(THCellWidth * col + (span - glyph.width) / 2.0 + 0.5)) + 1;
    const int y = static_cast<int>(std::floor(THCellHeight * row + (THCellHeight - glyph.height) / 2.0 + 0.5)) + 1;
    return {x, y};
}

void CanvasRenderer::printChar(char32_t ch, int col, int row)
{
    const QImage &cells = tile(ch);
    const QRect target =
        QRect(THCellWidth * col, THCellHeight * row, cells.width(), cells.height()) & surface_.image().rect();
    if (target.isEmpty())
        return;
    QImage &image = surface_.image();
    const int fromX = target.left() - THCellWidth * col;
    const int fromY = target.top() - THCellHeight * row;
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
    QImage pixels(THCellWidth * cells + 1, THCellHeight + 1, QImage::Format_RGB32);
    const QRgb grid = platform::Surface::toRgb(gridColor_);
    const QRgb back = platform::Surface::toRgb(kCanvasBackColor);
    for (int c = 0; c < cells; ++c)
        clearCell(pixels, THCellWidth * c, 0, grid, back);
    const Glyph &glyph = glyphs_.glyph(ch);
    if (!glyph.coverage.isNull()) {
        const QPoint at = charOrigin(ch, 0, 0) + glyph.inkOffset;
        BlendInk(pixels, glyph.coverage, at.x(), at.y(), pixels.rect());
    }
    return pixels;
}

QRect CanvasRenderer::takeTouched() { return std::exchange(touched_, QRect()); }

} // namespace freedraw
