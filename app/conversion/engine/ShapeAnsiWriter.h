#pragma once

// Terminal text of the shape mode: every cell is its symbol in the ink
// colour (SGR 38;2) on the paper colour (SGR 48;2). A colour is only sent
// when it changes and when the cell shows it (a blank shows no ink), and
// each row ends with one reset.

#include "conversion/engine/ShapeTextWriter.h"

namespace conversion {

class ShapeAnsiWriter : public ShapeTextWriter {
public:
    explicit ShapeAnsiWriter(const WriterContext &context);

private:
    void writeRow(const std::vector<ShapeChoice> &cells) override;
};

} // namespace conversion
