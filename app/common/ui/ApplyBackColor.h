#pragma once

class QWidget;

namespace common {

// Paints the control's background in the shared gBackColor; the module
// windows call it on load for their panels and option boxes.
void ApplyBackColor(QWidget *control);

} // namespace common
