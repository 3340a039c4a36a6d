#pragma once

// Neighbourhood filters, worked in place from the top-left: a pixel already
// handled is what its later neighbours read. Each row starts with the
// run's progress and ends the loop once the stop is requested.

#include "imageeditor/engine/EffectRun.h"
#include "imageeditor/engine/Raster.h"

#include <cmath>

namespace imageeditor {

// 3 × 3 mean, truncated; the one-pixel border keeps its colours.
void Soften(const Raster &picture, EffectRun &run);
// c + (c − u) / 2 limited to 0..255, u the upper-left neighbour's new value;
// the border keeps its colours.
void Sharpen(const Raster &picture, EffectRun &run);
// |c − d + 128| limited to 255, d the lower-right neighbour; the last two
// rows and columns keep their colours.
void Relief(const Raster &picture, EffectRun &run);
// Each pixel takes a random neighbour (or itself): dx, then dy, each
// floor(3·r − 1) of a draw r = uniform() in [0, 1). Two rows and columns at
// the top and left and three at the bottom and right keep their colours.
template <typename Uniform>
void CanvasWith(const Raster &picture, EffectRun &run, Uniform &&uniform)
{
    const int w = picture.width;
    for (int y = 2; y <= picture.height - 4; ++y) {
        if (!run.nextRow(y))
            break;
        QRgb *row = picture.row(y);
        for (int x = 2; x <= w - 4; ++x) {
            const int dx = static_cast<int>(std::floor(3.0 * uniform() - 1.0));
            const int dy = static_cast<int>(std::floor(3.0 * uniform() - 1.0));
            row[x] = picture.row(y + dy)[x + dx];
        }
    }
}
// CanvasWith a fast generator seeded once per run from the program's
// random source.
void Canvas(const Raster &picture, EffectRun &run);
// A light disc of radius 40 around (30, 40), wherever the picture ends.
void Lamplight(const Raster &picture, EffectRun &run);

} // namespace imageeditor
