#pragma once

// What the three text formats share: the output file behind one large
// buffer, the gray-level table and the encoded cell characters.

#include "conversion/engine/ArtWriter.h"
#include "conversion/engine/EncodedChars.h"
#include "conversion/engine/GrayLevelTable.h"
#include "conversion/engine/OutputBuffer.h"

#include <QFile>

#include <cstring>
#include <memory>
#include <vector>

namespace conversion {

class TextArtWriter : public ArtWriter {
public:
    TextArtWriter(const WriterContext &context, EscapeFunction escape);
    ~TextArtWriter() override;

    bool open(QFileDevice &scratch) override;
    bool close() override;
    bool failed() const override { return out_.failed(); }
    QString errorString() const override;

protected:
    OutputBuffer &out() { return out_; }
    QFileDevice *scratch() const { return scratch_; }
    const GrayLevelTable &grayTable() const { return *grayTable_; }
    const EncodedChars &cellChars() const { return cellChars_; }
    // The shape mode's symbols in the format's encoding.
    const EncodedChars &symbols() const { return symbols_; }
    // How the format writes a shape symbol: as its other characters, unless
    // it says otherwise.
    virtual EscapeFunction symbolEscape(EscapeFunction textEscape) const { return textEscape; }
    // One row of symbols followed by `rowEnd`.
    void writeSymbolRow(const std::vector<ShapeChoice> &cells, const char *rowEnd);
    // Room for one row of cells plus `extraPerCell` bytes each.
    char *reserveRow(qsizetype extraPerCell);
    // One row of gray-mode cells followed by `rowEnd` (at most 64 bytes).
    void writeGrayRow(const QRgb *line, const char *rowEnd);
    // The bytes of one cell; returns the new end.
    char *putCell(const CellPick &pick, char *at) const
    {
        for (int i = 0; i < pick.count; ++i)
            at = cellChars_.put(pick.index[i], at);
        return at;
    }

private:
    EscapeFunction escape_;
    QFile file_;
    OutputBuffer out_;
    QFileDevice *scratch_ = nullptr;
    QString error_;
    std::unique_ptr<GrayLevelTable> grayTable_;
    EncodedChars cellChars_;
    EncodedChars symbols_;
};

// A literal of known length: one fixed-size copy; returns the new end.
template <std::size_t N>
char *PutLiteral(char *at, const char (&text)[N])
{
    std::memcpy(at, text, N - 1);
    return at + (N - 1);
}

} // namespace conversion
