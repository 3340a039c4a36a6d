#pragma once

#include "wordart/engine/WZCell.h"

#include <vector>

namespace wordart {

// The cells (x, y) for x = 0..W and y = 0..H, y = 0 at the top, where W and
// H are the width and height in pixels of the drawn words.
class WZGrid {
public:
    WZGrid() = default;
    WZGrid(int w, int h) { reset(w, h); }

    // (w + 1) × (h + 1) fresh cells. Negative sizes leave the grid empty.
    void reset(int w, int h);

    int W() const { return w_; }
    int H() const { return h_; }
    bool empty() const { return cells_.empty(); }

    // Unchecked; callers stay within 0..W and 0..H.
    WZCell &at(int x, int y) { return cells_[index(x, y)]; }
    const WZCell &at(int x, int y) const { return cells_[index(x, y)]; }
    // Row y as W + 1 cells from x = 0.
    WZCell *row(int y) { return cells_.data() + index(0, y); }
    const WZCell *row(int y) const { return cells_.data() + index(0, y); }

    friend bool operator==(const WZGrid &, const WZGrid &);

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(w_ + 1) + static_cast<std::size_t>(x);
    }

    int w_ = -1;
    int h_ = -1;
    std::vector<WZCell> cells_;
};

} // namespace wordart
