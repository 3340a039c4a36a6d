#pragma once

// Effects made of block copies from the source onto the destination with a
// raster operation: inverse, the two flips and the two blends.

#include "imageeditor/engine/EffectRun.h"

#include <platform/Surface.h>

namespace imageeditor {

enum class BlockEffect { Inverse, FlipH, FlipV, Transparence, Atomization };

// The whole picture's size is the source's. The flips advance the run once
// per column (FlipH) or row (FlipV) and do not stop when asked.
void ApplyBlockEffect(const platform::Surface &source, platform::Surface &destination, EffectRun &run,
                      BlockEffect effect);

} // namespace imageeditor
