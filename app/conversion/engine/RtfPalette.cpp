/*
 * Builds an adaptive palette for a picture and maps colours onto it. The constructor first counts
 * distinct colours. When there are 256 or fewer it stops, leaving the palette empty (exact).
 * Otherwise it bins the pixels into a weighted histogram, splits the bins by median cut, moves the
 * box means through a few k-means rounds, and stores each final centre as RGB and as Lab. Lookups
 * compare Lab distances with those stored entries, and the header's map caches each answer per
 * colour.
 */
#include "conversion/engine/RtfPalette.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace conversion {

namespace {

// Number of k-means rounds in refine; each round compares every histogram point with every centre.
constexpr int kRefineRounds = 6;

// True when the picture holds at most 256 colours; stops at the 257th.
bool fewColours(const QImage &picture)
{
    // No colour masked to 24 bits can equal this value, so it marks both a free slot and "no
    // previous pixel".
    constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    // 1024 slots hold at most 256 colours, since the 257th returns before being stored, so the
    // table stays at most a quarter full and probing always ends.
    constexpr std::uint32_t kSlots = 1024;
    std::array<std::uint32_t, kSlots> seen;
    seen.fill(kEmpty);
    int count = 0;
    std::uint32_t last = kEmpty;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint32_t colour = line[x] & 0xFFFFFF;
            // Runs of one colour along a line skip the lookup; this only spares work, as a repeat
            // would also be found in the table.
            if (colour == last)
                continue;
            last = colour;
            // Multiplies the colour and keeps the top 10 of its 32 bits, an index in 0..1023.
            std::uint32_t at = (colour * 2654435761u) >> 22;
            // Linear probing: steps on, wrapping at the end, until the colour or a free slot turns
            // up.
            while (seen[at] != kEmpty && seen[at] != colour)
                at = (at + 1) % kSlots;
            if (seen[at] == kEmpty) {
                // The 257th distinct colour ends the count at once, before it takes a slot.
                if (++count > RtfPalette::kMaxEntries)
                    return false;
                seen[at] = colour;
            }
        }
    }
    return true;
}

// The picture's colours gathered in 32 × 32 × 32 bins, each standing at
// the mean of its colours with their number as its weight.
struct Point {
    double rgb[3];
    double weight;
    RtfPalette::Lab lab;
};

// Returns one Point per non-empty bin, in bin order; an empty picture gives an empty vector.
std::vector<Point> histogram(const QImage &picture)
{
    struct Bin {
        std::uint64_t count = 0;
        std::uint64_t sum[3] = {0, 0, 0};
    };
    // 32 × 32 × 32 bins; each sum grows by at most 255 per pixel, so 64 bits leave ample room.
    std::vector<Bin> bins(32768);
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = line[x];
            // Index from the top 5 bits of each channel: red bits 19–23 go to 10–14, green 11–15
            // to 5–9, blue 3–7 to 0–4. For 0x00FF8040 that is 31, 16, 8, so 31·1024 + 16·32 + 8 =
            // 32264.
            Bin &bin = bins[(c >> 9 & 0x7C00) | (c >> 6 & 0x3E0) | (c >> 3 & 0x1F)];
            ++bin.count;
            bin.sum[0] += qRed(c);
            bin.sum[1] += qGreen(c);
            bin.sum[2] += qBlue(c);
        }
    }
    std::vector<Point> points;
    for (const Bin &bin : bins) {
        if (bin.count == 0)
            continue;
        Point p{};
        p.weight = static_cast<double>(bin.count);
        for (int i = 0; i < 3; ++i)
            p.rgb[i] = static_cast<double>(bin.sum[i]) / p.weight;
        // The Lab of the rounded mean is stored here so refine never converts points.
        p.lab = RtfPalette::toLab(qRgb(static_cast<int>(std::lround(p.rgb[0])), static_cast<int>(std::lround(p.rgb[1])),
                                       static_cast<int>(std::lround(p.rgb[2]))));
        points.push_back(p);
    }
    return points;
}

struct Box {
    std::size_t begin;
    std::size_t end;
    double error = 0; // weighted squared spread around the mean
    int axis = 0;     // the axis of the largest spread
};

// Recomputes a box's error and axis from its current range; called whenever a range is set.
void measure(const std::vector<Point> &points, Box &box)
{
    double weight = 0;
    double sum[3] = {0, 0, 0};
    double squares[3] = {0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i) {
        const Point &p = points[i];
        weight += p.weight;
        for (int k = 0; k < 3; ++k) {
            sum[k] += p.weight * p.rgb[k];
            squares[k] += p.weight * p.rgb[k] * p.rgb[k];
        }
    }
    box.error = 0;
    double widest = -1;
    for (int k = 0; k < 3; ++k) {
        // Weighted variance: Σw·x² − (Σw·x)²/Σw. Two points at 0 and 10, each of weight 1, give
        // 100 − 100/2 = 50.
        const double spread = squares[k] - sum[k] * sum[k] / weight;
        box.error += spread;
        if (spread > widest) {
            widest = spread;
            box.axis = k;
        }
    }
    // -1 keeps a one-point box below every splittable box and below the zero stop test in
    // medianCut.
    if (box.end - box.begin < 2)
        box.error = -1; // cannot be split
}

// Splits the box of the largest spread at the weighted median of its
// widest axis until there are `count` boxes or none can be split.
std::vector<Box> medianCut(std::vector<Point> &points, int count)
{
    // Starts with one box over all points; points must be non-empty, or measure divides by zero
    // weight.
    std::vector<Box> boxes{{0, points.size()}};
    measure(points, boxes.front());
    while (static_cast<int>(boxes.size()) < count) {
        const auto widest =
            std::max_element(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) { return a.error < b.error; });
        // Stops once the worst box has no spread or a single point, so fewer than count boxes may
        // come back.
        if (widest->error <= 0)
            break;
        Box box = *widest;
        const int axis = box.axis;
        // Sorting only this box's range keeps the other ranges intact, since ranges never overlap.
        std::sort(points.begin() + static_cast<std::ptrdiff_t>(box.begin),
                  points.begin() + static_cast<std::ptrdiff_t>(box.end),
                  [axis](const Point &a, const Point &b) { return a.rgb[axis] < b.rgb[axis]; });
        double total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += points[i].weight;
        double seen = 0;
        // The cut is the first index where the running weight reaches half the total, held in
        // begin+1..end−1 so neither half is empty. Weights 1, 1, 10: seen goes 1 then 2, the loop
        // ends one short of end, and the cut falls before the 10.
        std::size_t cut = box.begin + 1;
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            seen += points[i].weight;
            cut = i + 1;
            if (seen >= total / 2)
                break;
        }
        Box low{box.begin, cut};
        Box high{cut, box.end};
        measure(points, low);
        measure(points, high);
        *widest = low;
        boxes.push_back(high);
    }
    return boxes;
}

// Squared CIE76 distance; the root is left out because only comparisons use it.
double distance(const RtfPalette::Lab &a, const RtfPalette::Lab &b)
{
    const double dl = a.l - b.l;
    const double da = a.a - b.a;
    const double db = a.b - b.b;
    return dl * dl + da * da + db * db;
}

// Rounds and clamps each channel and drops the alpha byte that qRgb sets, giving 0x00RRGGBB.
QRgb rounded(const double rgb[3])
{
    return qRgb(std::clamp(static_cast<int>(std::lround(rgb[0])), 0, 255),
                std::clamp(static_cast<int>(std::lround(rgb[1])), 0, 255),
                std::clamp(static_cast<int>(std::lround(rgb[2])), 0, 255)) &
           0xFFFFFF;
}

// Lloyd's rounds: every point joins its nearest centre in CIELAB, every
// centre moves to the mean colour of its points.
void refine(const std::vector<Point> &points, std::vector<std::array<double, 3>> &centres)
{
    // Centres stay in RGB for averaging. Their Lab is recomputed each round from the rounded
    // colour, the same colour the palette will hold.
    std::vector<RtfPalette::Lab> labs(centres.size());
    for (int round = 0; round < kRefineRounds; ++round) {
        for (std::size_t c = 0; c < centres.size(); ++c)
            labs[c] = RtfPalette::toLab(rounded(centres[c].data()));
        std::vector<std::array<double, 4>> sums(centres.size(), {0, 0, 0, 0});
        for (const Point &p : points) {
            // Ties go to the lower-indexed centre, since only a strictly smaller distance replaces
            // the best.
            std::size_t best = 0;
            double bestDistance = std::numeric_limits<double>::max();
            for (std::size_t c = 0; c < labs.size(); ++c) {
                const double d = distance(p.lab, labs[c]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = c;
                }
            }
            for (int k = 0; k < 3; ++k)
                sums[best][static_cast<std::size_t>(k)] += p.weight * p.rgb[k];
            sums[best][3] += p.weight;
        }
        // A centre that won no points keeps its place instead of dividing by zero.
        for (std::size_t c = 0; c < centres.size(); ++c)
            if (sums[c][3] > 0)
                for (std::size_t k = 0; k < 3; ++k)
                    centres[c][k] = sums[c][k] / sums[c][3];
    }
}

} // namespace

RtfPalette::Lab RtfPalette::toLab(QRgb colour)
{
    // sRGB decoding table, built once on first use, mapping each 8-bit channel value to linear
    // light.
    static const std::array<float, 256> linear = [] {
        std::array<float, 256> table{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            table[static_cast<std::size_t>(i)] =
                static_cast<float>(v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        return table;
    }();
    const double r = linear[static_cast<std::size_t>(qRed(colour))];
    const double g = linear[static_cast<std::size_t>(qGreen(colour))];
    const double b = linear[static_cast<std::size_t>(qBlue(colour))];
    // D65 white.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // CIE L*a*b* companding: a cube root above ε = 216/24389 and the linear segment with κ =
    // 24389/27 below it.
    const auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    const double fx = f(x);
    const double fy = f(y);
    const double fz = f(z);
    return {static_cast<float>(116.0 * fy - 16.0), static_cast<float>(500.0 * (fx - fy)),
            static_cast<float>(200.0 * (fy - fz))};
}

// Leaves every member empty when fewColours holds, which is what exact() tests.
RtfPalette::RtfPalette(const QImage &picture)
{
    if (fewColours(picture))
        return;
    std::vector<Point> points = histogram(picture);
    // At most 256 boxes, so every entry index plus one fits the 16-bit cache slots in map.
    const std::vector<Box> boxes = medianCut(points, kMaxEntries);
    std::vector<std::array<double, 3>> centres;
    for (const Box &box : boxes) {
        std::array<double, 4> sum{0, 0, 0, 0};
        for (std::size_t i = box.begin; i < box.end; ++i) {
            for (std::size_t k = 0; k < 3; ++k)
                sum[k] += points[i].weight * points[i].rgb[k];
            sum[3] += points[i].weight;
        }
        // Each starting centre is its box's weighted mean; boxes are never empty, so sum[3] is
        // positive.
        centres.push_back({sum[0] / sum[3], sum[1] / sum[3], sum[2] / sum[3]});
    }
    refine(points, centres);
    for (const auto &centre : centres) {
        // The Lab comes from the rounded colour, so lookups measure against exactly what is
        // written.
        entries_.push_back(rounded(centre.data()));
        entryLab_.push_back(toLab(entries_.back()));
    }
    // One null pointer per 5-bit-per-channel cube; map allocates a cube's 512 slots on the first
    // colour that falls in it.
    nearest_.resize(kCubes);
}

RtfPalette::~RtfPalette() = default;

int RtfPalette::nearestEntry(QRgb colour) const
{
    // Scans every entry; map's cube and cell together cover all 24 bits, so this runs once per
    // distinct colour.
    const Lab lab = toLab(colour);
    int best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < entryLab_.size(); ++i) {
        const double d = distance(lab, entryLab_[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

} // namespace conversion
