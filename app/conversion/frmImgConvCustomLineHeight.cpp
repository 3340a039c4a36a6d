/*
 * A CustomCssDialog given the caption, prompt and field label for choosing a custom line height;
 * it adds no behaviour.
 */
#include "conversion/frmImgConvCustomLineHeight.h"

namespace conversion {

frmImgConvCustomLineHeight::frmImgConvCustomLineHeight(QWidget *parent)
    : CustomCssDialog(QStringLiteral("Custom Line Height Selection"),
                      QStringLiteral("Please select a custom line height below"), QStringLiteral("Line-Height:"),
                      parent)
{
}

} // namespace conversion
