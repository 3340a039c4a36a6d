#pragma once

// The PNG branch: the text rows are drawn as for BMP and each goes through
// the compressor as soon as it is drawn, from the picture's top row down,
// so memory holds one text row whatever the picture's size. The picture is
// the BMP's: the custom text runs through the rows from the bottom up as
// it does there.

#include "conversion/engine/DrawnArtWriter.h"
#include "conversion/engine/PngRowFile.h"

#include <vector>

namespace conversion {

class PngWriter : public DrawnArtWriter {
public:
    explicit PngWriter(const WriterContext &context);
    ~PngWriter() override;

    bool open(QFileDevice &scratch) override;
    void colorRow(const QRgb *line) override;
    void finish(int rowsDone) override;
    bool close() override;
    bool failed() const override { return file_.failed(); }
    QString errorString() const override { return sizeError().isEmpty() ? file_.errorString() : sizeError(); }

protected:
    void writeTextRow(const QByteArray &bottomUpLines) override;

private:
    // Where the custom text stands at the start of each row as the BMP
    // takes them (bottom row first), and after the last.
    void learnRowStarts();

    PngRowFile file_;
    // Where each line of a text row starts, from the top.
    std::vector<const std::uint8_t *> lines_;
    std::vector<std::int64_t> rowStarts_;
    std::int64_t endCursor_ = 0;
    int rowsDrawn_ = 0;
};

} // namespace conversion
