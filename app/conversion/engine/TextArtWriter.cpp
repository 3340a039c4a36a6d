/*
 * Shared output path of the text formats. open() must run first: it picks the UTF-8 escape when
 * asked, encodes the symbols and either the gray table or the cell characters, opens the file and
 * attaches the buffer. The row writers reserve room in the buffer, write encoded bytes, commit
 * them and flush once the buffer is large. close() flushes and keeps the file's error text.
 */
#include "conversion/engine/TextArtWriter.h"

#include "conversion/engine/ShapeRows.h"
#include "conversion/engine/Utf8Escapes.h"

#include <algorithm>

namespace conversion {

TextArtWriter::TextArtWriter(const WriterContext &context, EscapeFunction escape) : ArtWriter(context), escape_(escape)
{}

TextArtWriter::~TextArtWriter() = default;

bool TextArtWriter::open(QFileDevice &scratch)
{
    scratch_ = &scratch;
    // Only the formats that have a UTF-8 form (HTML, TXT) switch.
    const bool utf8 = settings().Utf8Text && Utf8Escapes::variantOf(escape_) != escape_;
    if (utf8)
        escape_ = Utf8Escapes::variantOf(escape_);
    // The custom text is loaded by now, so its characters can be encoded.
    if (context().shapes)
        symbols_ = EncodedChars(context().shapes->symbolText(), symbolEscape(escape_));
    // In gray mode only the table is built; otherwise only the cell characters.
    if (settings().GrayMode)
        grayTable_ = std::make_unique<GrayLevelTable>(context().tesslo, grayChars(), settings().DoubleWidth, escape_);
    else
        cellChars_ = EncodedChars(context().cells.chars(), escape_);
    if (request().OutputDescriptor >= 0) {
        // A given descriptor is opened without taking it over, so closing leaves it open for its
        // owner.
        if (!file_.open(request().OutputDescriptor, QIODevice::WriteOnly | QIODevice::Unbuffered,
                        QFileDevice::DontCloseHandle))
            return false;
    } else {
        file_.setFileName(request().OutputPath);
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            return false;
    }
    out_.attach(&file_);
    out_.setUtf8(utf8);
    return true;
}

char *TextArtWriter::reserveRow(qsizetype extraPerCell)
{
    // Per cell: the longest gray entry, or twice the longest encoded cell character. The 64 extra
    // bytes hold the row end.
    const qsizetype perCell = (grayTable_ ? grayTable_->maxLength() : 2 * cellChars_.maxLength()) + extraPerCell;
    return out_.reserve(static_cast<qsizetype>(context().width) * perCell + 64);
}

void TextArtWriter::writeGrayRow(const QRgb *line, const char *rowEnd)
{
    const GrayLevelTable &table = grayTable();
    char *at = reserveRow(0);
    for (const QRgb *end = line + context().width; line < end; ++line)
        at = table.put(GrayLevelTable::grayOf(*line), at);
    // The row end is copied into the 64 spare bytes that reserveRow adds.
    while (*rowEnd)
        *at++ = *rowEnd++;
    out_.commit(at);
    out_.flushIfLarge();
}

void TextArtWriter::writeSymbolRow(const std::vector<ShapeChoice> &cells, const char *rowEnd)
{
    // Symbol rows reserve exactly: each symbol at its longest, plus the row end's length.
    const auto endLength = static_cast<qsizetype>(std::strlen(rowEnd));
    char *at = out_.reserve(static_cast<qsizetype>(cells.size()) * symbols_.maxLength() + endLength);
    for (const ShapeChoice &cell : cells)
        at = symbols_.put(cell.symbol, at);
    std::memcpy(at, rowEnd, static_cast<std::size_t>(endLength));
    out_.commit(at + endLength);
    out_.flushIfLarge();
}

bool TextArtWriter::close()
{
    if (!file_.isOpen())
        return false;
    out_.flush();
    // A failed earlier buffer write fails the close even if the last flush succeeds.
    bool ok = !out_.failed() && file_.flush();
    // close() forgets the error; its text is what the user needs.
    if (file_.error() != QFileDevice::NoError)
        error_ = file_.errorString();
    file_.close();
    ok = ok && file_.error() == QFileDevice::NoError;
    return ok;
}

// Prefers the text saved before closing; otherwise whatever the file reports now.
QString TextArtWriter::errorString() const { return error_.isEmpty() ? file_.errorString() : error_; }

} // namespace conversion
