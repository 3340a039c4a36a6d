#pragma once

// A colour swatch: a flat push button that shows a colour.

#include <platform/Colour.h>

class QPushButton;

namespace common {

void ShowSwatchColor(QPushButton *swatch, platform::Colour color);

} // namespace common
