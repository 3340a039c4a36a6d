/*
 * Keeps the canvas's cell table and mirrors each change on an optional painter. thDrawChar checks
 * bounds and picks the full-width or half-width rules. Those rules change cells through put and
 * the picture through render, and both skip cells outside the table. A full-width head always has
 * a kPairTail cell to its right.
 */
#include "freedraw/engine/CharCanvas.h"

#include "freedraw/engine/CanvasGeometry.h"
#include "freedraw/engine/CellPainter.h"

#include <utility>

namespace freedraw {

CharCanvas::CharCanvas() : cells_(THStartCols, THStartRows) {}

void CharCanvas::CreateCanvas(int cols, int rows)
{
    // InitthTable comes first because it clamps the size and resets the surface the grid is drawn
    // on.
    InitthTable(cols, rows);
    THDrawTable();
}

void CharCanvas::InitthTable(int cols, int rows)
{
    // Clamped before the surface is sized, so picture and table always
    // have the same number of cells.
    cells_ = CellTable(ClampCols(cols), ClampRows(rows));
    if (painter_)
        painter_->resetSurface(THCols(), THRows());
}

void CharCanvas::THDrawTable()
{
    if (painter_)
        painter_->drawGrid(THCols(), THRows());
}

void CharCanvas::redraw()
{
    if (!painter_)
        return;
    painter_->resetSurface(THCols(), THRows());
    painter_->drawGrid(THCols(), THRows());
    // Blanks and tails are skipped: the grid already shows empty cells, and printing a full-width
    // head draws its tail cell too.
    for (int row = 0; row < THRows(); ++row)
        for (int col = 0; col < THCols(); ++col) {
            const char32_t ch = cells_.at(row, col).Char;
            if (ch != kBlank && ch != kPairTail)
                painter_->printChar(ch, col, row);
        }
}

void CharCanvas::replaceCells(CellTable cells)
{
    // A table of another size is ignored, so the table keeps the size of the picture.
    if (cells.cols() == THCols() && cells.rows() == THRows())
        cells_ = std::move(cells);
}

void CharCanvas::thDrawChar(char32_t ch, int col, int row)
{
    if (ch == 0 || !cells_.contains(col, row))
        return;
    if (IsFullWidth(ch))
        drawFullWidth(ch, col, row);
    else
        drawHalfWidth(ch, col, row);
}

void CharCanvas::drawFullWidth(char32_t ch, int x, int row)
{
    // There is no room for a tail: with 60 columns, a full-width character at x = 59 draws
    // nothing.
    if (x >= THCols() - 1)
        return; // no room for the second half
    const THCell &here = cells_.at(row, x);
    if (IsFullWidth(here.Char)) {
        put(x, row, ch); // the tail in x + 1 stays
        render(ch, x, row);
    } else if (here.isTail()) {
        put(x - 1, row, ch); // the pair keeps its place
        render(ch, x - 1, row);
    } else {
        // x + 1 lies inside the table because x < THCols() - 1. x + 2 may not, and put and render
        // then skip it.
        if (IsFullWidth(cells_.at(row, x + 1).Char)) {
            // Our tail eats that character's first half: blank its second.
            put(x + 2, row, kBlank);
            render(kBlank, x + 2, row);
        }
        put(x, row, ch);
        put(x + 1, row, kPairTail);
        render(ch, x, row);
    }
}

void CharCanvas::drawHalfWidth(char32_t ch, int x, int row)
{
    const THCell &here = cells_.at(row, x);
    // Overwriting one half of a drawn pair blanks the other half: writing 'a' on a head at column
    // 4 blanks the tail at column 5.
    if (here.Drawn && IsFullWidth(here.Char)) {
        put(x + 1, row, kBlank);
        render(kBlank, x + 1, row);
    } else if (here.Drawn && here.isTail()) {
        put(x - 1, row, kBlank);
        render(kBlank, x - 1, row);
    }
    put(x, row, ch);
    render(ch, x, row);
}

void CharCanvas::put(int col, int row, char32_t ch)
{
    // This check lets the draw rules pass x + 2 or x - 1 without checking them first.
    if (!cells_.contains(col, row))
        return;
    THCell &cell = cells_.at(row, col);
    cell.Char = ch;
    cell.Drawn = true;
}

void CharCanvas::render(char32_t ch, int col, int row)
{
    if (painter_ && cells_.contains(col, row))
        painter_->printChar(ch, col, row);
}

} // namespace freedraw
