/*
 * Sizes the cell grid from a pixel width and height and compares two grids, first by size and then
 * by each cell's character index and ink.
 */
#include "wordart/engine/WZGrid.h"

namespace wordart {

void WZGrid::reset(int w, int h)
{
    cells_.clear();
    if (w < 0 || h < 0) {
        w_ = h_ = -1;
        return;
    }
    w_ = w;
    h_ = h;
    cells_.assign(static_cast<std::size_t>(w + 1) * static_cast<std::size_t>(h + 1), WZCell{});
}

bool operator==(const WZGrid &a, const WZGrid &b)
{
    // Equal sizes give equal cell counts, so the loop may index b with a's size.
    if (a.w_ != b.w_ || a.h_ != b.h_)
        return false;
    for (std::size_t i = 0; i < a.cells_.size(); ++i)
        if (a.cells_[i].CharIndex != b.cells_[i].CharIndex || a.cells_[i].Ink != b.cells_[i].Ink)
            return false;
    return true;
}

} // namespace wordart
