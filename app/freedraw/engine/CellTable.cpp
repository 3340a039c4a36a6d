/*
 * Builds tables whose negative sizes count as 0, and copies the shared top-left part of one table
 * into a table of another size.
 */
#include "freedraw/engine/CellTable.h"

#include <algorithm>

namespace freedraw {

CellTable::CellTable(int cols, int rows)
    : cols_(std::max(cols, 0)), rows_(std::max(rows, 0)),
      cells_(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_))
{}

CellTable CopyOverlap(const CellTable &source, int cols, int rows)
{
    // Cells beyond source stay blank: copying a 3 × 2 source into 5 × 1 keeps only row 0's three
    // cells.
    CellTable table(cols, rows);
    const int h = std::min(rows, source.rows());
    const int w = std::min(cols, source.cols());
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            table.at(r, c) = source.at(r, c);
    return table;
}

} // namespace freedraw
