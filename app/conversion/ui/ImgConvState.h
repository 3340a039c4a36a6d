#pragma once

// What the Image Conversion window keeps besides its controls; none of it
// is saved between runs.

#include <platform/Colour.h>

#include <QString>

namespace conversion {

struct ImgConvState {
    platform::Colour BackColor = platform::kBlack;
    platform::Colour CharColor = platform::kWhite;
    // The user chose CharColor; else it follows the background.
    bool CharColorChosen = false;
    QString FontSize;
    bool CssSize = false;
    QString CharMode = QStringLiteral("user");
    bool GrayMode = false;
    QString LineHeight = QStringLiteral("0");
    bool AutoBrowse = true;
    // The line-height entry to select again when the style returns to HTML.
    int SavedLineHeightIndex = 0;
    // The current valid gray set, and the one an invalid edit brings back.
    QString GraySet;
    QString DefaultGraySet;
};

} // namespace conversion
