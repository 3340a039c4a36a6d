#pragma once

// Terminal text of the shape mode: every cell is its symbol in the ink
// colour (SGR 38;2) on the paper colour (SGR 48;2). A colour is only sent
// when it changes and when the cell shows it (a blank shows no ink), and
// each row ends with one reset.

#include "conversion/engine/ShapeRows.h"
#include "conversion/engine/TextArtWriter.h"

namespace conversion {

class ShapeAnsiWriter : public TextArtWriter {
public:
    explicit ShapeAnsiWriter(const WriterContext &context);
    ~ShapeAnsiWriter() override;

    bool open(QFileDevice &scratch) override;
    void grayRow(const QRgb *) override { writeRow(); }
    void colorRow(const QRgb *) override { writeRow(); }
    void finish(int) override {}

private:
    void writeRow();

    ShapeRows rows_;
    EncodedChars symbols_;
    int pass_ = 0;
};

} // namespace conversion
