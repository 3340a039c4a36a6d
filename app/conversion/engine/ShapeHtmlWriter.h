#pragma once

// The HTML page of the shape mode: the page as in the other modes, each row
// a line of spans that give ink and paper colour to runs of cells (in gray
// mode the bare symbols inside the one character colour).

#include "conversion/engine/HtmlWriter.h"
#include "conversion/engine/ShapeRows.h"

namespace conversion {

class ShapeHtmlWriter : public HtmlWriter {
public:
    explicit ShapeHtmlWriter(const WriterContext &context);
    ~ShapeHtmlWriter() override;

    bool open(QFileDevice &scratch) override;
    void grayRow(const QRgb *) override;
    void colorRow(const QRgb *) override;

    // ASCII as in the other modes ("<" and "&" as entities), everything
    // else as a numeric reference, which reads the same in any encoding.
    static void appendSymbol(char16_t ch, QByteArray &out);

private:
    ShapeRows rows_;
    EncodedChars symbols_;
    int pass_ = 0;
};

} // namespace conversion
