#pragma once

// The look of one animation page as the window's controls give it. Texts
// are kept as typed: the page writer trims and replaces them itself.

#include "animation/engine/AnimationDefaults.h"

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
    platform::Colour foreColor = AnimationDefaults::kForeColor;
    platform::Colour backColor = AnimationDefaults::kBackColor;
    platform::Colour pageColor = AnimationDefaults::kPageColor;
    // Milliseconds between two frames; empty means 100.
    QString interval = QString::number(AnimationDefaults::kInterval);
    // "center", "left" or "right".
    QString alignment = QStringLiteral("center");
    QString rows = QString::number(AnimationDefaults::kRows);
    QString cols = QString::number(AnimationDefaults::kCols);
    // Every character written twice, so that cells come out square.
    bool doubleWidth = true;
    // Resample every picture to the target size of the run.
    bool sameSize = false;
};

} // namespace animation
