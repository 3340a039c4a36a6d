#pragma once

// A colour swatch: a flat push button that shows a colour (0x00BBGGRR).

class QPushButton;

namespace common {

void ShowSwatchColor(QPushButton *swatch, int color);

} // namespace common
