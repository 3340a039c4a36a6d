#pragma once

// The path boxes of the Image Conversion window: what their changes enable,
// the output path and page caption filled from the input path, and the
// save dialog of the output path.

#include "conversion/ui/ImgConvControls.h"

#include <platform/Ui.h>

#include <QString>

namespace conversion {

class ImgConvPaths {
public:
    ImgConvPaths(ImgConvControls &c, QWidget &window, platform::Ui &ui);

    // The output path that belongs to input in style: the input path
    // without its extension, "_m" for BMP, and the style's extension.
    static QString OutputPathFor(const QString &input, const QString &style);

    QString input() const;
    QString output() const;

    // Fills the output path when Chk(1) is checked.
    void fillOutputPath();
    // Chk(2): lock the caption box and fill it from the input path, or
    // unlock it.
    void fillCaption();
    // After a picture was chosen (or not): caption, then output path.
    void afterPictureChoice();

    void inputChanged();
    void outputChanged();

    // cmdSave: the save dialog on the current output path.
    void chooseOutput();

private:
    QString style() const;

    ImgConvControls &c_;
    QWidget &window_;
    platform::Ui &ui_;
};

} // namespace conversion
