#pragma once

#include <platform/Colour.h>

class QWidget;

namespace common {

// Paints the control's background in colour (the shared gBackColor); the
// module windows call it on load for their panels and option boxes.
void ApplyBackColor(QWidget *control, platform::Colour colour);

} // namespace common
