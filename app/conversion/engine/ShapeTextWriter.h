#pragma once

// What the text writers of the shape mode share: the matched rows, the
// symbols encoded once for the format, and the row counter. Both kinds of
// row (gray and colour) go to writeRow, which knows the mode from the rows.

#include "conversion/engine/ShapeRows.h"
#include "conversion/engine/TextArtWriter.h"

#include <cstring>

namespace conversion {

class ShapeTextWriter : public TextArtWriter {
public:
    ShapeTextWriter(const WriterContext &context, EscapeFunction escape);
    ~ShapeTextWriter() override;

    bool open(QFileDevice &scratch) override;
    void grayRow(const QRgb *) override { writeRow(rows_.row(pass_++)); }
    void colorRow(const QRgb *) override { writeRow(rows_.row(pass_++)); }
    void finish(int) override {}

protected:
    virtual void writeRow(const std::vector<ShapeChoice> &cells) = 0;
    const ShapeRows &rows() const { return rows_; }
    const EncodedChars &symbols() const { return symbols_; }

private:
    ShapeRows rows_;
    EscapeFunction symbolEscape_;
    EncodedChars symbols_;
    int pass_ = 0;
};

// A literal of known length: one fixed-size copy; returns the new end.
template <std::size_t N>
char *PutLiteral(char *at, const char (&text)[N])
{
    std::memcpy(at, text, N - 1);
    return at + (N - 1);
}

// The symbols of one row followed by `rowEnd`, into `out`.
void WriteSymbolRow(const std::vector<ShapeChoice> &cells, const EncodedChars &symbols, OutputBuffer &out,
                    const char *rowEnd);

} // namespace conversion
