#pragma once

// The shape grid of a picture, kept from one preview to the next: its
// samples, which most option changes keep (symbols, colours, font, format),
// and its matched cells, which the options of the art's look keep (format,
// font size, page colour). Resampling a large picture and matching every
// cell are the dearest steps of a shape preview. The last two grids are
// kept, so that switching double width on and off finds both.

#include "conversion/engine/ConversionRequest.h"
#include "conversion/engine/ShapeMatcher.h"
#include "conversion/engine/SymbolMasks.h"

#include <QImage>

#include <vector>

namespace conversion {

class ShapeGridCache {
public:
    // Grids beyond this many samples (32 MB) are sampled on the way rather
    // than kept.
    static constexpr qint64 kMaxSamples = qint64{1} << 23;
    static bool keeps(int columns, int rows) { return qint64{columns} * rows * ShapeCell::kSamples <= kMaxSamples; }

    // `source` (Format_RGB32) resampled to `columns` x `rows` cells, laid
    // out as a picture of their samples: columns x 8 by rows x 16 pixels.
    // Made again only when neither kept grid is of this source and size.
    const QImage &samples(const QImage &source, int columns, int rows);

    // What the cells are matched with: the symbols, the font the ASCII
    // symbols are measured in, and the fixed colours of gray mode.
    struct Matching {
        ShapeSymbols symbols = ShapeSymbols::Ascii;
        QString font;
        bool bold = false;
        bool italic = false;
        bool fixed = false;
        QRgb ink = 0;
        QRgb paper = 0;
        bool operator==(const Matching &) const = default;
    };
    static Matching matchingOf(const ConversionRequest &request);

    // The cells of the grid last asked for, row by row, when they were
    // matched as `matching` asks; nullptr otherwise.
    const std::vector<ShapeChoice> *cells(const Matching &matching) const;
    void keepCells(const Matching &matching, std::vector<ShapeChoice> cells);

private:
    struct Grid {
        qint64 sourceKey = 0;
        int columns = 0;
        int rows = 0;
        QImage samples;
        Matching matching;
        std::vector<ShapeChoice> cells;
    };
    // The grid last asked for first.
    Grid grids_[2];
};

} // namespace conversion
