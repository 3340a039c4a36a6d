#pragma once

// The colour depth of terminal text when --colors is not given.

#include "conversion/engine/TerminalPalette.h"

namespace convert {

// What the environment says of the terminal: a non-empty NO_COLOR or
// TERM=dumb: none; COLORTERM=truecolor or 24bit: true colour; a TERM
// naming 256 colours: 256; any other terminal: the 16 basic colours.
conversion::TerminalColors DetectTerminalColors();

} // namespace convert
