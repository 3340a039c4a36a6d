#include "common/ui/frmImgConvCustomSize.h"

namespace common {

frmImgConvCustomSize::frmImgConvCustomSize(QWidget *parent)
    : CustomCssDialog(QStringLiteral("Custom CSS Font Size Selection"),
                      QStringLiteral("Please select a custom CSS font size below"), QStringLiteral("Font-Size:"),
                      parent)
{}

} // namespace common
