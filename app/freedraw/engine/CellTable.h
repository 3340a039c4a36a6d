#pragma once

// The cells of a canvas, indexed (row, column) from 0.

#include "freedraw/engine/THCell.h"

#include <vector>

namespace freedraw {

class CellTable {
public:
    // cols × rows cells of " ", none drawn.
    CellTable(int cols = 0, int rows = 0);

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    bool contains(int col, int row) const { return col >= 0 && row >= 0 && col < cols_ && row < rows_; }

    // The cell must lie inside the table.
    THCell &at(int row, int col) { return cells_[index(row, col)]; }
    const THCell &at(int row, int col) const { return cells_[index(row, col)]; }

private:
    std::size_t index(int row, int col) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
    }

    int cols_;
    int rows_;
    std::vector<THCell> cells_;
};

// A fresh cols × rows table holding the top-left part of source that fits.
CellTable CopyOverlap(const CellTable &source, int cols, int rows);

} // namespace freedraw
