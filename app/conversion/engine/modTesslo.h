#pragma once

// The conversion engine: one picture becomes one character-art file, one
// character cell per pixel, in one pass over its pixels.

#include "common/RunHost.h"
#include "conversion/engine/CellTextState.h"
#include "conversion/engine/ConversionRequest.h"
#include "conversion/engine/ConversionResult.h"

#include <QString>

namespace conversion {

// Writes request.OutputPath in request.Settings.OutputFormat. Tells no one:
// the result says how it ended and what the user is to be told.
ConversionResult ConvertPicture(const ConversionRequest &request, common::RunHost &host);

// The characters of the next cell in the custom-text and random modes, for
// a caller that keeps `state` from one call to the next; customText is the
// text as typed. Leaves state.CellTextOk false when the text is blank.
QString GetCellChars(const QString &mode, const QString &customText, bool doubleWidth, CellTextState &state);

} // namespace conversion
