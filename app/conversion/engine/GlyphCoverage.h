#pragma once

// How the picture formats learn a glyph's coverage: a drawing of it white on
// black gives each pixel's coverage as its value, and drawings in other
// colours show whether blending that coverage gives the very pixels the
// font engine draws.

#include "conversion/engine/GlyphStore.h"

#include <QImage>
#include <QRgb>

namespace conversion {

// Reads the ink of a glyph drawn white on black with its origin at column
// `origin` into `glyph` (its pixels, columns and whether it stays off the
// drawing's left and right edges). False when the drawing is not gray
// (sub-pixel smoothing) or touches those edges: such a glyph cannot be
// blended.
bool ReadCoverage(const QImage &whiteOnBlack, int origin, PaintedGlyph &glyph);

// Whether `drawn`, the glyph in `foreground` over `background` (0x00RRGGBB)
// at column `origin`, is what blending its coverage gives.
bool BlendsAsDrawn(const QImage &drawn, const PaintedGlyph &glyph, int origin, QRgb foreground, QRgb background);

} // namespace conversion
