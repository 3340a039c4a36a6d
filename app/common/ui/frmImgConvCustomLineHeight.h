#pragma once

#include "common/ui/CustomCssDialog.h"

namespace common {

// Composes the CSS line height of the "CSS - Custom..." line-height entry.
class frmImgConvCustomLineHeight : public CustomCssDialog {
    Q_OBJECT

public:
    explicit frmImgConvCustomLineHeight(QWidget *parent = nullptr);

    // True unless the dialog was closed with OK.
    bool CancelFLH = true;

protected:
    void confirmed() override { CancelFLH = false; }
};

} // namespace common
