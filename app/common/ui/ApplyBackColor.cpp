#include "common/ui/ApplyBackColor.h"

#include "common/SharedSettings.h"

#include <QPalette>
#include <QWidget>

namespace common {

void ApplyBackColor(QWidget *control)
{
    if (!control)
        return;
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, Shared().gBackColor.toQColor());
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

} // namespace common
