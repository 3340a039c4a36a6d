/*
 * Shows a colour on a push button through a style sheet background, with a grey border that is
 * lighter when disabled.
 */
#include "common/ui/Swatch.h"

#include <platform/Colour.h>

#include <QPushButton>

namespace common {

void ShowSwatchColor(QPushButton *swatch, platform::Colour color)
{
    const QColor shown = color.toQColor();
    // name() writes #rrggbb, so any alpha is dropped.
    swatch->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; }"
                                         "QPushButton:disabled { border: 1px solid #c0c0c0; }")
                              .arg(shown.name()));
}

} // namespace common
