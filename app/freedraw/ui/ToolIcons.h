#pragma once

#include <QIcon>

namespace freedraw {

// Pictures of the two tool buttons, drawn rather than shipped.
QIcon PencilIcon();
QIcon EraserIcon();

} // namespace freedraw
