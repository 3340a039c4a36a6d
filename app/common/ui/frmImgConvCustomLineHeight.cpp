#include "common/ui/frmImgConvCustomLineHeight.h"

namespace common {

frmImgConvCustomLineHeight::frmImgConvCustomLineHeight(QWidget *parent)
    : CustomCssDialog(QStringLiteral("Custom Line Height Selection"),
                      QStringLiteral("Please select a custom line height below"), QStringLiteral("Line-Height:"),
                      parent)
{}

} // namespace common
