// Terminal text at the reduced colour depths: the palette entry each colour
// is shown in, the escapes of every depth, and shapes chosen with the
// colours they will be drawn in.

#include "ConversionTestHost.h"

#include "conversion/engine/ShapeMatcher.h"
#include "conversion/engine/SymbolMasks.h"
#include "conversion/engine/TerminalPalette.h"

#include <platform/testing/ScriptedUi.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <limits>
#include <random>

using conversion::ShapeCell;
using conversion::ShapeChoice;
using conversion::ShapeMatcher;
using conversion::SymbolMasks;
using conversion::TerminalColors;
using conversion::TerminalPalette;

TEST(TerminalPaletteTest, EachColourIsShownInTheEntryTheEyeFindsNearest)
{
    struct Case {
        TerminalColors depth;
        QRgb colour;
        int code;
    };
    // Some colours sit just off an entry, such as 0xFEFEFE and 0xFFFFF0, and others fall between
    // entries, so a change to the distance measure shows here as a different code.
    const Case cases[] = {
        {TerminalColors::Colors256, 0xFF0000, 196},
        {TerminalColors::Colors256, 0xFF8700, 208},
        {TerminalColors::Colors256, 0x808080, 244}, // the gray ramp, not the cube's 102
        {TerminalColors::Colors256, 0x000000, 16},
        {TerminalColors::Colors256, 0xFEFEFE, 231},
        {TerminalColors::Colors256, 0x1C1C1C, 234},
        {TerminalColors::Colors16, 0xFF0000, 9},
        {TerminalColors::Colors16, 0xC00000, 1},
        {TerminalColors::Colors16, 0x0000C8, 4}, // a darker blue stays blue
        {TerminalColors::Colors16, 0xE0E0E0, 7},
        {TerminalColors::Colors16, 0x767676, 8},
        {TerminalColors::Colors16, 0xFFFFF0, 15},
        {TerminalColors::Colors8, 0xFFFF00, 3},
        {TerminalColors::Colors8, 0xFFFFFF, 7},
        {TerminalColors::Colors8, 0x202020, 0},
    };
    for (const Case &c : cases) {
        // The trace prints the colour in lowercase hex without leading zeros, so 0xFF8700 shows as
        // "ff8700" and black as "0".
        SCOPED_TRACE(QString::number(c.colour, 16).toStdString());
        const TerminalPalette *palette = TerminalPalette::of(c.depth);
        ASSERT_NE(palette, nullptr);
        EXPECT_EQ(palette->code(palette->nearest(c.colour)), c.code);
    }
    // TrueColor and None have no palette, and the shape test below dereferences of() directly, so
    // only reduced depths may be listed there.
    EXPECT_EQ(TerminalPalette::of(TerminalColors::TrueColor), nullptr);
    EXPECT_EQ(TerminalPalette::of(TerminalColors::None), nullptr);
    // The 256-colour palette reports 240 entries, so its size is not the depth's count of colours;
    // code() maps an entry's index to the number written in the escapes.
    EXPECT_EQ(TerminalPalette::of(TerminalColors::Colors256)->size(), 240);
}

namespace {

// Adds up the squared RGB distance between each sample and the colour the mask draws there. The
// cell is row-major, kColumns wide, and must hold kRows × kColumns samples; for example, a sample
// of 0x102030 drawn in black adds 256 + 1024 + 2304 = 3584.
double squaredError(const std::vector<QRgb> &cell, const conversion::SymbolMask &mask, QRgb ink, QRgb paper)
{
    double error = 0;
    for (int y = 0; y < ShapeCell::kRows; ++y)
        for (int x = 0; x < ShapeCell::kColumns; ++x) {
            const QRgb p = cell[static_cast<std::size_t>(y * ShapeCell::kColumns + x)];
            const QRgb c = mask.test(x, y) ? ink : paper;
            const double dr = qRed(p) - qRed(c), dg = qGreen(p) - qGreen(c), db = qBlue(p) - qBlue(c);
            error += dr * dr + dg * dg + db * db;
        }
    return error;
}

// The palette entry nearest to the mean of the samples a mask inks (or
// leaves), as the matcher rounds the mean.
QRgb nearestToMean(const TerminalPalette &palette, const std::vector<QRgb> &cell, const conversion::SymbolMask &mask,
                   bool inked, QRgb fallback)
{
    // The channel sums are ints; each sample adds at most 255 per channel, so one cell cannot
    // overflow them.
    int sum[3] = {0, 0, 0};
    int n = 0;
    for (int y = 0; y < ShapeCell::kRows; ++y)
        for (int x = 0; x < ShapeCell::kColumns; ++x)
            if (mask.test(x, y) == inked) {
                const QRgb p = cell[static_cast<std::size_t>(y * ShapeCell::kColumns + x)];
                sum[0] += qRed(p);
                sum[1] += qGreen(p);
                sum[2] += qBlue(p);
                ++n;
            }
    // When the mask inks every sample, or none, one side has no samples, and the caller's fallback
    // is returned instead.
    if (n == 0)
        return fallback;
    // Rounds half up by adding 0.5 before truncating; for example, a red sum of 5 over 2 samples
    // gives 2.5 + 0.5, which becomes 3.
    const float scale = 1.0f / static_cast<float>(n);
    return palette.colour(palette.nearest(static_cast<int>(static_cast<float>(sum[0]) * scale + 0.5f),
                                          static_cast<int>(static_cast<float>(sum[1]) * scale + 0.5f),
                                          static_cast<int>(static_cast<float>(sum[2]) * scale + 0.5f)));
}

// Cells of two or three colour patches with some noise, as photographs
// give them.
std::vector<QRgb> randomCell(std::mt19937 &random)
{
    // The noise moves each channel by up to ±12, and edge, from 0 to 15, picks both the split
    // point and its direction.
    std::uniform_int_distribution<int> component(0, 255), noise(-12, 12), edge(0, 15);
    const QRgb a = qRgb(component(random), component(random), component(random));
    const QRgb b = qRgb(component(random), component(random), component(random));
    const int split = edge(random);
    // Values below 8 make about half of the cells split by column.
    const bool vertical = edge(random) < 8;
    std::vector<QRgb> cell;
    for (int y = 0; y < ShapeCell::kRows; ++y)
        for (int x = 0; x < ShapeCell::kColumns; ++x) {
            // In a column split x is doubled before the compare. With split 5, x = 0, 1, 2 take
            // colour a and x = 3 onward take b. A split of 0 gives a cell all of b.
            const QRgb base = (vertical ? x * 2 : y) < split ? a : b;
            const auto jitter = [&](int c) { return std::clamp(c + noise(random), 0, 255); };
            // The mask clears the 0xFF alpha that qRgb sets, so samples carry plain RGB like the
            // other colours in this file.
            cell.push_back(qRgb(jitter(qRed(base)), jitter(qGreen(base)), jitter(qBlue(base))) & 0xFFFFFF);
        }
    return cell;
}

} // namespace

// The symbol is chosen with the palette colours it will be drawn in: never
// worse than the true-colour choice rounded to the palette afterwards, often
// better, and over many cells close to the best any symbol so drawn gives.
TEST(TerminalPaletteTest, ShapesAreChosenAgainstThePaletteNotRoundedAfterwards)
{
    const std::vector<conversion::SymbolMask> masks = SymbolMasks::blockMasks();
    for (const TerminalColors depth : {TerminalColors::Colors256, TerminalColors::Colors16}) {
        SCOPED_TRACE(conversion::TerminalColorsName(depth).toStdString());
        const TerminalPalette &palette = *TerminalPalette::of(depth);
        // The reduced matcher picks ink and paper among the palette's entries, while the free one
        // may pick any colour, which is then rounded for comparison.
        const ShapeMatcher reduced(masks, palette);
        const ShapeMatcher free(masks);
        // The fixed seed makes the 400 cells the same on every run, so the thresholds at the end
        // stay reproducible.
        std::mt19937 random(7);
        int better = 0;
        double total = 0, least = 0;
        for (int i = 0; i < 400; ++i) {
            const std::vector<QRgb> cell = randomCell(random);
            const ShapeChoice choice = reduced.match(cell.data());
            const auto &mask = reduced.masks()[static_cast<std::size_t>(choice.symbol)];
            // Both chosen colours must be the palette entries at the indices the choice reports.
            ASSERT_EQ(choice.ink, palette.colour(choice.inkIndex));
            ASSERT_EQ(choice.paper, palette.colour(choice.paperIndex));
            const double error = squaredError(cell, mask, choice.ink, choice.paper);

            const ShapeChoice exact = free.match(cell.data());
            const auto &exactMask = free.masks()[static_cast<std::size_t>(exact.symbol)];
            const QRgb roundedInk = palette.colour(palette.nearest(exact.ink));
            const QRgb roundedPaper = palette.colour(palette.nearest(exact.paper));
            const double rounded = squaredError(cell, exactMask, roundedInk, roundedPaper);
            // The palette-aware error may not exceed the rounded one beyond a relative 1e-6 and an
            // absolute 1e-3 margin, which leaves room for floating-point rounding.
            ASSERT_LE(error, rounded * (1 + 1e-6) + 1e-3) << "cell " << i;
            if (error < rounded * 0.98)
                ++better;

            double bestOfAll = std::numeric_limits<double>::max();
            for (const auto &m : reduced.masks()) {
                // Paper is found first so that it can stand in for the ink of a mask that inks
                // nothing.
                const QRgb paper = nearestToMean(palette, cell, m, false, 0);
                const QRgb ink = nearestToMean(palette, cell, m, true, paper);
                // A mask that inks all kSamples leaves paper at its fallback of 0, so that mask is
                // scored with ink on both sides.
                bestOfAll =
                    std::min(bestOfAll, squaredError(cell, m, ink, m.ink() == ShapeCell::kSamples ? ink : paper));
            }
            total += error;
            least += bestOfAll;
        }
        EXPECT_GT(better, 20);
        EXPECT_LE(total, least * 1.05);
    }
}

namespace {

// Converts a red-and-blue 2 × 1 picture to a terminal file and returns the file's bytes, or
// "failed" so that a failed run shows up as a mismatch in EXPECT_EQ.
QByteArray convertToTerminal(TerminalColors depth, bool shape, bool gray)
{
    platform::testing::ScriptedUi::installNew();
    QTemporaryDir dir;
    platform::Surface picture;
    // Red and blue cells; for shapes, each cell's left half red and right
    // half blue (white and black in gray mode, whose colours are fixed).
    conversion::testing::paint(picture, 2, 1, [](int x, int) { return x == 0 ? 0xFF0000u : 0x0000FFu; });
    platform::Surface source;
    const unsigned left = gray ? 0xFFFFFFu : 0xFF0000u, right = gray ? 0u : 0x0000FFu;
    // Each 16-pixel stretch is left for x % 16 below 8 and right otherwise; for example, x = 10 is
    // right.
    conversion::testing::paint(source, 32, 32, [&](int x, int) { return x % 16 < 8 ? left : right; });
    conversion::ConversionRequest request;
    request.Settings = conversion::testing::settingsFor(QStringLiteral("ANSI"));
    // Without double width each cell writes one character, so two cells give two characters per
    // line.
    request.Settings.DoubleWidth = false;
    request.Settings.GrayMode = gray;
    request.Settings.GrayChars = QStringLiteral("MMMNNQH$OC?7!>\";:'.- ");
    request.Settings.AnsiColors = depth;
    request.Picture = &picture;
    request.OutputPath = dir.filePath(QStringLiteral("art.ans"));
    // Gray pages without shapes use CharMode::None and take their characters from GrayChars.
    request.CharMode = shape ? conversion::CharMode::Shape : gray ? conversion::CharMode::None
                                                                  : conversion::CharMode::User;
    if (shape) {
        request.ShapeSource = &source;
        request.Symbols = conversion::ShapeSymbols::Blocks;
    }
    request.CharColor = platform::Colour::fromRgb(0xFFFFFF);
    request.BackColor = platform::Colour::fromRgb(0x000000);
    // The first cell takes the text's second character, as in the window.
    request.CustomText = QStringLiteral("AB");
    conversion::testing::TestHost host;
    if (conversion::ConvertPicture(request, host).outcome != conversion::ConversionResult::Outcome::Completed)
        return "failed";
    return conversion::testing::readAll(request.OutputPath);
}

} // namespace

TEST(TerminalPaletteTest, EveryDepthWritesItsOwnEscapes)
{
    struct Case {
        TerminalColors depth;
        bool shape;
        bool gray;
        QByteArray expected;
    };
    // True colour writes RGB triples and the other depths write palette codes. The second cell
    // keeps the first's background, so only its foreground escape is repeated.
    const Case cases[] = {
        {TerminalColors::TrueColor, false, false, "\x1b[48;2;0;0;0;38;2;255;0;0mB\x1b[38;2;0;0;255mA\x1b[0m\n"},
        {TerminalColors::Colors256, false, false, "\x1b[48;5;16;38;5;196mB\x1b[38;5;21mA\x1b[0m\n"},
        {TerminalColors::Colors16, false, false, "\x1b[40;91mB\x1b[34mA\x1b[0m\n"},
        {TerminalColors::Colors8, false, false, "\x1b[40;31mB\x1b[34mA\x1b[0m\n"},
        // Red and blue as gray levels, in light characters on the dark page.
        {TerminalColors::Colors16, false, true, "\x1b[40;97m\".\x1b[0m\n"},
        {TerminalColors::None, false, true, "\".\n"},
        {TerminalColors::Colors256, true, false, "\x1b[38;5;196;48;5;21m\u258C\u258C\x1b[0m\n"},
        {TerminalColors::Colors16, true, false, "\x1b[91;44m\u258C\u258C\x1b[0m\n"},
        {TerminalColors::None, true, true, "\u258C\u258C\n"},
    };
    for (const Case &c : cases) {
        // Percent-encoding turns the escape bytes into printable text for the trace.
        SCOPED_TRACE(c.expected.toPercentEncoding().toStdString());
        EXPECT_EQ(convertToTerminal(c.depth, c.shape, c.gray), c.expected);
    }
}
