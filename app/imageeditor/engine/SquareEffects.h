#pragma once

// Block effects that paint one filled square per block straight onto the
// destination (which arrives white), reading the unchanged source. The
// strip is restarted for one step per row of blocks.

#include "imageeditor/engine/EffectRun.h"
#include "imageeditor/engine/Raster.h"

namespace imageeditor {

// Squares of 3 × 3 from (1, 1) in steps of 3, each the truncated mean of
// the nine source pixels around its top-left corner.
void Mosaic(const ConstRaster &source, const Raster &destination, EffectRun &run);
// Squares of n × n from (1, 1) in steps of n, each the colour of the
// source pixel at its top-left corner.
void Quality(const ConstRaster &source, const Raster &destination, EffectRun &run, int n);

} // namespace imageeditor
