#include "conversion/engine/ArtWriter.h"

namespace conversion {

ArtWriter::ArtWriter(const WriterContext &context) : context_(context) {}

ArtWriter::~ArtWriter() = default;

} // namespace conversion
