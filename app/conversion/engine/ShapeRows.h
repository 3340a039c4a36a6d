#pragma once

// The cells of the shape mode, one row at a time: the grid's samples, the
// symbol masks and the matcher, all set up once per run.

#include "conversion/engine/ArtWriter.h"
#include "conversion/engine/ShapeMatcher.h"
#include "conversion/engine/ShapeSampler.h"

#include <platform/Colour.h>

#include <QFont>
#include <QString>

#include <memory>
#include <vector>

namespace conversion {

class ShapeRows {
public:
    explicit ShapeRows(const WriterContext &context);
    ~ShapeRows();

    // Cells per row: a picture pixel is two cells with DoubleWidth on.
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // The matched cells of grid row `row`; valid until the next call.
    const std::vector<ShapeChoice> &row(int row);
    const SymbolMask &mask(const ShapeChoice &cell) const { return matcher_->masks()[cell.symbol]; }
    const std::vector<SymbolMask> &masks() const { return matcher_->masks(); }
    // The symbols in mask order, for encoding them once.
    QString symbolText() const;
    // Fixed ink and paper colours (gray mode).
    bool fixedColors() const { return fixed_; }

    // The art's font as the masks use it: the output font, bold and italic.
    static QFont artFont(const WriterContext &context);

private:
    int columns_;
    int rows_;
    bool fixed_;
    std::unique_ptr<ShapeSampler> sampler_;
    std::unique_ptr<ShapeMatcher> matcher_;
    std::vector<ShapeChoice> cells_;
};

// 0x00BBGGRR as 0x00RRGGBB.
inline QRgb RgbOf(platform::Colour colour) { return qRgb(colour.r, colour.g, colour.b); }

} // namespace conversion
