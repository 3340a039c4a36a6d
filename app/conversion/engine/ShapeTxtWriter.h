#pragma once

// Plain text of the shape mode: the symbols only, one line per grid row.

#include "conversion/engine/ShapeTextWriter.h"

namespace conversion {

class ShapeTxtWriter : public ShapeTextWriter {
public:
    explicit ShapeTxtWriter(const WriterContext &context);

private:
    void writeRow(const std::vector<ShapeChoice> &cells) override;
};

} // namespace conversion
