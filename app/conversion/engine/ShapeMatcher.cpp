#include "conversion/engine/ShapeMatcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace conversion {

namespace {

constexpr int kW = ShapeCell::kColumns;
constexpr int kH = ShapeCell::kRows;
constexpr int kN = ShapeCell::kSamples;
constexpr int kStride = kW + 1;

QRgb meanColor(const int sum[3], int count)
{
    const auto mean = [count](int s) { return (2 * s + count) / (2 * count); };
    return qRgb(mean(sum[0]), mean(sum[1]), mean(sum[2]));
}

// Per row, per channel: prefix[c][y * 9 + x] = sum of samples 0..x-1.
inline void prefixSums(const QRgb *samples, int (&prefix)[3][kH * kStride], int (&total)[3])
{
    for (int y = 0; y < kH; ++y) {
        int r = 0, g = 0, b = 0;
        const QRgb *row = samples + y * kW;
        int *pr = prefix[0] + y * kStride;
        int *pg = prefix[1] + y * kStride;
        int *pb = prefix[2] + y * kStride;
        pr[0] = pg[0] = pb[0] = 0;
        for (int x = 0; x < kW; ++x) {
            r += qRed(row[x]);
            g += qGreen(row[x]);
            b += qBlue(row[x]);
            pr[x + 1] = r;
            pg[x + 1] = g;
            pb[x + 1] = b;
        }
        total[0] += r;
        total[1] += g;
        total[2] += b;
    }
}

// 1 / k for every ink count a cell can have: the palette path multiplies
// where the true-colour path divides, which pays for its palette lookups.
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
    candidates_.resize(masks_.size());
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

ShapeMatcher::ShapeMatcher(std::vector<SymbolMask> masks, QRgb ink, QRgb paper) : masks_(std::move(masks)), fixed_(true)
{
    fixedInk_[0] = qRed(ink);
    fixedInk_[1] = qGreen(ink);
    fixedInk_[2] = qBlue(ink);
    fixedPaper_[0] = qRed(paper);
    fixedPaper_[1] = qGreen(paper);
    fixedPaper_[2] = qBlue(paper);
    layOut();
}

void ShapeMatcher::layOut()
{
    runStart_.push_back(0);
    for (const SymbolMask &m : masks_) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW;) {
                if (!m.test(x, y)) {
                    ++x;
                    continue;
                }
                const int begin = x;
                while (x < kW && m.test(x, y))
                    ++x;
                runs_.push_back(
                    {static_cast<std::uint8_t>(y * kStride + begin), static_cast<std::uint8_t>(y * kStride + x)});
            }
        runStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
        inkCount_.push_back(m.ink());
    }
}

ShapeChoice ShapeMatcher::match(const QRgb *samples) const
{
    if (palette_)
        return matchPalette(samples);
    int prefix[3][kH * kStride];
    int total[3] = {0, 0, 0};
    prefixSums(samples, prefix, total);

    // Free colours: the error is sum |p|^2 - |S_ink|^2 / k - |S_paper|^2 / (N - k);
    // the best symbol has the largest of the last two terms.
    // Fixed colours: relative to all paper the error changes by
    // k (|F|^2 - |B|^2) - 2 (F - B) . S_ink; the best symbol has the least.
    double fixedBase = 0;
    int diff[3] = {0, 0, 0};
    if (fixed_)
        for (int c = 0; c < 3; ++c) {
            fixedBase += fixedInk_[c] * fixedInk_[c] - fixedPaper_[c] * fixedPaper_[c];
            diff[c] = fixedInk_[c] - fixedPaper_[c];
        }
    double best = -std::numeric_limits<double>::infinity();
    int bestSymbol = 0;
    int bestSum[3] = {0, 0, 0};
    const std::size_t count = masks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        int s[3] = {0, 0, 0};
        for (std::uint32_t r = runStart_[i], end = runStart_[i + 1]; r < end; ++r) {
            const Run run = runs_[r];
            s[0] += prefix[0][run.end] - prefix[0][run.begin];
            s[1] += prefix[1][run.end] - prefix[1][run.begin];
            s[2] += prefix[2][run.end] - prefix[2][run.begin];
        }
        const int k = inkCount_[i];
        double score;
        if (fixed_) {
            score = 2.0 * (double(diff[0]) * s[0] + double(diff[1]) * s[1] + double(diff[2]) * s[2]) - k * fixedBase;
        } else {
            const double o0 = total[0] - s[0], o1 = total[1] - s[1], o2 = total[2] - s[2];
            const double inkPart = k == 0 ? 0.0 : (double(s[0]) * s[0] + double(s[1]) * s[1] + double(s[2]) * s[2]) / k;
            const double paperPart = k == kN ? 0.0 : (o0 * o0 + o1 * o1 + o2 * o2) / (kN - k);
            score = inkPart + paperPart;
        }
        if (score > best) {
            best = score;
            bestSymbol = static_cast<int>(i);
            bestSum[0] = s[0];
            bestSum[1] = s[1];
            bestSum[2] = s[2];
        }
    }

    ShapeChoice choice;
    choice.symbol = bestSymbol;
    if (fixed_) {
        choice.ink = qRgb(fixedInk_[0], fixedInk_[1], fixedInk_[2]);
        choice.paper = qRgb(fixedPaper_[0], fixedPaper_[1], fixedPaper_[2]);
        return choice;
    }
    const int k = inkCount_[static_cast<std::size_t>(bestSymbol)];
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
    int prefix[3][kH * kStride];
    int total[3] = {0, 0, 0};
    prefixSums(samples, prefix, total);
    const std::array<double, kN + 1> &reciprocal = reciprocals<double>();
    // The few best symbols with free colours, best first: the palette's
    // error is weighed for these alone, as only symbols that nearly fit
    // with free colours can fit best with the palette's.
    std::size_t top[kPaletteCandidates] = {};
    double topScore[kPaletteCandidates] = {};
    int kept = 0;
    const std::size_t count = masks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Summed in locals and stored once: a store into the candidates
        // inside the loop could alias the runs for all the compiler knows.
        int s[3] = {0, 0, 0};
        for (std::uint32_t r = runStart_[i], end = runStart_[i + 1]; r < end; ++r) {
            const Run run = runs_[r];
            s[0] += prefix[0][run.end] - prefix[0][run.begin];
            s[1] += prefix[1][run.end] - prefix[1][run.begin];
            s[2] += prefix[2][run.end] - prefix[2][run.begin];
        }
        Candidate &c = candidates_[i];
        c.sum[0] = s[0];
        c.sum[1] = s[1];
        c.sum[2] = s[2];
        const int k = inkCount_[i];
        const double o0 = total[0] - s[0], o1 = total[1] - s[1], o2 = total[2] - s[2];
        const double score = (double(s[0]) * s[0] + double(s[1]) * s[1] + double(s[2]) * s[2]) *
                                 reciprocal[static_cast<std::size_t>(k)] +
                             (o0 * o0 + o1 * o1 + o2 * o2) * reciprocal[static_cast<std::size_t>(kN - k)];
        c.score = score;
        if (kept == kPaletteCandidates && score <= topScore[kPaletteCandidates - 1])
            continue;
        int at = kept < kPaletteCandidates ? kept++ : kPaletteCandidates - 1;
        for (; at > 0 && topScore[at - 1] < score; --at) {
            top[at] = top[at - 1];
            topScore[at] = topScore[at - 1];
        }
        top[at] = i;
        topScore[at] = score;
    }
    // The palette only adds error, so a symbol whose free score is below
    // the best palette score found so far cannot win.
    double bestScore = -std::numeric_limits<double>::infinity();
    std::size_t best = top[0];
    int bestInk = 0, bestPaper = 0;
    for (int n = 0; n < kept && topScore[n] > bestScore; ++n) {
        const std::size_t i = top[n];
        const Candidate &c = candidates_[i];
        const int k = inkCount_[i];
        int inkEntry = 0, paperEntry = 0;
        double score = c.score;
        if (k > 0) {
            score -= palettePenalty(c.sum, k, inkEntry);
            if (score <= bestScore)
                continue;
        }
        if (k < kN) {
            const int paperSum[3] = {total[0] - c.sum[0], total[1] - c.sum[1], total[2] - c.sum[2]};
            score -= palettePenalty(paperSum, kN - k, paperEntry);
            if (score <= bestScore)
                continue;
        }
        bestScore = score;
        best = i;
        bestInk = k > 0 ? inkEntry : paperEntry;
        bestPaper = k < kN ? paperEntry : inkEntry;
    }
    ShapeChoice choice;
    choice.symbol = static_cast<int>(best);
    choice.inkIndex = static_cast<std::uint8_t>(bestInk);
    choice.paperIndex = static_cast<std::uint8_t>(bestPaper);
    choice.ink = palette_->colour(bestInk);
    choice.paper = palette_->colour(bestPaper);
    return choice;
}

} // namespace conversion
