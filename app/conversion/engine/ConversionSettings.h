#pragma once

#include "conversion/engine/ArtCodes.h"

#include <QString>

#include <cstdint>

namespace conversion {

// Settings that live for the whole program. The window sets the first
// seven; the engine owns the rest.
struct ConversionSettings {
    ArtFormat OutputFormat = ArtFormat::Html;
    // "center", "left" or "right".
    QString Alignment = QStringLiteral("center");
    QString FontName;
    bool DoubleWidth = true;
    // Darkest first.
    QString GrayChars;
    bool GrayMode = false;
    bool StopRequested = false;
    // HTML and TXT in UTF-8 instead of code page 936 (the command-line
    // tool's --encoding; the window never sets it).
    bool Utf8Text = false;

    // The custom text as loaded for the current conversion.
    QString CustomText;
    // 1-based position of the last custom-text character used, kept from
    // one conversion to the next. Wide enough for any text length.
    std::int64_t CustomCursor = 0;
    bool CustomTextFresh = true;
    bool PairHalfWidth = false;
    bool CellTextOk = true;
};

} // namespace conversion
