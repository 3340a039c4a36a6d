/*
 * Runs the two custom CSS dialogs on the values remembered from their last OK. Each ask presets
 * its dialog from the stored value and shows it modally. It stores the dialog's number, unit and
 * composed text only when the dialog cleared its cancel flag.
 */
#include "common/ui/CustomCssMemory.h"

#include "common/ui/frmImgConvCustomLineHeight.h"
#include "common/ui/frmImgConvCustomSize.h"

namespace common {

void CustomCssMemory::preset(CustomCssDialog &dialog, const CustomCssValue &last)
{
    dialog.preset(last.FSNum, last.SType);
}

CustomCssValue CustomCssMemory::result(const CustomCssDialog &dialog)
{
    return {dialog.FSize, dialog.FSNum, dialog.SType};
}

QString CustomCssMemory::askSize(QWidget *parent)
{
    frmImgConvCustomSize dialog(parent);
    preset(dialog, LastCustomSize);
    dialog.exec();
    // Cancel or closing the window leaves the flag true, so the remembered value is returned
    // unchanged.
    if (!dialog.CancelFS)
        LastCustomSize = result(dialog);
    return LastCustomSize.FSize;
}

QString CustomCssMemory::askLineHeight(QWidget *parent)
{
    frmImgConvCustomLineHeight dialog(parent);
    preset(dialog, LastCustomLineHeight);
    dialog.exec();
    if (!dialog.CancelFLH)
        LastCustomLineHeight = result(dialog);
    return LastCustomLineHeight.FSize;
}

} // namespace common
