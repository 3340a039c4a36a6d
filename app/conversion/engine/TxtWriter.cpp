/*
 * Plain text: gray and symbol rows end in CR LF, and colour rows only take their cells from the
 * source.
 */
#include "conversion/engine/TxtWriter.h"

namespace conversion {

TxtWriter::TxtWriter(const WriterContext &context) : TextArtWriter(context, &TextEscapes::appendTxt) {}

void TxtWriter::grayRow(const QRgb *line) { writeGrayRow(line, "\r\n"); }

void TxtWriter::colorRow(const QRgb *)
{
    CellTextSource &cells = context().cells;
    CellPick pick;
    for (int x = 0; x < context().width; ++x)
        cells.next(pick);
}

} // namespace conversion
