#pragma once

#include "conversion/engine/ArtCodes.h"
#include "conversion/engine/TerminalPalette.h"

#include <QString>

namespace conversion {

// The user's formatting choices for one conversion; part of the request.
struct ConversionSettings {
    ArtFormat OutputFormat = ArtFormat::Html;
    ArtAlignment Alignment = ArtAlignment::Center;
    QString FontName;
    bool DoubleWidth = true;
    // Darkest first.
    QString GrayChars;
    bool GrayMode = false;
    // HTML and TXT in UTF-8 instead of code page 936 (the command-line
    // tool's --encoding; the window never sets it).
    bool Utf8Text = false;
    // Terminal text: the colour depth of its escapes (the tool's --colors).
    TerminalColors AnsiColors = TerminalColors::TrueColor;
};

} // namespace conversion
