#include "common/ui/ApplyBackColor.h"

#include <QCheckBox>
#include <QPalette>
#include <QRadioButton>
#include <QWidget>

namespace common {

void ApplyBackColor(QWidget *control, platform::Colour colour)
{
    if (!control)
        return;
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour.toQColor());
    control->setPalette(palette);
    // A check box or option button is drawn over the panel or frame it sits
    // on; filled, it would sit in a box of the button colour.
    const bool option = qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control);
    control->setAutoFillBackground(!option);
}

} // namespace common
