#pragma once

// An icon drawn in code, at the plain pixel density and at twice it, so it
// stays sharp on a screen of higher density. `draw` paints in the icon's
// own coordinates (0..size) whatever the density.

#include <QIcon>
#include <QSize>

#include <functional>

class QPainter;

namespace common {

QIcon DrawnIcon(QSize size, const std::function<void(QPainter &)> &draw);

} // namespace common
