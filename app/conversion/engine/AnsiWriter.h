#pragma once

// Terminal text: each picture row becomes one line of UTF-8 characters in
// 24-bit colour escapes (SGR 38;2 for the characters, 48;2 for the page
// background), adjacent cells of one colour in a row sharing one escape, and one
// reset at each row end so that a line cut short never leaves the terminal
// coloured. At a reduced depth the colours are the nearest entries of the
// 256-colour palette (38;5) or of the basic colours (30-37, 90-97), and with
// no colours the rows are the characters alone.

#include "conversion/engine/TextArtWriter.h"

#include "conversion/engine/TerminalPalette.h"

#include <QByteArray>

#include <array>
#include <vector>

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
    // A palette entry's SGR parameters, such as "38;5;208" or "91".
    struct Sgr {
        std::array<char, 12> bytes{};
        int size = 0;
        char *put(char *at) const;
    };
    void paletteColorRow(const QRgb *line);
    void paletteShapeRow(const std::vector<ShapeChoice> &cells);
    // The custom text's characters alone, the row ended by a line break.
    void plainRow();

    // "ESC[48;2;R;G;B;38;2;" with the page background, what every row
    // starts with ("ESC[<paper>;" at a reduced depth).
    QByteArray rowStart_;
    const TerminalPalette *palette_ = nullptr;
    bool plain_ = false;
    std::vector<Sgr> ink_;
    std::vector<Sgr> paper_;
    // The character colour's entry, for gray rows.
    int charEntry_ = 0;
};

} // namespace conversion
