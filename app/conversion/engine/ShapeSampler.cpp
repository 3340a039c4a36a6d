/*
 * Resamples the picture separably. Taps are computed once per axis: for each output sample, the
 * source indices and weights it draws on. For each output sample row, every source row the
 * vertical taps name is first resampled horizontally. It goes into one of four cache slots, so
 * neighbouring rows reuse shared rows. The weighted sum of those rows is then rounded into band_,
 * laid out cell by cell. When the sizes already match, rows are copied without weighting.
 */
#include "conversion/engine/ShapeSampler.h"

#include <platform/VectorState.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <cmath>

namespace conversion {

namespace {

// A pixel's four bytes, in the order they lie in memory, widened to the
// four float lanes of Channels by two unpacks and one conversion.
using Words = std::uint32_t __attribute__((vector_size(16)));
using Halves = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));
constexpr bool kLittle = std::endian::native == std::endian::little;
// A QRgb 0xAARRGGBB lies in memory as B,G,R,A on little-endian machines and A,R,G,B on big-endian
// ones, so these pick each channel's float lane.
constexpr int kRedLane = kLittle ? 2 : 1;
constexpr int kGreenLane = kLittle ? 1 : 2;
constexpr int kBlueLane = kLittle ? 0 : 3;

// Interleaves the bytes with zeros twice (8 to 16 to 32 bits), then converts to float: lane i is
// memory byte i of the pixel.
inline ShapeSampler::Channels widen(QRgb pixel)
{
    const auto bytes = std::bit_cast<Bytes>(Words{pixel, 0, 0, 0});
    const auto halves = std::bit_cast<Halves>(
        __builtin_shufflevector(bytes, Bytes{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
    const auto ints = std::bit_cast<Ints>(__builtin_shufflevector(halves, Halves{}, 0, 8, 1, 9, 2, 10, 3, 11));
    return __builtin_convertvector(ints, ShapeSampler::Channels);
}

} // namespace

ShapeSampler::ShapeSampler(const QImage &source, int columns, int rows)
    : source_(source), columns_(columns), outWidth_(columns * ShapeCell::kColumns),
      xTaps_(padded(tapsFor(source.width(), columns * ShapeCell::kColumns))),
      yTaps_(tapsFor(source.height(), rows * ShapeCell::kRows)), cache_(static_cast<std::size_t>(outWidth_) * 4),
      accumulated_(static_cast<std::size_t>(outWidth_)),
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
                // Guards pixels that floating-point rounding leaves with no coverage.
                if (covered <= 0)
                    continue;
                taps.index.push_back(s);
                taps.weight.push_back(static_cast<float>(covered / scale));
            }
        } else {
            // The output sample's centre in source coordinates, clamped so the edges repeat the
            // first and last pixel.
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
    // Closing entry, so first[o + 1] ends every sample, the last included.
    taps.first.push_back(static_cast<int>(taps.index.size()));
    for (std::size_t o = 0; o + 1 < taps.first.size(); ++o)
        taps.widest = std::max(taps.widest, taps.first[o + 1] - taps.first[o]);
    return taps;
}

ShapeSampler::Taps ShapeSampler::padded(const Taps &taps)
{
    Taps even;
    even.widest = taps.widest;
    for (std::size_t o = 0; o + 1 < taps.first.size(); ++o) {
        even.first.push_back(static_cast<int>(even.index.size()));
        const auto begin = static_cast<std::size_t>(taps.first[o]), end = static_cast<std::size_t>(taps.first[o + 1]);
        even.index.insert(even.index.end(), taps.index.begin() + begin, taps.index.begin() + end);
        even.weight.insert(even.weight.end(), taps.weight.begin() + begin, taps.weight.begin() + end);
        for (auto t = end - begin; t < static_cast<std::size_t>(taps.widest); ++t) {
            // Repeats a real index so the padded tap reads a valid pixel; its weight 0 keeps the
            // sum unchanged.
            even.index.push_back(taps.index[end - 1]);
            even.weight.push_back(0.0f);
        }
    }
    even.first.push_back(static_cast<int>(even.index.size()));
    return even;
}

const ShapeSampler::Channels *ShapeSampler::horizontal(int y)
{
    for (int slot = 0; slot < 4; ++slot)
        if (cachedRows_[slot] == y)
            return cache_.data() + static_cast<std::size_t>(slot) * outWidth_;
    // Replaces slots in turn; with rows sampled top to bottom, the oldest slot is the least likely
    // to be needed again.
    const int slot = nextSlot_;
    nextSlot_ = (nextSlot_ + 1) % 4;
    cachedRows_[slot] = y;
    Channels *out = cache_.data() + static_cast<std::size_t>(slot) * outWidth_;
    const auto *line = reinterpret_cast<const QRgb *>(source_.constScanLine(y));
    const int *index = xTaps_.index.data();
    const float *weight = xTaps_.weight.data();
    // Only the x taps are padded, so every output sample here runs exactly `widest` taps.
    const int taps = xTaps_.widest;
    for (int o = 0; o < outWidth_; ++o) {
        Channels sum = {0, 0, 0, 0};
        for (int t = 0; t < taps; ++t, ++index, ++weight)
            sum += *weight * widen(line[*index]);
        out[o] = sum;
    }
    return out;
}

void ShapeSampler::sampleRow(int row)
{
    platform::ClearUpperVectorState();
    constexpr int kW = ShapeCell::kColumns;
    constexpr int kH = ShapeCell::kRows;
    if (exact_) {
        // One source pixel a sample: averaging would give each back as it is.
        for (int sy = 0; sy < kH; ++sy) {
            const auto *line = reinterpret_cast<const QRgb *>(source_.constScanLine(row * kH + sy));
            for (int x = 0; x < columns_; ++x)
                // A fixed size the compiler copies inline, not one library
                // call per eight pixels.
                std::memcpy(band_.data() + static_cast<std::size_t>(x) * ShapeCell::kSamples + sy * kW, line + x * kW,
                            kW * sizeof(QRgb));
        }
        return;
    }
    for (int sy = 0; sy < kH; ++sy) {
        const int o = row * kH + sy;
        // Each output sample row starts from zero before its vertical taps are added.
        std::fill(accumulated_.begin(), accumulated_.end(), Channels{0, 0, 0, 0});
        for (int t = yTaps_.first[o], end = yTaps_.first[o + 1]; t < end; ++t) {
            const Channels *h = horizontal(yTaps_.index[t]);
            const float w = yTaps_.weight[t];
            Channels *sum = accumulated_.data();
            for (int x = 0; x < outWidth_; ++x)
                sum[x] += w * h[x];
        }
        for (int x = 0; x < outWidth_; ++x) {
            const auto channel = [&](int c) {
                // Adds 0.5 to round to nearest; the clamp keeps float error from leaving 0..255.
                // The alpha lane is dropped and qRgb makes the pixel opaque.
                return std::clamp(static_cast<int>(accumulated_[static_cast<std::size_t>(x)][c] + 0.5f), 0, 255);
            };
            // Output column x belongs to cell x / kW, at column x % kW of that cell's sample row
            // sy.
            band_[static_cast<std::size_t>(x / kW) * ShapeCell::kSamples + sy * kW + x % kW] =
                qRgb(channel(kRedLane), channel(kGreenLane), channel(kBlueLane));
        }
    }
}

} // namespace conversion
