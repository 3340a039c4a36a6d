#pragma once

// Plain text of the shape mode: the symbols only, one line per grid row.

#include "conversion/engine/ShapeRows.h"
#include "conversion/engine/TxtWriter.h"

namespace conversion {

class ShapeTxtWriter : public TxtWriter {
public:
    explicit ShapeTxtWriter(const WriterContext &context);
    ~ShapeTxtWriter() override;

    bool open(QFileDevice &scratch) override;
    void grayRow(const QRgb *) override { writeRow(); }
    void colorRow(const QRgb *) override { writeRow(); }

private:
    void writeRow();

    ShapeRows rows_;
    EncodedChars symbols_;
    int pass_ = 0;
};

} // namespace conversion
