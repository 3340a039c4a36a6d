#pragma once

// The gradient progress strip of long picture jobs. One painter state is
// shared by every strip, so only one strip can be advanced at a time.

#include <platform/Colour.h>
#include <platform/Surface.h>

namespace common {

// Start and end colours of a strip.
using RgbComponents = platform::Colour;

// Start and end colours of the strip for each of its callers.
inline constexpr RgbComponents kConversionProgressStart{129, 115, 208};
inline constexpr RgbComponents kEffectsProgressStart{102, 170, 221};
inline constexpr RgbComponents kSplashProgressStart{11, 64, 230};
inline constexpr RgbComponents kProgressEnd{255, 255, 255};

// Clears the strip to backColor (0x00BBGGRR) and prepares it for `steps`
// segments of the gradient from start to end. Calling it again after the
// last step is how a run ends: the strip goes back to its background.
void PaintProgressStart(platform::Surface &strip, int backColor, int steps, RgbComponents start, RgbComponents end);
// Paints the next segment, left to right one per call, in the gradient
// colour at `fraction` (0..1) of the strip's width.
void PaintProgressStep(platform::Surface &strip, double fraction, RgbComponents start, RgbComponents end);
// Gives the strip `ratio` pixels per pixel of its view (the view's device
// pixel ratio), so that its segment edges fall on the device's pixels
// instead of being enlarged. What it shows stays, and a strip being
// advanced goes on from where it was.
void FollowPixelRatio(platform::Surface &strip, double ratio);

} // namespace common
