#include "conversion/engine/ShapeSampler.h"

#include <algorithm>
#include <cmath>

namespace conversion {

ShapeSampler::ShapeSampler(const QImage &source, int columns, int rows)
    : source_(source), columns_(columns), outWidth_(columns * ShapeCell::kColumns),
      xTaps_(tapsFor(source.width(), columns * ShapeCell::kColumns)),
      yTaps_(tapsFor(source.height(), rows * ShapeCell::kRows)), cache_(static_cast<std::size_t>(outWidth_) * 3 * 4),
      accumulated_(static_cast<std::size_t>(outWidth_) * 3),
      band_(static_cast<std::size_t>(columns) * ShapeCell::kSamples),
      exact_(source.width() == outWidth_ && source.height() == rows * ShapeCell::kRows)
{}

ShapeSampler::Taps ShapeSampler::tapsFor(int sourceSize, int outputSize)
{
    Taps taps;
    const double scale = static_cast<double>(sourceSize) / outputSize;
    for (int o = 0; o < outputSize; ++o) {
        taps.first.push_back(static_cast<int>(taps.index.size()));
        if (scale >= 1.0) {
            // The source interval this sample covers, partial pixels weighed
            // by how much of them it covers.
            const double from = o * scale;
            const double to = std::min<double>(sourceSize, (o + 1) * scale);
            for (int s = static_cast<int>(from); s < to; ++s) {
                const double covered = std::min<double>(s + 1, to) - std::max<double>(s, from);
                if (covered <= 0)
                    continue;
                taps.index.push_back(s);
                taps.weight.push_back(static_cast<float>(covered / scale));
            }
        } else {
            const double centre = std::clamp((o + 0.5) * scale - 0.5, 0.0, sourceSize - 1.0);
            const int s0 = static_cast<int>(centre);
            const int s1 = std::min(s0 + 1, sourceSize - 1);
            const auto t = static_cast<float>(centre - s0);
            taps.index.push_back(s0);
            taps.weight.push_back(1.0f - t);
            taps.index.push_back(s1);
            taps.weight.push_back(t);
        }
    }
    taps.first.push_back(static_cast<int>(taps.index.size()));
    return taps;
}

const float *ShapeSampler::horizontal(int y)
{
    for (int slot = 0; slot < 4; ++slot)
        if (cachedRows_[slot] == y)
            return cache_.data() + static_cast<std::size_t>(slot) * outWidth_ * 3;
    const int slot = nextSlot_;
    nextSlot_ = (nextSlot_ + 1) % 4;
    cachedRows_[slot] = y;
    float *out = cache_.data() + static_cast<std::size_t>(slot) * outWidth_ * 3;
    const auto *line = reinterpret_cast<const QRgb *>(source_.constScanLine(y));
    for (int o = 0; o < outWidth_; ++o) {
        float r = 0, g = 0, b = 0;
        for (int t = xTaps_.first[o], end = xTaps_.first[o + 1]; t < end; ++t) {
            const QRgb p = line[xTaps_.index[t]];
            const float w = xTaps_.weight[t];
            r += w * static_cast<float>(qRed(p));
            g += w * static_cast<float>(qGreen(p));
            b += w * static_cast<float>(qBlue(p));
        }
        out[3 * o] = r;
        out[3 * o + 1] = g;
        out[3 * o + 2] = b;
    }
    return out;
}

void ShapeSampler::sampleRow(int row)
{
    constexpr int kW = ShapeCell::kColumns;
    constexpr int kH = ShapeCell::kRows;
    if (exact_) {
        // One source pixel a sample: averaging would give each back as it is.
        for (int sy = 0; sy < kH; ++sy) {
            const auto *line = reinterpret_cast<const QRgb *>(source_.constScanLine(row * kH + sy));
            for (int x = 0; x < columns_; ++x)
                std::copy_n(line + x * kW, kW, band_.data() + static_cast<std::size_t>(x) * ShapeCell::kSamples + sy * kW);
        }
        return;
    }
    for (int sy = 0; sy < kH; ++sy) {
        const int o = row * kH + sy;
        std::fill(accumulated_.begin(), accumulated_.end(), 0.0f);
        for (int t = yTaps_.first[o], end = yTaps_.first[o + 1]; t < end; ++t) {
            const float *h = horizontal(yTaps_.index[t]);
            const float w = yTaps_.weight[t];
            for (int i = 0; i < outWidth_ * 3; ++i)
                accumulated_[i] += w * h[i];
        }
        for (int x = 0; x < outWidth_; ++x) {
            const auto channel = [&](int c) {
                return std::clamp(static_cast<int>(accumulated_[3 * x + c] + 0.5f), 0, 255);
            };
            band_[static_cast<std::size_t>(x / kW) * ShapeCell::kSamples + sy * kW + x % kW] =
                qRgb(channel(0), channel(1), channel(2));
        }
    }
}

} // namespace conversion
