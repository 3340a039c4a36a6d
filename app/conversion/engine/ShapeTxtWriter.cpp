/*
 * Writes shape art as plain text lines ended by CR LF; the symbols are encoded as UTF-8 or with
 * the plain text escape, as the settings choose.
 */
#include "conversion/engine/ShapeTxtWriter.h"

#include "conversion/engine/Utf8Escapes.h"

namespace conversion {

ShapeTxtWriter::ShapeTxtWriter(const WriterContext &context)
    : ShapeTextWriter(context, context.settings.Utf8Text ? &Utf8Escapes::appendTxt : &TextEscapes::appendTxt)
{}

void ShapeTxtWriter::writeRow(const std::vector<ShapeChoice> &cells)
{
    WriteSymbolRow(cells, symbols(), out(), "\r\n");
}

} // namespace conversion
