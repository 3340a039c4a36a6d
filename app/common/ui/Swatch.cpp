#include "common/ui/Swatch.h"

#include <platform/Colour.h>

#include <QPushButton>

namespace common {

void ShowSwatchColor(QPushButton *swatch, int color)
{
    const QColor shown = platform::Colour::fromBgr(color).toQColor();
    swatch->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; }"
                                         "QPushButton:disabled { border: 1px solid #c0c0c0; }")
                              .arg(shown.name()));
}

} // namespace common
