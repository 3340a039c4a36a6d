#include "conversion/engine/ShapeMatcher.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace conversion {

namespace {

constexpr int kW = ShapeCell::kColumns;
constexpr int kH = ShapeCell::kRows;
constexpr int kN = ShapeCell::kSamples;
constexpr int kStride = kW + 1;

// Far above the few roundings between a bound and the score it bounds.
constexpr double kBoundMargin = 1.0 + 1e-9;
// Flat cells remembered, at most.
constexpr std::size_t kFlatCellsKept = 1 << 16;

constexpr int kFieldBits = 21;
constexpr std::uint64_t kFieldMask = (std::uint64_t{1} << kFieldBits) - 1;

inline std::uint64_t pack(QRgb p)
{
    return static_cast<std::uint64_t>(qRed(p)) | static_cast<std::uint64_t>(qGreen(p)) << kFieldBits |
           static_cast<std::uint64_t>(qBlue(p)) << 2 * kFieldBits;
}

inline void unpack(std::uint64_t packed, int channels[3])
{
    channels[0] = static_cast<int>(packed & kFieldMask);
    channels[1] = static_cast<int>(packed >> kFieldBits & kFieldMask);
    channels[2] = static_cast<int>(packed >> 2 * kFieldBits & kFieldMask);
}

// |S_ink|^2 and |S_paper|^2 of a symbol whose ink sums to `inkSum`
// (packed) in a cell whose channels total `total`.
struct Squares {
    double ink;
    double paper;
};

inline Squares squaresOf(std::uint64_t inkSum, const int total[3])
{
    int s[3];
    unpack(inkSum, s);
    const double o0 = total[0] - s[0], o1 = total[1] - s[1], o2 = total[2] - s[2];
    return {double(s[0]) * s[0] + double(s[1]) * s[1] + double(s[2]) * s[2], o0 * o0 + o1 * o1 + o2 * o2};
}

QRgb meanColor(const int sum[3], int count)
{
    const auto mean = [count](int s) { return (2 * s + count) / (2 * count); };
    return qRgb(mean(sum[0]), mean(sum[1]), mean(sum[2]));
}

// 1 / k for every ink count a cell can have (0 for none): the palette path
// multiplies where the true-colour path divides, and the true-colour path
// bounds its scores with them.
template <typename T>
const std::array<T, kN + 1> &reciprocals()
{
    static const std::array<T, kN + 1> table = [] {
        std::array<T, kN + 1> t{};
        for (int k = 1; k <= kN; ++k)
            t[static_cast<std::size_t>(k)] = T(1) / static_cast<T>(k);
        return t;
    }();
    return table;
}

// The `size` highest scores offered and their indices, highest first; of
// equal scores the one offered first. In noisy cells the best few change
// at nearly every offer, which no branch predicts, so each offer is a fixed
// chain of min/max: the index rides in the lowest bits of its score (a
// score >= 0 orders as its bits do), which only merges scores that differ
// by rounding.
template <int size>
class BestFew {
public:
    static constexpr std::uint64_t kIndexBits = 0x1FF;
    static_assert(ShapeMatcher::kMaxSymbols == kIndexBits + 1);

    BestFew() { std::fill_n(keys_, size, -std::numeric_limits<double>::infinity()); }

    void offer(double score, std::uint32_t i)
    {
        double key = std::bit_cast<double>((std::bit_cast<std::uint64_t>(score) & ~kIndexBits) | (kIndexBits - i));
        for (double &kept : keys_) {
            const double higher = std::max(kept, key);
            key = std::min(kept, key);
            kept = higher;
        }
    }
    // Index of the n-th best; n below the number offered.
    std::uint32_t index(int n) const
    {
        return static_cast<std::uint32_t>(kIndexBits - (std::bit_cast<std::uint64_t>(keys_[n]) & kIndexBits));
    }

private:
    double keys_[size];
};

} // namespace

ShapeMatcher::ShapeMatcher(std::vector<SymbolMask> masks) : masks_(std::move(masks))
{
    keepOneOfEachNegativePair();
    layOut();
}

ShapeMatcher::ShapeMatcher(std::vector<SymbolMask> masks, const TerminalPalette &palette)
    : masks_(std::move(masks)), palette_(&palette)
{
    keepOneOfEachNegativePair();
    layOut();
}

void ShapeMatcher::keepOneOfEachNegativePair()
{
    // With free colours a shape and its negative give the same error: only
    // the first of the two is worth scoring.
    std::vector<SymbolMask> kept;
    for (const SymbolMask &m : masks_) {
        const std::array<std::uint64_t, 2> negative{~m.bits[0], ~m.bits[1]};
        if (std::none_of(kept.begin(), kept.end(), [&](const SymbolMask &k) { return k.bits == negative; }))
            kept.push_back(m);
    }
    masks_ = std::move(kept);
}

ShapeMatcher::ShapeMatcher(std::vector<SymbolMask> masks, QRgb ink, QRgb paper, const TerminalPalette *palette)
    : masks_(std::move(masks)), fixed_(true)
{
    if (palette) {
        fixedInkIndex_ = static_cast<std::uint8_t>(palette->nearest(ink));
        fixedPaperIndex_ = static_cast<std::uint8_t>(palette->nearest(paper));
        ink = palette->colour(fixedInkIndex_);
        paper = palette->colour(fixedPaperIndex_);
    }
    fixedInk_ = ink & 0xFFFFFF;
    fixedPaper_ = paper & 0xFFFFFF;
    // Relative to all paper the error changes by
    // k (|F|^2 - |B|^2) - 2 (F - B) . S_ink: the terms of the two colours
    // alone are worked out once.
    const int inkChannels[3] = {qRed(ink), qGreen(ink), qBlue(ink)};
    const int paperChannels[3] = {qRed(paper), qGreen(paper), qBlue(paper)};
    for (int c = 0; c < 3; ++c) {
        fixedBase_ += inkChannels[c] * inkChannels[c] - paperChannels[c] * paperChannels[c];
        fixedDiff_[c] = inkChannels[c] - paperChannels[c];
    }
    layOut();
}

void ShapeMatcher::layOut()
{
    if (masks_.size() > kMaxSymbols)
        throw std::length_error("too many shape symbols");
    // Piece of (row, pattern), or -1 while none is made.
    std::vector<int> pieceOf(kH * 256, -1);
    runStart_.push_back(0);
    pieceStart_.push_back(0);
    for (const SymbolMask &m : masks_) {
        for (int y = 0; y < kH; ++y) {
            int pattern = 0;
            for (int x = 0; x < kW; ++x)
                pattern |= m.test(x, y) << x;
            if (pattern == 0)
                continue;
            int &piece = pieceOf[static_cast<std::size_t>(y * 256 + pattern)];
            if (piece < 0) {
                piece = static_cast<int>(runStart_.size()) - 1;
                for (int x = 0; x < kW;) {
                    if (!(pattern >> x & 1)) {
                        ++x;
                        continue;
                    }
                    const int begin = x;
                    while (x < kW && pattern >> x & 1)
                        ++x;
                    runs_.push_back(
                        {static_cast<std::uint8_t>(y * kStride + begin), static_cast<std::uint8_t>(y * kStride + x)});
                }
                runStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
            }
            pieces_.push_back(static_cast<std::uint16_t>(piece));
        }
        pieceStart_.push_back(static_cast<std::uint32_t>(pieces_.size()));
        inkCount_.push_back(m.ink());
    }
}

std::size_t ShapeMatcher::bestFree(const std::uint64_t *inkSums, const int total[3]) const
{
    // The error is sum |p|^2 - |S_ink|^2 / k - |S_paper|^2 / (N - k): the
    // best symbol has the largest of the last two terms (a symbol without
    // ink or without paper has a square of 0 and no part).
    const std::array<double, kN + 1> &reciprocal = reciprocals<double>();
    double best = -std::numeric_limits<double>::infinity();
    std::size_t bestSymbol = 0;
    const std::size_t count = masks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Squares squares = squaresOf(inkSums[i], total);
        // Most symbols cannot win: a bound from reciprocals, a little above
        // any rounding of the score, spares them the divisions. Scores are
        // compared as divided, so near ties go as they always went.
        const int k = inkCount_[i];
        const auto inkCount = static_cast<std::size_t>(k);
        if ((squares.ink * reciprocal[inkCount] + squares.paper * reciprocal[kN - inkCount]) * kBoundMargin <= best)
            continue;
        const double score = (k == 0 ? 0.0 : squares.ink / k) + (k == kN ? 0.0 : squares.paper / (kN - k));
        if (score > best) {
            best = score;
            bestSymbol = i;
        }
    }
    return bestSymbol;
}

std::size_t ShapeMatcher::bestFixed(const std::uint64_t *inkSums) const
{
    // The best symbol changes the error least (see the constructor).
    double best = -std::numeric_limits<double>::infinity();
    std::size_t bestSymbol = 0;
    for (std::size_t i = 0; i < masks_.size(); ++i) {
        int s[3];
        unpack(inkSums[i], s);
        const double score =
            2.0 * (double(fixedDiff_[0]) * s[0] + double(fixedDiff_[1]) * s[1] + double(fixedDiff_[2]) * s[2]) -
            inkCount_[i] * fixedBase_;
        if (score > best) {
            best = score;
            bestSymbol = i;
        }
    }
    return bestSymbol;
}

ShapeChoice ShapeMatcher::match(const QRgb *samples) const
{
    // In a flat cell every symbol scores the same but for rounding, so no
    // bound spares any division; its choice depends on its colour alone.
    const QRgb first = samples[0];
    if (!std::all_of(samples + 1, samples + kN, [first](QRgb p) { return p == first; }))
        return matchCell(samples);
    const auto known = flatCells_.find(first);
    if (known != flatCells_.end())
        return known->second;
    const ShapeChoice choice = matchCell(samples);
    if (flatCells_.size() < kFlatCellsKept)
        flatCells_.emplace(first, choice);
    return choice;
}

void ShapeMatcher::inkSumsOf(const QRgb *samples, std::uint64_t *inkSums, int total[3]) const
{
    // Per row: prefix[y * 9 + x] = the sums of samples 0..x-1, the three
    // channels packed in one word (red, green, blue in 21-bit fields). A
    // field never exceeds 128 x 255, and the sum of a run only subtracts a
    // smaller prefix from a larger one, so no field borrows from another:
    // one add per run serves all three channels.
    std::uint64_t prefix[kH * kStride];
    std::uint64_t all = 0;
    for (int y = 0; y < kH; ++y) {
        const QRgb *row = samples + y * kW;
        std::uint64_t *p = prefix + y * kStride;
        std::uint64_t sum = 0;
        p[0] = 0;
        for (int x = 0; x < kW; ++x) {
            sum += pack(row[x]);
            p[x + 1] = sum;
        }
        all += sum;
    }
    unpack(all, total);
    const std::size_t pieceCount = runStart_.size() - 1;
    std::uint64_t pieceSum[kH * 256];
    for (std::size_t p = 0; p < pieceCount; ++p) {
        std::uint64_t sum = 0;
        for (std::uint32_t r = runStart_[p], end = runStart_[p + 1]; r < end; ++r)
            sum += prefix[runs_[r].end] - prefix[runs_[r].begin];
        pieceSum[p] = sum;
    }

    // Each symbol's ink sums, packed.
    const std::size_t count = masks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::uint64_t packed = 0;
        for (std::uint32_t p = pieceStart_[i], end = pieceStart_[i + 1]; p < end; ++p)
            packed += pieceSum[pieces_[p]];
        inkSums[i] = packed;
    }
}

ShapeChoice ShapeMatcher::matchCell(const QRgb *samples) const
{
    if (palette_)
        return matchPalette(samples);
    std::uint64_t inkSums[kMaxSymbols];
    int total[3];
    inkSumsOf(samples, inkSums, total);
    const std::size_t bestSymbol = fixed_ ? bestFixed(inkSums) : bestFree(inkSums, total);
    int bestSum[3];
    unpack(inkSums[bestSymbol], bestSum);

    ShapeChoice choice;
    choice.symbol = static_cast<int>(bestSymbol);
    if (fixed_) {
        choice.ink = qRgb(qRed(fixedInk_), qGreen(fixedInk_), qBlue(fixedInk_));
        choice.paper = qRgb(qRed(fixedPaper_), qGreen(fixedPaper_), qBlue(fixedPaper_));
        choice.inkIndex = fixedInkIndex_;
        choice.paperIndex = fixedPaperIndex_;
        return choice;
    }
    const int k = inkCount_[bestSymbol];
    const int paperSum[3] = {total[0] - bestSum[0], total[1] - bestSum[1], total[2] - bestSum[2]};
    choice.ink = k == 0 ? meanColor(total, kN) : meanColor(bestSum, k);
    choice.paper = k == kN ? choice.ink : meanColor(paperSum, kN - k);
    if (k == 0)
        choice.ink = choice.paper;
    return choice;
}

inline double ShapeMatcher::palettePenalty(const int sum[3], int count, int &entry) const
{
    // Drawing `count` samples of mean m in colour c adds count |c - m|^2 to
    // the error of drawing them in m itself.
    const float scale = reciprocals<float>()[static_cast<std::size_t>(count)];
    const float m0 = static_cast<float>(sum[0]) * scale, m1 = static_cast<float>(sum[1]) * scale,
                m2 = static_cast<float>(sum[2]) * scale;
    entry = palette_->nearest(static_cast<int>(m0 + 0.5f), static_cast<int>(m1 + 0.5f), static_cast<int>(m2 + 0.5f));
    const std::array<float, 3> &c = palette_->components(entry);
    const float d0 = c[0] - m0, d1 = c[1] - m1, d2 = c[2] - m2;
    return static_cast<double>(count) * static_cast<double>(d0 * d0 + d1 * d1 + d2 * d2);
}

ShapeChoice ShapeMatcher::matchPalette(const QRgb *samples) const
{
    std::uint64_t inkSums[kMaxSymbols];
    int total[3];
    inkSumsOf(samples, inkSums, total);
    const std::array<double, kN + 1> &reciprocal = reciprocals<double>();
    // The few best symbols with free colours, best first: the palette's
    // error is weighed for these alone, as only symbols that nearly fit
    // with free colours can fit best with the palette's.
    BestFew<kPaletteCandidates> top;
    double freeScore[kMaxSymbols];
    const std::size_t count = masks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Squares squares = squaresOf(inkSums[i], total);
        const auto k = static_cast<std::size_t>(inkCount_[i]);
        freeScore[i] = squares.ink * reciprocal[k] + squares.paper * reciprocal[kN - k];
        top.offer(freeScore[i], static_cast<std::uint32_t>(i));
    }
    const int kept = std::min(static_cast<int>(count), kPaletteCandidates);
    // Each candidate's score with the palette's colours, all worked out
    // before any is compared: they do not depend on each other, so their
    // table lookups overlap. Of equal scores the better free fit wins.
    double score[kPaletteCandidates];
    int inkEntry[kPaletteCandidates] = {}, paperEntry[kPaletteCandidates] = {};
    for (int n = 0; n < kept; ++n) {
        const std::size_t i = top.index(n);
        int sum[3];
        unpack(inkSums[i], sum);
        const int k = inkCount_[i];
        score[n] = freeScore[i];
        if (k > 0)
            score[n] -= palettePenalty(sum, k, inkEntry[n]);
        if (k < kN) {
            const int paperSum[3] = {total[0] - sum[0], total[1] - sum[1], total[2] - sum[2]};
            score[n] -= palettePenalty(paperSum, kN - k, paperEntry[n]);
        }
        if (k == 0)
            inkEntry[n] = paperEntry[n];
        if (k == kN)
            paperEntry[n] = inkEntry[n];
    }
    int chosen = 0;
    for (int n = 1; n < kept; ++n)
        if (score[n] > score[chosen])
            chosen = n;
    const std::size_t best = top.index(chosen);
    const int bestInk = inkEntry[chosen], bestPaper = paperEntry[chosen];
    ShapeChoice choice;
    choice.symbol = static_cast<int>(best);
    choice.inkIndex = static_cast<std::uint8_t>(bestInk);
    choice.paperIndex = static_cast<std::uint8_t>(bestPaper);
    choice.ink = palette_->colour(bestInk);
    choice.paper = palette_->colour(bestPaper);
    return choice;
}

} // namespace conversion
