#pragma once

// The rasterizer as first described: every prefix of the text drawn alone
// and its whole rectangle read back. Kept here only to check the engine
// against; its work grows with the square of the text length. Cells of a
// prefix that reach past the whole text's rectangle are left out.

#include "wordart/engine/WZGrid.h"

#include <QString>

namespace platform {
class Surface;
}

namespace wordart::testing {

void LiteralWordArtGrid(platform::Surface &surface, const QString &text, WZGrid &grid);

} // namespace wordart::testing
