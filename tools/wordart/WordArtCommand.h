#pragma once

#include "WordArtOptions.h"

namespace wordart::tool {

// Composes the words and prints or writes the art. Returns the exit code;
// a failure is reported in one line on standard error.
int RunWordArt(const WordArtOptions &options);

} // namespace wordart::tool
