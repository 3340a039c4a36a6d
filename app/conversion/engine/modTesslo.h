#pragma once

// The conversion engine: one picture becomes one character-art file, one
// character cell per pixel, in one pass over its pixels.

#include "conversion/engine/ConversionHost.h"
#include "conversion/engine/ConversionRequest.h"
#include "conversion/engine/ConversionResult.h"
#include "conversion/engine/ConversionSettings.h"

#include <QString>

namespace conversion {

// The settings held for the life of the program.
ConversionSettings &TessloSettings();

// Writes request.OutputPath in TessloSettings().OutputFormat. Failures are
// told to the user through platform::Ui; the result says how it ended.
ConversionResult ConvertPicture(const ConversionRequest &request, ConversionHost &host);

// The characters of the next cell in the custom-text and random modes;
// sets CellTextOk (false after the user was told the text is blank).
QString GetCellChars(const QString &mode, ConversionHost &host);

} // namespace conversion
