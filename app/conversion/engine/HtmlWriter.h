#pragma once

// The HTML page: head, body start, one line per picture row (colour runs as
// font elements, or bare gray characters inside one font element), footer.

#include "conversion/engine/TextArtWriter.h"

namespace conversion {

class HtmlWriter : public TextArtWriter {
public:
    explicit HtmlWriter(const WriterContext &context);

    void writeHead() override;
    void grayPrelude() override;
    void grayRow(const QRgb *line) override;
    void colorRow(const QRgb *line) override;
    // Shapes: each row a line of spans that give ink and paper colour to
    // runs of cells (in gray mode the bare symbols inside the one colour).
    void shapeRow(const std::vector<ShapeChoice> &cells) override;
    void finish(int rowsDone) override;

    // ASCII as in the other modes ("<" and "&" as entities), everything
    // else as a numeric reference, which reads the same in any encoding.
    static void appendSymbol(char16_t ch, QByteArray &out);

protected:
    EscapeFunction symbolEscape(EscapeFunction) const override { return &appendSymbol; }

private:
    QString headText() const;
    QString bodyStart() const;
    QString footer() const;
    // The font element's faces: the chosen font, and for shapes the fonts
    // that hold every symbol after it.
    QString fontFaces() const;

    // The colour of the open run, carried from row to row (0x00RRGGBB).
    QRgb current_;
};

} // namespace conversion
