#pragma once

#include "conversion/engine/ArtCodes.h"
#include "conversion/engine/ShapeSymbols.h"
#include "conversion/engine/ConversionSettings.h"

#include <platform/Colour.h>
#include <platform/Surface.h>

#include <QString>

#include <cstdint>

namespace conversion {

// What the Image Conversion window (or any other driver) asks one
// conversion to do.
struct ConversionRequest {
    // The source picture, one pixel per character cell.
    const platform::Surface *Picture = nullptr;
    QString OutputPath;
    // The output is written beside OutputPath and moved into place only when
    // complete. False: the caller writes OutputPath as a temporary file of
    // its own already (the command-line tools, which also remove it on an
    // interrupt).
    bool StageOutput = true;
    // An open descriptor (standard output) that the text formats write to
    // instead of OutputPath; left open. -1: write OutputPath.
    int OutputDescriptor = -1;
    platform::Colour BackColor = platform::kBlack;
    platform::Colour CharColor = platform::kBlack;
    // HTML: "-1", "-2" or a CSS size such as "60%"; RTF, BMP, TXT: points.
    QString FontSize;
    // RTF, TXT, BMP, PNG: the size in points. 0: read from FontSize where
    // the conversion starts.
    double FontPoints = 0;
    QString PageCaption;
    bool CssSize = false;
    // "user", "rl", "rll", "rlu", "rn", "bn", "hn"; empty in gray-chars mode.
    conversion::CharMode CharMode = conversion::CharMode::None;
    // "0" for automatic, else a CSS length such as "1px" (HTML only).
    QString LineHeight = QStringLiteral("0");
    bool Italic = false;
    bool Bold = false;
    // Shape mode: the symbols to choose from, and the picture the cells
    // sample (the grid is still Picture's; nullptr samples Picture itself).
    ShapeSymbols Symbols = ShapeSymbols::Ascii;
    const platform::Surface *ShapeSource = nullptr;
    ConversionSettings Settings;
    // The custom text as the user typed it (lines joined by CR LF).
    QString CustomText;
    // Where the previous conversion left the custom-text cursor
    // (ConversionResult::CustomCursor), so that the text runs on.
    std::int64_t CustomCursor = 0;
};

} // namespace conversion
