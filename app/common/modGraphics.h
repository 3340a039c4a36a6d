#pragma once

// Bulk moves of pixels between a picture surface and a pixel grid.

#include <platform/Surface.h>

#include <cstdint>
#include <vector>

namespace common {

// One pixel: components 0..255 and Color = R + 256*G + 65536*B. Users that
// change R, G, B may leave Color stale; WritePixelGrid uses R, G, B only.
struct PixelRec {
    std::int32_t R = 0;
    std::int32_t G = 0;
    std::int32_t B = 0;
    std::int32_t Color = 0;
};

// W columns by H rows indexed (x, y) from the top-left, stored row by row
// in one block so that callers can walk it without index arithmetic.
class PixelGrid {
public:
    PixelGrid() = default;
    PixelGrid(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return cells_.empty(); }

    PixelRec &at(int x, int y) { return cells_[index(x, y)]; }
    const PixelRec &at(int x, int y) const { return cells_[index(x, y)]; }

    // Row y as width() consecutive cells.
    PixelRec *row(int y) { return cells_.data() + static_cast<std::size_t>(y) * width_; }
    const PixelRec *row(int y) const { return cells_.data() + static_cast<std::size_t>(y) * width_; }

    PixelRec *data() { return cells_.data(); }
    const PixelRec *data() const { return cells_.data(); }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<PixelRec> cells_;
};

// The picture's pixels. Throws gmr::Error when the picture has no pixels.
PixelGrid ReadPixelGrid(const platform::Surface &picture);
// Draws the grid unscaled with its top-left corner at (xDest, yDest),
// clipped to the picture. Throws gmr::Error when the picture has no pixels.
void WritePixelGrid(platform::Surface &picture, const PixelGrid &grid, int xDest, int yDest);

} // namespace common
