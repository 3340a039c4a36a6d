#include "freedraw/engine/CanvasRenderer.h"

#include "freedraw/engine/CanvasGeometry.h"
#include "freedraw/engine/THCell.h"

#include <platform/Surface.h>

#include <cmath>
#include <utility>

namespace freedraw {

CanvasRenderer::CanvasRenderer(platform::Surface &surface, QString fontName, int gridColor)
    : surface_(surface)
    , fontName_(std::move(fontName))
    , gridColor_(gridColor)
{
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
    // The outline includes both corners, so the border lines of the cell
    // come back whatever overhanging ink covered them.
    surface_.fillRect(x, y, THCellWidth + 1, 1, gridColor_);
    surface_.fillRect(x, y + THCellHeight, THCellWidth + 1, 1, gridColor_);
    surface_.fillRect(x, y, 1, THCellHeight + 1, gridColor_);
    surface_.fillRect(x + THCellWidth, y, 1, THCellHeight + 1, gridColor_);
    surface_.fillRect(x + 1, y + 1, THCellWidth - 1, THCellHeight - 1, kCanvasBackColor);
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
    THClearGrid(col, row);
    if (IsFullWidth(ch))
        THClearGrid(col + 1, row);
    const Glyph &glyph = glyphs_.glyph(ch);
    if (glyph.coverage.isNull())
        return;
    const QPoint at = charOrigin(ch, col, row) + glyph.inkOffset;
    // Ink stays inside the cells being painted (their border lines
    // included): a wide Latin glyph placed by the centring formula reaches
    // the right border, and its faint fringe must not mark the neighbour.
    const int cells = IsFullWidth(ch) ? 2 : 1;
    const QRect ownCells(THCellWidth * col, THCellHeight * row, THCellWidth * cells + 1, THCellHeight + 1);
    touch(BlendInk(surface_.image(), glyph.coverage, at.x(), at.y(), ownCells));
    surface_.markChanged();
}

QRect CanvasRenderer::takeTouched()
{
    return std::exchange(touched_, QRect());
}

} // namespace freedraw
