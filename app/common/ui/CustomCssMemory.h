#pragma once

// The Image Conversion window's memories of the custom size and line-height
// dialogs: each "CSS - Custom..." choice opens its dialog on the last
// values, and OK makes the dialog's result the new last value.

#include "common/ui/CustomCssValue.h"

class QWidget;

namespace common {

class CustomCssDialog;

class CustomCssMemory {
public:
    CustomCssValue LastCustomSize{QStringLiteral("60%"), 60, QStringLiteral("%")};
    CustomCssValue LastCustomLineHeight{QStringLiteral("1pt"), 1, QStringLiteral("pt")};

    // Shows the dialog modally; returns the custom value to use.
    QString askSize(QWidget *parent);
    QString askLineHeight(QWidget *parent);

private:
    static void preset(CustomCssDialog &dialog, const CustomCssValue &last);
    static CustomCssValue result(const CustomCssDialog &dialog);
};

} // namespace common
