/*
 * Holds what every shape text writer shares. open() encodes the mask symbols once with the
 * format's escape, before the base writer opens. WriteSymbolRow writes a row of symbols and its
 * ending into a buffer.
 */
#include "conversion/engine/ShapeTextWriter.h"

#include <cstring>

namespace conversion {

ShapeTextWriter::ShapeTextWriter(const WriterContext &context, EscapeFunction escape)
    : TextArtWriter(context, escape), rows_(context), symbolEscape_(escape)
{}

ShapeTextWriter::~ShapeTextWriter() = default;

bool ShapeTextWriter::open(QFileDevice &scratch)
{
    // Encoded here rather than in the constructor, so the table follows the mask order that rows_
    // settled on.
    symbols_ = EncodedChars(rows_.symbolText(), symbolEscape_);
    return TextArtWriter::open(scratch);
}

void WriteSymbolRow(const std::vector<ShapeChoice> &cells, const EncodedChars &symbols, OutputBuffer &out,
                    const char *rowEnd)
{
    const auto endLength = static_cast<qsizetype>(std::strlen(rowEnd));
    // Reserves the worst case, every symbol at its longest encoding, so the loop needs no bounds
    // checks.
    char *at = out.reserve(static_cast<qsizetype>(cells.size()) * symbols.maxLength() + endLength);
    for (const ShapeChoice &cell : cells)
        at = symbols.put(cell.symbol, at);
    std::memcpy(at, rowEnd, static_cast<std::size_t>(endLength));
    out.commit(at + endLength);
    out.flushIfLarge();
}

} // namespace conversion
