/*
 * Gives the shared custom CSS dialog its translated caption, frame caption and result label for
 * font size. All behaviour lives in the base class.
 */
#include "common/ui/frmImgConvCustomSize.h"

#include <QCoreApplication>

namespace common {

frmImgConvCustomSize::frmImgConvCustomSize(QWidget *parent)
    : CustomCssDialog(QCoreApplication::translate("frmImgConvCustomSize", "Custom CSS Font Size Selection"),
                      QCoreApplication::translate("frmImgConvCustomSize", "Please select a custom CSS font size below"),
                      QCoreApplication::translate("frmImgConvCustomSize", "Font-Size:"), parent)
{}

} // namespace common
