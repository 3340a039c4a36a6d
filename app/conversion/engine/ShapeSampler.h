#pragma once

// Resamples a picture so that every cell of a columns x rows grid has
// 8 x 16 samples: area averaging where the picture is shrunk, bilinear where
// it is enlarged. Works one row of cells at a time, so memory follows the
// width of the grid, not the size of the picture.

#include "conversion/engine/SymbolMasks.h"

#include <QImage>
#include <QRgb>

#include <vector>

namespace conversion {

class ShapeSampler {
public:
    // `source` is Format_RGB32 and stays alive and unchanged while sampling.
    ShapeSampler(const QImage &source, int columns, int rows);

    // The samples of cell row `row`: cell x's 128 samples, row by row, start
    // at cell(x). Valid until the next call.
    void sampleRow(int row);
    const QRgb *cell(int x) const { return band_.data() + static_cast<std::size_t>(x) * ShapeCell::kSamples; }

    // One sample's channels (red, green, blue and alpha, in the order of a
    // pixel's bytes in memory), weighed and summed lane by lane in one
    // instruction each.
    using Channels = float __attribute__((vector_size(16)));

private:
    struct Taps {
        std::vector<int> first; // per output sample: index into index/weight
        std::vector<int> index;
        std::vector<float> weight;
        int widest = 0;
    };
    static Taps tapsFor(int sourceSize, int outputSize);
    // The same taps, each sample's padded with weights of 0 to the widest
    // count: adding 0 changes no sum, and a loop that always runs as often
    // is one the processor predicts.
    static Taps padded(const Taps &taps);
    // Source row `y` resampled to the output width, cached for reuse.
    const Channels *horizontal(int y);

    const QImage &source_;
    int columns_;
    int outWidth_;
    Taps xTaps_;
    Taps yTaps_;
    std::vector<Channels> cache_;
    int cachedRows_[4] = {-1, -1, -1, -1};
    int nextSlot_ = 0;
    std::vector<Channels> accumulated_;
    std::vector<QRgb> band_;
    // The source already has one pixel per sample.
    bool exact_;
};

} // namespace conversion
