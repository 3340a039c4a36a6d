#pragma once

// The character canvas: a table of cells painted with half-width and
// full-width characters. Painting keeps every full-width character's two
// cells together and tells the painter (if any) which cells to redraw.

#include "freedraw/engine/CellTable.h"

namespace freedraw {

class CellPainter;

class CharCanvas {
public:
    // THStartCols × THStartRows blank cells.
    CharCanvas();

    // Not owned; nullptr paints nothing.
    void setPainter(CellPainter *painter) { painter_ = painter; }

    // A fresh, blank canvas of the clamped size, drawn with its grid.
    void CreateCanvas(int cols, int rows);
    // The fresh surface and table without the grid.
    void InitthTable(int cols, int rows);
    void THDrawTable();
    // Draws every cell again on a fresh picture of the painter's, as when
    // the painter now draws at another scale. The cells stay as they are.
    void redraw();

    int THCols() const { return cells_.cols(); }
    int THRows() const { return cells_.rows(); }
    const CellTable &THCells() const { return cells_; }
    // Replaces the cells without redrawing; the size must stay the same.
    void replaceCells(CellTable cells);

    // Paints ch at (col, row) with the pair rules. A position outside the
    // table changes nothing. ch must not be 0.
    void thDrawChar(char32_t ch, int col, int row);

private:
    void drawFullWidth(char32_t ch, int x, int row);
    void drawHalfWidth(char32_t ch, int x, int row);
    // Writes the cell and marks it drawn; skipped outside the table.
    void put(int col, int row, char32_t ch);
    void render(char32_t ch, int col, int row);

    CellTable cells_;
    CellPainter *painter_ = nullptr;
};

} // namespace freedraw
