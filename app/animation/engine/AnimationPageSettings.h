#pragma once

// The look of one animation page as the window's controls give it. Texts
// are kept as typed: the page writer trims and replaces them itself.

#include <platform/Colour.h>

#include <QString>

namespace animation {

struct AnimationPageSettings {
    QString caption;
    QString fontName;
    // A whole number of pixels such as "1" or "12".
    QString fontSize = QStringLiteral("1");
    bool italic = false;
    bool bold = false;
    // "0" for Auto, else a CSS length such as "1px", "10%" or "1pt".
    QString lineHeight = QStringLiteral("0");
    platform::Colour foreColor = platform::kBlack;
    platform::Colour backColor = platform::kWhite;
    platform::Colour pageColor = platform::kBlack;
    // Milliseconds between two frames; empty means 100.
    QString interval = QStringLiteral("200");
    // "center", "left" or "right".
    QString alignment = QStringLiteral("center");
    QString rows = QStringLiteral("30");
    QString cols = QStringLiteral("60");
    // Every character written twice, so that cells come out square.
    bool doubleWidth = true;
    // Resample every picture to the target size of the run.
    bool sameSize = false;
};

} // namespace animation
