#pragma once

#include "conversion/engine/ArtCodes.h"
#include "conversion/engine/ShapeSymbols.h"

#include <platform/Surface.h>

#include <QString>

namespace conversion {

// What the Image Conversion window (or any other driver) asks one
// conversion to do.
struct ConversionRequest {
    // The source picture, one pixel per character cell.
    const platform::Surface *Picture = nullptr;
    QString OutputPath;
    // An open descriptor (standard output) that the text formats write to
    // instead of OutputPath; left open. -1: write OutputPath.
    int OutputDescriptor = -1;
    // Colours are 0x00BBGGRR.
    int BackColor = 0;
    int CharColor = 0;
    // HTML: "-1", "-2" or a CSS size such as "60%"; RTF, BMP, TXT: points.
    QString FontSize;
    QString PageCaption;
    bool CssSize = false;
    // "user", "rl", "rll", "rlu", "rn", "bn", "hn"; empty in gray-chars mode.
    conversion::CharMode CharMode = conversion::CharMode::None;
    // "0" for automatic, else a CSS length such as "1px".
    QString LineHeight = QStringLiteral("0");
    bool Italic = false;
    bool Bold = false;
    // Shape mode: the symbols to choose from, and the picture the cells
    // sample (the grid is still Picture's; nullptr samples Picture itself).
    ShapeSymbols Symbols = ShapeSymbols::Ascii;
    const platform::Surface *ShapeSource = nullptr;
};

} // namespace conversion
