/*
 * Builds the colour palettes a terminal offers at reduced depths and finds the entry nearest to
 * any colour. Each palette keeps its colours as RGB floats and, four to a group, as CIELAB
 * coordinates. searchNearest weighs a colour against every group with vector arithmetic. The
 * constructor marks every bin of the quantised-RGB table unknown; fill searches a bin's middle
 * colour once and stores the winner, so later lookups only index. of() builds each shared palette
 * on first request and keeps it for the life of the process.
 */
#include "conversion/engine/TerminalPalette.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace conversion {

namespace {

// sRGB to CIELAB (D65).
std::array<float, 3> labOf(QRgb rgb)
{
    // The sRGB curve undone, worked out once for each of the 256 levels.
    static const std::array<double, 256> linear = [] {
        // Built on the first call through a static local, so every later call only indexes 256
        // precomputed values.
        std::array<double, 256> table{};
        for (std::size_t c = 0; c < table.size(); ++c) {
            const double v = static_cast<double>(c) / 255.0;
            // Example: level 10 gives v = 0.0392, at most 0.04045, so its linear value is v /
            // 12.92 ≈ 0.00304; brighter levels take the power curve.
            table[c] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    const double r = linear[static_cast<std::size_t>(qRed(rgb))], g = linear[static_cast<std::size_t>(qGreen(rgb))],
                 b = linear[static_cast<std::size_t>(qBlue(rgb))];
    // X and Z are divided by the white point, so white (r = g = b = 1) gives x = y = z = 1 and
    // hence L = 100, a = b = 0.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    // Cube root above (6/29)^3, a straight line below it; the two pieces meet there, so near-black
    // colours get no jump in L.
    const auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    const double fx = f(x), fy = f(y), fz = f(z);
    return {static_cast<float>(116.0 * fy - 16.0), static_cast<float>(500.0 * (fx - fy)),
            static_cast<float>(200.0 * (fy - fz))};
}

// Far from every colour, but with a square well within a float's range.
constexpr float kFar = 1e15f;

// The basic colours as xterm shows them by default; most terminals are close.
constexpr QRgb kBasic[16] = {0x000000, 0xCD0000, 0x00CD00, 0xCDCD00, 0x0000EE, 0xCD00CD, 0x00CDCD, 0xE5E5E5,
                             0x7F7F7F, 0xFF0000, 0x00FF00, 0xFFFF00, 0x5C5CFF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Entries are the first `count` basic colours, with codes 0 to count - 1; `count` must not exceed
// the 16 in kBasic.
TerminalPalette *makeBasic(int count)
{
    std::vector<QRgb> colours;
    std::vector<int> codes;
    for (int i = 0; i < count; ++i) {
        colours.push_back(kBasic[i]);
        codes.push_back(i);
    }
    return new TerminalPalette(std::move(colours), std::move(codes));
}

} // namespace

std::optional<TerminalColors> ParseTerminalColors(QStringView name)
{
    // Trimmed and lowercased, so " TrueColor " parses; any other text gives nullopt.
    const QString n = name.trimmed().toString().toLower();
    if (n == u"truecolor" || n == u"24bit" || n == u"16m")
        return TerminalColors::TrueColor;
    if (n == u"256")
        return TerminalColors::Colors256;
    if (n == u"16")
        return TerminalColors::Colors16;
    if (n == u"8")
        return TerminalColors::Colors8;
    if (n == u"none" || n == u"2" || n == u"mono")
        return TerminalColors::None;
    return std::nullopt;
}

QString TerminalColorsName(TerminalColors colors)
{
    // None, and any value outside the enum, falls through to "none".
    switch (colors) {
    case TerminalColors::TrueColor:
        return QStringLiteral("truecolor");
    case TerminalColors::Colors256:
        return QStringLiteral("256");
    case TerminalColors::Colors16:
        return QStringLiteral("16");
    case TerminalColors::Colors8:
        return QStringLiteral("8");
    case TerminalColors::None:
        break;
    }
    return QStringLiteral("none");
}

TerminalPalette::TerminalPalette(std::vector<QRgb> colours, std::vector<int> codes)
    : colours_(std::move(colours)), codes_(std::move(codes)),
      table_(std::make_unique<std::atomic<std::uint8_t>[]>(std::size_t{1} << (3 * kBits)))
{
    // A lane with no entry holds kFar, whose squared distance loses to any real entry.
    constexpr Lanes far = {kFar, kFar, kFar, kFar};
    for (std::size_t i = 0; i < colours_.size(); ++i) {
        const QRgb c = colours_[i];
        components_.push_back(
            {static_cast<float>(qRed(c)), static_cast<float>(qGreen(c)), static_cast<float>(qBlue(c))});
        // A new group starts at every fourth entry; with 6 entries the second group's lanes 2 and
        // 3 stay padded.
        if (i % 4 == 0)
            lab_.push_back(LabGroup{far, far, far});
        const std::array<float, 3> lab = labOf(c);
        lab_.back().l[i % 4] = lab[0];
        lab_.back().a[i % 4] = lab[1];
        lab_.back().b[i % 4] = lab[2];
    }
    // kUnknown (255) marks an empty bin, which is why a palette holds at most 255 entries: index
    // 255 could not be told from "not yet searched".
    for (std::size_t i = 0, n = std::size_t{1} << (3 * kBits); i < n; ++i)
        table_[i].store(kUnknown, std::memory_order_relaxed);
}

int TerminalPalette::fill(std::uint32_t bin) const
{
    // With 6 bits, mask is 63 and each bin spans 4 levels. Example: (200, 100, 50) falls in bins
    // 50, 25, 12, whose middles 202, 102, 50 are searched.
    constexpr std::uint32_t mask = (1u << kBits) - 1;
    constexpr int step = 256 >> kBits;
    const auto middle = [](std::uint32_t level) { return static_cast<int>(level) * step + step / 2; };
    const int entry = searchNearest(qRgb(middle(bin >> (2 * kBits)), middle(bin >> kBits & mask), middle(bin & mask)));
    // Relaxed ordering is enough: a racing fill of the same bin stores the same entry.
    table_[bin].store(static_cast<std::uint8_t>(entry), std::memory_order_relaxed);
    return entry;
}

int TerminalPalette::searchNearest(QRgb rgb) const
{
    using Indices = std::int32_t __attribute__((vector_size(16)));
    const std::array<float, 3> lab = labOf(rgb);
    const Lanes l = {lab[0], lab[0], lab[0], lab[0]}, a = {lab[1], lab[1], lab[1], lab[1]},
                b = {lab[2], lab[2], lab[2], lab[2]};
    // Per lane: the nearest entry so far and its distance; a lane keeps the
    // first of equal distances, as a scan in order would.
    constexpr float kNone = std::numeric_limits<float>::max();
    Lanes best = {kNone, kNone, kNone, kNone};
    // Each lane starts as the first entry it will see; index holds the entry numbers of the
    // current group's four lanes.
    Indices bestIndex = {0, 1, 2, 3};
    Indices index = {0, 1, 2, 3};
    for (const LabGroup &group : lab_) {
        const Lanes dl = l - group.l, da = a - group.a, db = b - group.b;
        const Lanes d = dl * dl + da * da + db * db;
        // The comparison yields all-one bits in lanes that are strictly closer; strict < keeps the
        // earlier entry on a tie.
        const Indices closer = d < best;
        // Bitwise blending needs integer lanes, so the distances are reinterpreted, merged under
        // the mask, and turned back into floats.
        best = std::bit_cast<Lanes>((std::bit_cast<Indices>(d) & closer) | (std::bit_cast<Indices>(best) & ~closer));
        bestIndex = (index & closer) | (bestIndex & ~closer);
        index += 4;
    }
    // Across the four lanes, the smallest distance wins, and ties go to the lower index, so the
    // result matches a single scan in entry order.
    int lane = 0;
    for (int i = 1; i < 4; ++i)
        if (best[i] < best[lane] || (best[i] == best[lane] && bestIndex[i] < bestIndex[lane]))
            lane = i;
    return bestIndex[lane];
}

const TerminalPalette *TerminalPalette::of(TerminalColors colors)
{
    switch (colors) {
    case TerminalColors::Colors256: {
        // The 6 x 6 x 6 cube and the 24 grays; the first 16 entries are left
        // out, as each terminal's theme paints them its own way.
        static const TerminalPalette *const palette = [] {
            static constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
            std::vector<QRgb> colours;
            std::vector<int> codes;
            for (int i = 16; i < 256; ++i) {
                if (i < 232) {
                    // Example: code 196 gives n = 180, so levels 180/36 = 5, 30 % 6 = 0 and 0 give
                    // pure red (255, 0, 0).
                    const int n = i - 16;
                    // qRgb sets alpha to 0xFF; the mask clears it so colour() returns 0x00RRGGBB.
                    colours.push_back(qRgb(kLevels[n / 36], kLevels[n / 6 % 6], kLevels[n % 6]) & 0xFFFFFF);
                } else {
                    // The 24 grays run from 8 (code 232) to 238 (code 255) in steps of 10.
                    const int v = 8 + 10 * (i - 232);
                    colours.push_back(qRgb(v, v, v) & 0xFFFFFF);
                }
                codes.push_back(i);
            }
            return new TerminalPalette(std::move(colours), std::move(codes));
        }();
        return palette;
    }
    case TerminalColors::Colors16: {
        static const TerminalPalette *const palette = makeBasic(16);
        return palette;
    }
    case TerminalColors::Colors8: {
        static const TerminalPalette *const palette = makeBasic(8);
        return palette;
    }
    case TerminalColors::TrueColor:
    case TerminalColors::None:
        break;
    }
    // True colour and none write colours directly, so they have no palette.
    return nullptr;
}

} // namespace conversion
