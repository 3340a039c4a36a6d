/*
 * Keeps the two most recent resampled grids, and the cells matched on the front one. samples()
 * finds or builds a grid and moves it to the front slot. cells() and keepCells() work only on that
 * front slot, so they belong after a samples() call for the same picture and size.
 */
#include "conversion/engine/ShapeGridCache.h"

#include "conversion/engine/ShapeRows.h"
#include "conversion/engine/ShapeSampler.h"

#include <cstring>
#include <utility>

namespace conversion {

const QImage &ShapeGridCache::samples(const QImage &source, int columns, int rows)
{
    const auto holds = [&](const Grid &grid) {
        return !grid.samples.isNull() && grid.sourceKey == source.cacheKey() && grid.columns == columns &&
               grid.rows == rows;
    };
    if (holds(grids_[0]))
        return grids_[0].samples;
    // Swapping first turns a hit in the second slot into the front one. On a miss, the older grid,
    // now in front, is overwritten and the newer one moves to the second slot.
    std::swap(grids_[0], grids_[1]);
    if (holds(grids_[0]))
        return grids_[0].samples;
    constexpr int kW = ShapeCell::kColumns;
    constexpr int kH = ShapeCell::kRows;
    // Each cell's samples fill an 8 x 16 block at its column and row, so 100 x 50 cells give an
    // 800 x 800 picture.
    QImage made(columns * kW, rows * kH, QImage::Format_RGB32);
    ShapeSampler sampler(source, columns, rows);
    for (int row = 0; row < rows; ++row) {
        sampler.sampleRow(row);
        for (int x = 0; x < columns; ++x) {
            const QRgb *cell = sampler.cell(x);
            for (int y = 0; y < kH; ++y)
                std::memcpy(made.scanLine(row * kH + y) + static_cast<qsizetype>(x) * kW * sizeof(QRgb),
                            cell + y * kW, kW * sizeof(QRgb));
        }
    }
    // A new grid starts with no matching and no cells, so cells() returns nullptr until
    // keepCells() is called.
    grids_[0] = Grid{source.cacheKey(), columns, rows, std::move(made), {}, {}};
    return grids_[0].samples;
}

ShapeGridCache::Matching ShapeGridCache::matchingOf(const ConversionRequest &request)
{
    Matching matching;
    matching.symbols = request.Symbols;
    // Unused font and colour fields stay at their defaults, so changing them does not stop cached
    // cells from matching.
    if (UsesFont(request.Symbols)) {
        matching.font = request.Settings.FontName;
        matching.bold = request.Bold;
        matching.italic = request.Italic;
    }
    matching.fixed = request.Settings.GrayMode;
    if (matching.fixed) {
        matching.ink = RgbOf(request.CharColor);
        matching.paper = RgbOf(request.BackColor);
    }
    return matching;
}

const std::vector<ShapeChoice> *ShapeGridCache::cells(const Matching &matching) const
{
    const Grid &grid = grids_[0];
    return !grid.cells.empty() && matching == grid.matching ? &grid.cells : nullptr;
}

void ShapeGridCache::keepCells(const Matching &matching, std::vector<ShapeChoice> cells)
{
    grids_[0].matching = matching;
    grids_[0].cells = std::move(cells);
}

} // namespace conversion
