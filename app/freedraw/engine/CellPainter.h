#pragma once

// What the canvas model asks of whatever shows it. The model keeps the
// truth; a painter only mirrors it.

namespace freedraw {

class CellPainter {
public:
    virtual ~CellPainter() = default;
    // A fresh, empty picture for a cols × rows canvas.
    virtual void resetSurface(int cols, int rows) = 0;
    virtual void drawGrid(int cols, int rows) = 0;
    // Renders ch into cell (col, row), and into the next cell too when ch
    // is full-width. Cells outside the picture are not seen.
    virtual void printChar(char32_t ch, int col, int row) = 0;
};

} // namespace freedraw
