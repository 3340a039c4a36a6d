#pragma once

// Cell geometry and size limits of the character canvas. Every font uses
// the same 9 × 16 cells, so positions never depend on measured text.

#include <algorithm>
#include <cmath>

namespace freedraw {

inline constexpr int THCellWidth = 9;
inline constexpr int THCellHeight = 16;
inline constexpr int THMaxCols = 120;
inline constexpr int THMaxRows = 120;
inline constexpr int THStartCols = 60;
inline constexpr int THStartRows = 20;
// Characters are drawn at this size in the display font.
inline constexpr double THFontPoints = 10.5;

// Pixel position of a column or row boundary.
inline double THAcX(double col) { return THCellWidth * col; }
inline double THAcY(double row) { return THCellHeight * row; }

// Cell under a pixel position; negative left of or above the surface.
// Positions far outside (or not a number) give a cell far outside.
inline int CellIndex(double pixel, int cellSize)
{
    const double index = std::floor(pixel / cellSize);
    return index >= -1e6 && index <= 1e6 ? static_cast<int>(index) : -1000000;
}
inline int THcX(double x) { return CellIndex(x, THCellWidth); }
inline int THcY(double y) { return CellIndex(y, THCellHeight); }

// A requested size as the canvas takes it: 0 (or less) is 1, above the
// limit is the limit.
inline int ClampCols(int cols) { return std::clamp(cols, 1, THMaxCols); }
inline int ClampRows(int rows) { return std::clamp(rows, 1, THMaxRows); }

// Surface size in pixels for a canvas: the last border line included.
inline int SurfaceWidth(int cols) { return THCellWidth * cols + 1; }
inline int SurfaceHeight(int rows) { return THCellHeight * rows + 1; }

} // namespace freedraw
