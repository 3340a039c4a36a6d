#pragma once

// The text-area style of the animation maker: the settings of its
// TextArea Style frame, which a style file keeps.

#include <platform/Colour.h>

#include <QString>

#include <cstdint>

namespace animation {

struct TextAreaStyle {
    int rows = 30;
    int cols = 60;
    int interval = 200;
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
    platform::Colour foreColor = platform::kBlack;
    platform::Colour backColor = platform::kWhite;

    friend bool operator==(const TextAreaStyle &, const TextAreaStyle &) = default;
};

} // namespace animation
