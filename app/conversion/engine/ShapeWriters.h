#pragma once

// The writer of the shape mode for each output format.

#include "conversion/engine/ArtWriter.h"

#include <memory>

namespace conversion {

std::unique_ptr<ArtWriter> MakeShapeWriter(const WriterContext &context);

} // namespace conversion
