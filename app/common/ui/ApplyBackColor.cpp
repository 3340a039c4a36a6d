#include "common/ui/ApplyBackColor.h"

#include "common/SharedSettings.h"

#include <QCheckBox>
#include <QPalette>
#include <QRadioButton>
#include <QWidget>

namespace common {

void ApplyBackColor(QWidget *control)
{
    if (!control)
        return;
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, Shared().gBackColor.toQColor());
    // A check box or option button fills its background with the button
    // colour: it would sit in a grey box on the panel.
    if (qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control))
        palette.setColor(QPalette::Button, Shared().gBackColor.toQColor());
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

} // namespace common
