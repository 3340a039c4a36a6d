/*
 * A CustomCssDialog given the caption, prompt and field label for choosing a custom CSS font size;
 * nothing more.
 */
#include "conversion/frmImgConvCustomSize.h"

namespace conversion {

frmImgConvCustomSize::frmImgConvCustomSize(QWidget *parent)
    : CustomCssDialog(QStringLiteral("Custom CSS Font Size Selection"),
                      QStringLiteral("Please select a custom CSS font size below"), QStringLiteral("Font-Size:"),
                      parent)
{
}

} // namespace conversion
