/*
 * Writes plain text art: each gray row becomes one character per pixel from the gray table, ended
 * by CR LF.
 */
#include "conversion/TxtWriter.h"

namespace conversion {

TxtWriter::TxtWriter(const WriterContext &context) : TextArtWriter(context, &TextEscapes::appendTxt) {}

void TxtWriter::grayRow(const QRgb *line)
{
    const GrayLevelTable &table = grayTable();
    char *at = reserveRow(0);
    for (const QRgb *end = line + context().width; line < end; ++line)
        at = table.put(GrayLevelTable::grayOf(*line), at);
    *at++ = '\r';
    *at++ = '\n';
    out().commit(at);
    out().flushIfLarge();
}

// Colour rows write nothing here. They still advance the cell source once per pixel, as
// AnsiWriter's coloured rows do.
void TxtWriter::colorRow(const QRgb *)
{
    CellTextSource &cells = context().cells;
    CellPick pick;
    for (int x = 0; x < context().width; ++x)
        cells.next(pick);
}

} // namespace conversion
