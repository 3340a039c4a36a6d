/*
 * Holds the run's context by reference for every writer hook, and orders the gray set for the
 * character colour on the background.
 */
#include "conversion/engine/ArtWriter.h"

#include "common/GrayInk.h"

namespace conversion {

ArtWriter::ArtWriter(const WriterContext &context) : context_(context) {}

ArtWriter::~ArtWriter() = default;

QString ArtWriter::grayChars() const
{
    return common::GrayCharsForInk(settings().GrayChars, request().CharColor, backgroundColor());
}

} // namespace conversion
