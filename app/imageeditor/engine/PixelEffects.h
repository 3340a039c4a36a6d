#pragma once

// Effects that change each pixel on its own: colour channels, gray, the
// tone curve and the woodcut threshold. Rows run from the top; each row
// starts with the run's progress and ends the loop once the stop is requested.

#include "imageeditor/engine/EffectRun.h"
#include "imageeditor/engine/Raster.h"

#include <array>
#include <cstdint>

namespace imageeditor {

enum class Channel { Red, Green, Blue };

// Keeps one component; the other two become 0.
void KeepChannel(const Raster &picture, EffectRun &run, Channel channel);
// (9798·R + 19235·G + 3735·B) div 32768 in all three components.
void Grayscale(const Raster &picture, EffectRun &run);

using ToneTable = std::array<std::uint8_t, 256>;
// The curve l -> f·l in single precision, above 255 cut to 255, else
// rounded half to even.
ToneTable MakeToneTable(float factor);
void ApplyToneTable(const Raster &picture, EffectRun &run, const ToneTable &table);

// White when (R + G + B) / 3 >= 128, else black.
void Woodcut(const Raster &picture, EffectRun &run);

} // namespace imageeditor
