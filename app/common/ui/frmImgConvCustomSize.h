#pragma once

#include "common/ui/CustomCssDialog.h"

namespace common {

// Composes the CSS font size of the "CSS - Custom..." size entry.
class frmImgConvCustomSize : public CustomCssDialog {
    Q_OBJECT

public:
    explicit frmImgConvCustomSize(QWidget *parent = nullptr);

    // True unless the dialog was closed with OK.
    bool CancelFS = true;

protected:
    void confirmed() override { CancelFS = false; }
};

} // namespace common
