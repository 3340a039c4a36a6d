#pragma once

// The gray set box of the Image Conversion window: every edit is checked
// and sorted by ink at once, an invalid set brings the default back, and
// the box shows the sorted set when it loses the focus.

#include "common/GrayCharSorter.h"
#include "conversion/ui/ImgConvControls.h"
#include "conversion/ui/ImgConvState.h"

#include <platform/Ui.h>

class QWidget;

namespace conversion {

class GrayCharBox {
public:
    GrayCharBox(ImgConvControls &c, ImgConvState &state, QWidget &window, platform::Ui &ui);

    // The text sorted by ink, or the default set after telling the user
    // why the text cannot be a gray set.
    QString ReSortGrayChars(const QString &text);
    // Sorts the default set and makes it the current and default set.
    void InitGrayChars();

    // The box's change handler.
    void edited();
    // The box lost the focus.
    void left();

private:
    QString refuse(const QString &message, const QString &title);
    void setSet(const QString &set);

    ImgConvControls &c_;
    ImgConvState &state_;
    QWidget &window_;
    platform::Ui &ui_;
    common::GrayCharSorter sorter_;
};

} // namespace conversion
