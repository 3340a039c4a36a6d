#pragma once

// The end of a coloured RTF document: its body, written to the scratch file
// while the colour table grew in the output, copied behind the table.

#include "conversion/engine/OutputBuffer.h"

#include <QFileDevice>

namespace conversion {

// Sends what `body` holds to `scratch`, then appends the whole scratch file
// to `out`; false when the scratch file failed on the way.
bool CopyScratchBehind(OutputBuffer &body, QFileDevice &scratch, OutputBuffer &out);

} // namespace conversion
