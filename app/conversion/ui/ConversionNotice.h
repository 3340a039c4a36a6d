#pragma once

// What the user is told about a conversion: the engine reports, the window
// (or any driver with a Ui) shows.

#include "conversion/engine/ConversionResult.h"

#include <platform/Ui.h>

class QWidget;

namespace conversion {

// The message of a notice; nothing for Notice::None.
void ShowConversionNotice(platform::Ui &ui, QWidget *parent, ConversionResult::Notice notice);

// The Stop button was pressed during a run: true when the user confirms.
bool AskToStopConverting(platform::Ui &ui, QWidget *parent);

} // namespace conversion
