/*
 * Paints solid squares onto a separate destination while reading a source that stays unchanged,
 * clipping each square to the destination. Each block takes its colour from the source at the
 * block's top-left corner. The progress strip is restarted with one step per row of blocks before
 * the loop begins.
 */
#include "imageeditor/engine/SquareEffects.h"

#include <algorithm>
#include <cmath>

namespace imageeditor {

namespace {

// Clipped to the destination, written row by row into its pixels.
void fillSquare(const Raster &to, int x, int y, int side, QRgb colour)
{
    // Squares at the right or bottom edge are cut to the destination, so a side of 5 at x = 638 on
    // a picture 640 wide fills 2 columns.
    const int right = std::min(to.width, x + side);
    const int bottom = std::min(to.height, y + side);
    for (int row = y; row < bottom; ++row) {
        QRgb *line = to.row(row);
        std::fill(line + x, line + right, colour);
    }
}

// Half to even, as the strip's step count is rounded.
int blockRows(int height, int side) { return static_cast<int>(std::nearbyint(static_cast<double>(height) / side)); }

QRgb meanOfNine(const ConstRaster &source, int x, int y)
{
    int r = 0;
    int g = 0;
    int b = 0;
    for (int row = y - 1; row <= y + 1; ++row) {
        const QRgb *line = source.row(row);
        for (int col = x - 1; col <= x + 1; ++col) {
            r += qRed(line[col]);
            g += qGreen(line[col]);
            b += qBlue(line[col]);
        }
    }
    return packRgb(r / 9, g / 9, b / 9);
}

} // namespace

void Mosaic(const ConstRaster &source, const Raster &destination, EffectRun &run)
{
    constexpr int kSide = 3;
    // blockRows rounds half to even: height 7 with side 2 gives 4 steps, and height 5 gives 2.
    run.restartProgress(blockRows(source.height, kSide));
    for (int y = 1; y <= source.height - 2; y += kSide) {
        if (!run.nextRow(y))
            break;
        // A block row past the destination's bottom still called nextRow, so the progress advances
        // for it.
        if (y >= destination.height)
            continue;
        for (int x = 1; x <= source.width - 2 && x < destination.width; x += kSide)
            fillSquare(destination, x, y, kSide, meanOfNine(source, x, y));
    }
}

void Quality(const ConstRaster &source, const Raster &destination, EffectRun &run, int n)
{
    run.restartProgress(blockRows(source.height, n));
    for (int y = 1; y <= source.height - 1; y += n) {
        if (!run.nextRow(y))
            break;
        if (y >= destination.height)
            continue;
        const QRgb *line = source.row(y);
        for (int x = 1; x <= source.width - 1 && x < destination.width; x += n)
            fillSquare(destination, x, y, n, line[x] | 0xFF000000u);
    }
}

} // namespace imageeditor
