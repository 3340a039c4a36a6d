#pragma once

// Terminal text: each picture row becomes one line of UTF-8 characters in
// 24-bit colour escapes (SGR 38;2 for the characters, 48;2 for the page
// background), adjacent cells of one colour in a row sharing one escape, and one
// reset at each row end so that a line cut short never leaves the terminal
// coloured.

#include "conversion/engine/TextArtWriter.h"

#include <QByteArray>

namespace conversion {

class AnsiWriter : public TextArtWriter {
public:
    explicit AnsiWriter(const WriterContext &context);

    bool open(QFileDevice &scratch) override;
    void grayRow(const QRgb *line) override;
    void colorRow(const QRgb *line) override;
    // Colours are sent only when they change; a cell without ink needs no
    // ink colour, one all ink no paper colour.
    void shapeRow(const std::vector<ShapeChoice> &cells) override;
    void finish(int) override {}

private:
    // "ESC[48;2;R;G;B;38;2;" with the page background, what every row starts with.
    QByteArray rowStart_;
};

} // namespace conversion
