#include "conversion/engine/ShapeTxtWriter.h"

#include "conversion/engine/Utf8Escapes.h"

namespace conversion {

ShapeTxtWriter::ShapeTxtWriter(const WriterContext &context) : TxtWriter(context), rows_(context) {}

ShapeTxtWriter::~ShapeTxtWriter() = default;

bool ShapeTxtWriter::open(QFileDevice &scratch)
{
    symbols_ = EncodedChars(rows_.symbolText(),
                            settings().Utf8Text ? &Utf8Escapes::appendTxt : &TextEscapes::appendTxt);
    return TxtWriter::open(scratch);
}

void ShapeTxtWriter::writeRow()
{
    const std::vector<ShapeChoice> &cells = rows_.row(pass_++);
    char *at = out().reserve(static_cast<qsizetype>(cells.size()) * symbols_.maxLength() + 8);
    for (const ShapeChoice &cell : cells)
        at = symbols_.put(cell.symbol, at);
    *at++ = '\r';
    *at++ = '\n';
    out().commit(at);
    out().flushIfLarge();
}

} // namespace conversion
