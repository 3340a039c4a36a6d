/*
 * Gives the shared custom CSS dialog its translated caption, frame caption and result label for
 * line height. All behaviour lives in the base class.
 */
#include "common/ui/frmImgConvCustomLineHeight.h"

#include <QCoreApplication>

namespace common {

frmImgConvCustomLineHeight::frmImgConvCustomLineHeight(QWidget *parent)
    : CustomCssDialog(
          QCoreApplication::translate("frmImgConvCustomLineHeight", "Custom Line Height Selection"),
          QCoreApplication::translate("frmImgConvCustomLineHeight", "Please select a custom line height below"),
          QCoreApplication::translate("frmImgConvCustomLineHeight", "Line-Height:"), parent)
{}

} // namespace common
