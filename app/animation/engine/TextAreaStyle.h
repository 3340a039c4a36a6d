#pragma once

// The text-area style of the animation maker: the settings of its
// TextArea Style frame, which a style file keeps.

#include "animation/engine/AnimationDefaults.h"

#include <platform/Colour.h>

#include <QString>

#include <cstdint>

namespace animation {

struct TextAreaStyle {
    int rows = AnimationDefaults::kRows;
    int cols = AnimationDefaults::kCols;
    int interval = AnimationDefaults::kInterval;
    QString fontName;
    QString fontSize = QStringLiteral("1");
    bool italic = false;
    bool bold = false;
    // The line-height list's entry ("Auto", "1px", ..., "Custom...") and
    // the custom line-height dialog's memory.
    QString lineHeight = QStringLiteral("Auto");
    std::int16_t customLineHeightNumber = 1;
    QString customLineHeightUnit = QStringLiteral("pt");
    // The mode list's entry and the Custom mode's characters.
    QString charMode = QStringLiteral("Common");
    QString customChars;
    platform::Colour foreColor = AnimationDefaults::kForeColor;
    platform::Colour backColor = AnimationDefaults::kBackColor;
    // Every frame of an animated GIF becomes a frame of the page; off, its
    // first frame only.
    bool everyGifFrame = false;

    friend bool operator==(const TextAreaStyle &, const TextAreaStyle &) = default;
};

} // namespace animation
