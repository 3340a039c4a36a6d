#pragma once

// How a line-height list entry becomes the CSS line height a page gets and
// the tooltip the list shows. The conversion and animation windows list
// their entries differently but follow the one rule.

#include <QString>

namespace common {

enum class LineHeightKind {
    Auto,     // "0": the browser's own line height
    OnePixel, // "1px"
    Preset,   // a CSS length the list names
    Custom,   // a CSS length from the custom dialog
};

// "0" for Auto, "1px" for OnePixel, else value.
QString LineHeightCss(LineHeightKind kind, const QString &value = QString());
// "Font Line Height:[...]" for the list entry that gave css.
QString LineHeightTooltip(LineHeightKind kind, const QString &css);

} // namespace common
