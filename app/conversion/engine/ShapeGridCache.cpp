#include "conversion/engine/ShapeGridCache.h"

#include "conversion/engine/ShapeRows.h"
#include "conversion/engine/ShapeSampler.h"

#include <cstring>

namespace conversion {

const QImage &ShapeGridCache::samples(const QImage &source, int columns, int rows)
{
    if (!samples_.isNull() && source.cacheKey() == sourceKey_ && columns == columns_ && rows == rows_)
        return samples_;
    constexpr int kW = ShapeCell::kColumns;
    constexpr int kH = ShapeCell::kRows;
    QImage made(columns * kW, rows * kH, QImage::Format_RGB32);
    const QImage rgb =
        source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    ShapeSampler sampler(rgb, columns, rows);
    for (int row = 0; row < rows; ++row) {
        sampler.sampleRow(row);
        for (int x = 0; x < columns; ++x) {
            const QRgb *cell = sampler.cell(x);
            for (int y = 0; y < kH; ++y)
                std::memcpy(made.scanLine(row * kH + y) + static_cast<qsizetype>(x) * kW * sizeof(QRgb),
                            cell + y * kW, kW * sizeof(QRgb));
        }
    }
    samples_ = std::move(made);
    cells_.clear();
    sourceKey_ = source.cacheKey();
    columns_ = columns;
    rows_ = rows;
    return samples_;
}

ShapeGridCache::Matching ShapeGridCache::matchingOf(const ConversionRequest &request)
{
    Matching matching;
    matching.symbols = request.Symbols;
    if (request.Symbols == ShapeSymbols::Ascii || request.Symbols == ShapeSymbols::All) {
        matching.font = request.Settings.FontName;
        matching.bold = request.Bold;
        matching.italic = request.Italic;
    }
    matching.fixed = request.Settings.GrayMode;
    if (matching.fixed) {
        matching.ink = RgbOf(request.CharColor);
        matching.paper = RgbOf(request.BackColor);
    }
    return matching;
}

const std::vector<ShapeChoice> *ShapeGridCache::cells(const Matching &matching) const
{
    return !cells_.empty() && matching == matching_ ? &cells_ : nullptr;
}

void ShapeGridCache::keepCells(const Matching &matching, std::vector<ShapeChoice> cells)
{
    matching_ = matching;
    cells_ = std::move(cells);
}

} // namespace conversion
