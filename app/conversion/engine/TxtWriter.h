#pragma once

// Plain text: one line of gray characters per picture row, nothing else.

#include "conversion/engine/TextArtWriter.h"

namespace conversion {

class TxtWriter : public TextArtWriter {
public:
    explicit TxtWriter(const WriterContext &context);

    void grayRow(const QRgb *line) override;
    // Nothing is written, but the cells are still taken, so the custom-text
    // cursor moves as in every other format.
    void colorRow(const QRgb *line) override;
    void shapeRow(const std::vector<ShapeChoice> &cells) override { writeSymbolRow(cells, "\r\n"); }
    void finish(int) override {}
    bool grayOnly() const override { return true; }

protected:
    // Plain text has no colours: readers mostly show it dark on light.
    platform::Colour backgroundColor() const override { return platform::kWhite; }
};

} // namespace conversion
