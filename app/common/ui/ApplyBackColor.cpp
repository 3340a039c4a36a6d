#include "common/ui/ApplyBackColor.h"

#include <QPalette>
#include <QWidget>

namespace common {

void ApplyBackColor(QWidget *control, platform::Colour colour)
{
    if (!control)
        return;
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour.toQColor());
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

} // namespace common
