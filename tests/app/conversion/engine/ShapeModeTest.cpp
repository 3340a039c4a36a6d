#include "ConversionTestHost.h"

#include "conversion/engine/ShapeMatcher.h"
#include "conversion/engine/ShapeSampler.h"
#include "conversion/engine/SymbolMasks.h"
#include "conversion/engine/modTesslo.h"

#include <platform/testing/ScriptedUi.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

using conversion::ShapeCell;
using conversion::ShapeChoice;
using conversion::ShapeMatcher;
using conversion::SymbolMask;
using conversion::SymbolMasks;
using platform::Surface;

namespace {

constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlue = 0x0000FF;

// A cell whose sample (x, y) is inked where `inked` says.
std::vector<QRgb> cellOf(const std::function<bool(int, int)> &inked, QRgb ink, QRgb paper)
{
    std::vector<QRgb> samples;
    for (int y = 0; y < ShapeCell::kRows; ++y)
        for (int x = 0; x < ShapeCell::kColumns; ++x)
            samples.push_back(inked(x, y) ? ink : paper);
    return samples;
}

// The cell as the chosen symbol and colours show it.
std::vector<QRgb> shown(const ShapeMatcher &matcher, const ShapeChoice &choice)
{
    const SymbolMask &mask = matcher.masks()[static_cast<std::size_t>(choice.symbol)];
    return cellOf([&](int x, int y) { return mask.test(x, y); }, choice.ink & 0xFFFFFF, choice.paper & 0xFFFFFF);
}

QString symbolOf(const ShapeMatcher &matcher, const ShapeChoice &choice)
{
    const char32_t code = matcher.masks()[static_cast<std::size_t>(choice.symbol)].code;
    return QString::fromUcs4(&code, 1);
}

} // namespace

// Every cell drawn exactly in two colours by a block shape comes back as
// that shape, whichever of its two colours is the ink.
TEST(ShapeMatcherTest, ReproducesTwoColourBlockShapesExactly)
{
    const ShapeMatcher matcher(SymbolMasks::blockMasks());
    const std::vector<std::pair<const char *, std::function<bool(int, int)>>> shapes{
        {"left half", [](int x, int) { return x < 4; }},
        {"upper half", [](int, int y) { return y < 8; }},
        {"lower three eighths", [](int, int y) { return y >= 10; }},
        {"right eighth", [](int x, int) { return x == 7; }},
        {"diagonal quadrants", [](int x, int y) { return (x < 4) == (y < 8); }},
        {"three quadrants", [](int x, int y) { return x < 4 || y >= 8; }},
        {"nothing", [](int, int) { return false; }},
    };
    for (const auto &[name, inked] : shapes) {
        SCOPED_TRACE(name);
        const std::vector<QRgb> cell = cellOf(inked, kRed, kBlue);
        const ShapeChoice choice = matcher.match(cell.data());
        EXPECT_EQ(shown(matcher, choice), cell) << qPrintable(symbolOf(matcher, choice));
    }
}

// A cell no symbol draws exactly gets the means under ink and paper of the
// best shape: a soft left-to-right edge is split down the middle.
TEST(ShapeMatcherTest, ColoursAreTheMeansUnderInkAndPaper)
{
    const ShapeMatcher matcher(SymbolMasks::blockMasks());
    const std::vector<QRgb> cell = cellOf([](int x, int) { return x < 4; }, 0, 0);
    std::vector<QRgb> ramp;
    for (int y = 0; y < ShapeCell::kRows; ++y)
        for (int x = 0; x < ShapeCell::kColumns; ++x)
            ramp.push_back(qRgb(x * 30, 0, 0) & 0xFFFFFF);
    const ShapeChoice choice = matcher.match(ramp.data());
    EXPECT_EQ(symbolOf(matcher, choice), QStringLiteral("\u258C"));
    // Columns 0-3 average 45, columns 4-7 average 165.
    EXPECT_EQ(choice.ink & 0xFFFFFF, qRgb(45, 0, 0) & 0xFFFFFF);
    EXPECT_EQ(choice.paper & 0xFFFFFF, qRgb(165, 0, 0) & 0xFFFFFF);
}

// With the colours fixed (gray mode) a shape and its negative differ: light
// above dark in light ink on dark paper is the upper half, not the lower.
TEST(ShapeMatcherTest, FixedColoursPickTheShapeThatPutsInkWhereItIsLight)
{
    const ShapeMatcher matcher(SymbolMasks::blockMasks(), 0xFFFFFF, 0x000000);
    const std::vector<QRgb> cell = cellOf([](int, int y) { return y < 8; }, 0xF0F0F0, 0x101010);
    const ShapeChoice choice = matcher.match(cell.data());
    EXPECT_EQ(symbolOf(matcher, choice), QStringLiteral("\u2580"));
    EXPECT_EQ(choice.ink & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(choice.paper & 0xFFFFFF, 0u);
}

// ASCII masks come from the font: a blank has no ink, "|" and "-" ink a
// column and a row, and no two symbols share a shape.
TEST(SymbolMasksTest, AsciiShapesAreRenderedFromTheFont)
{
    const SymbolMasks masks(conversion::ShapeSymbols::Ascii, QFont(QStringLiteral("DejaVu Sans Mono")));
    const auto find = [&](char32_t code) -> const SymbolMask * {
        for (const SymbolMask &m : masks.masks())
            if (m.code == code)
                return &m;
        return nullptr;
    };
    ASSERT_NE(find(U' '), nullptr);
    EXPECT_EQ(find(U' ')->ink(), 0);
    ASSERT_NE(find(U'|'), nullptr);
    ASSERT_NE(find(U'-'), nullptr);
    const SymbolMask &bar = *find(U'|');
    const SymbolMask &dash = *find(U'-');
    EXPECT_TRUE(bar.test(3, 8) || bar.test(4, 8));
    EXPECT_FALSE(bar.test(0, 8));
    EXPECT_FALSE(dash.test(4, 1));
    EXPECT_GT(find(U'@')->ink(), find(U'.')->ink());
    for (std::size_t i = 0; i < masks.masks().size(); ++i)
        for (std::size_t j = i + 1; j < masks.masks().size(); ++j)
            EXPECT_NE(masks.masks()[i].bits, masks.masks()[j].bits);
}

// Shrinking averages whole areas: stripes one pixel wide become their mean
// gray, not every other stripe.
TEST(ShapeSamplerTest, ShrinkingAveragesAndEnlargingInterpolates)
{
    QImage stripes(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            stripes.setPixel(x, y, x % 2 ? 0xFFFFFFFF : 0xFF000000);
    conversion::ShapeSampler shrink(stripes, 1, 1);
    shrink.sampleRow(0);
    for (int i = 0; i < ShapeCell::kSamples; ++i)
        EXPECT_NEAR(qRed(shrink.cell(0)[i]), 128, 1) << i;

    QImage two(2, 1, QImage::Format_RGB32);
    two.setPixel(0, 0, 0xFF000000);
    two.setPixel(1, 0, 0xFFFFFFFF);
    conversion::ShapeSampler enlarge(two, 1, 1);
    enlarge.sampleRow(0);
    // Left to right the samples brighten steadily.
    for (int x = 1; x < ShapeCell::kColumns; ++x)
        EXPECT_GE(qRed(enlarge.cell(0)[x]), qRed(enlarge.cell(0)[x - 1]));
    EXPECT_LT(qRed(enlarge.cell(0)[0]), 40);
    EXPECT_GT(qRed(enlarge.cell(0)[7]), 215);
}

namespace {

// The mean of `channel` over the source area [x0, x1) x [y0, y1), partial
// pixels weighed by how much of them it covers.
double areaMean(const QImage &image, int (*channel)(QRgb), double x0, double x1, double y0, double y1)
{
    double sum = 0;
    for (int y = static_cast<int>(y0); y < y1; ++y)
        for (int x = static_cast<int>(x0); x < x1; ++x) {
            const double w = (std::min(x + 1.0, x1) - std::max<double>(x, x0)) *
                             (std::min(y + 1.0, y1) - std::max<double>(y, y0));
            sum += w * channel(image.pixel(x, y));
        }
    return sum / ((x1 - x0) * (y1 - y0));
}

} // namespace

// Each channel keeps its own values, also where a sample covers a varying
// number of source pixels (scales that are not whole numbers) and where
// the picture already has one pixel a sample.
TEST(ShapeSamplerTest, EverySampleIsItsAreasMeanChannelByChannel)
{
    struct Case {
        int width, height, columns, rows;
    };
    for (const Case c : {Case{43, 37, 2, 1}, Case{100, 29, 3, 1}, Case{16, 32, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " to " << c.columns << "x" << c.rows);
        QImage picture(c.width, c.height, QImage::Format_RGB32);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                picture.setPixel(x, y, qRgb(x * 255 / c.width, (x * 7 + y * 13) % 256, y * 255 / c.height));
        conversion::ShapeSampler sampler(picture, c.columns, c.rows);
        const double sx = static_cast<double>(c.width) / (c.columns * ShapeCell::kColumns);
        const double sy = static_cast<double>(c.height) / (c.rows * ShapeCell::kRows);
        for (int row = 0; row < c.rows; ++row) {
            sampler.sampleRow(row);
            for (int column = 0; column < c.columns; ++column)
                for (int i = 0; i < ShapeCell::kSamples; ++i) {
                    const int ox = column * ShapeCell::kColumns + i % ShapeCell::kColumns;
                    const int oy = row * ShapeCell::kRows + i / ShapeCell::kColumns;
                    const QRgb got = sampler.cell(column)[i];
                    const auto expect = [&](int (*channel)(QRgb)) {
                        return areaMean(picture, channel, ox * sx, (ox + 1) * sx, oy * sy, (oy + 1) * sy);
                    };
                    ASSERT_NEAR(qRed(got), expect(qRed), 0.51) << "sample " << ox << "," << oy;
                    ASSERT_NEAR(qGreen(got), expect(qGreen), 0.51) << "sample " << ox << "," << oy;
                    ASSERT_NEAR(qBlue(got), expect(qBlue), 0.51) << "sample " << ox << "," << oy;
                }
        }
    }
}

namespace {

struct ShapeRun {
    QTemporaryDir dir;
    QByteArray output;
    conversion::ConversionResult result;
};

// Converts a grid of `cells` x 1 cells from a source picture painted by
// `colour`, in shape mode.
void convertShape(ShapeRun &run, const char *format, int cells, int sourceWidth, int sourceHeight,
                  const std::function<unsigned(int, int)> &colour,
                  conversion::ShapeSymbols symbols = conversion::ShapeSymbols::Blocks, bool gray = false)
{
    platform::testing::ScriptedUi::installNew();
    Surface grid;
    conversion::testing::paint(grid, cells, 1, [](int, int) { return 0x808080u; });
    Surface source;
    conversion::testing::paint(source, sourceWidth, sourceHeight, colour);
    conversion::ConversionRequest request;
    request.Settings = conversion::testing::settingsFor(QString::fromLatin1(format));
    request.Settings.DoubleWidth = false;
    request.Settings.GrayMode = gray;
    request.Settings.GrayChars = QStringLiteral("MMMNNQH$OC?7!>\";:'.- ");
    request.Settings.FontName = QStringLiteral("DejaVu Sans Mono");
    request.Picture = &grid;
    request.ShapeSource = &source;
    request.OutputPath = run.dir.filePath(QStringLiteral("art.") + QString::fromLatin1(format).toLower());
    request.FontSize = QStringLiteral("12");
    request.CharMode = conversion::CharMode::Shape;
    request.Symbols = symbols;
    request.CharColor = platform::Colour::fromRgb(0xFFFFFF);
    request.BackColor = platform::Colour::fromRgb(0x000000);
    conversion::testing::TestHost host;
    run.result = conversion::ConvertPicture(request, host);
    run.output = conversion::testing::readAll(request.OutputPath);
}

unsigned leftRedRightBlue(int x, int) { return x % 16 < 8 ? 0xFF0000u : 0x0000FFu; }

} // namespace

// Two cells of the same shape and colours share one colour switch; the row
// ends with one reset.
TEST(ShapeModeTest, TerminalTextSendsColoursOnlyWhenTheyChange)
{
    ShapeRun run;
    convertShape(run, "ANSI", 2, 32, 32, leftRedRightBlue);
    ASSERT_EQ(run.result.outcome, conversion::ConversionResult::Outcome::Completed);
    EXPECT_EQ(run.output, QByteArray("\x1b[38;2;255;0;0;48;2;0;0;255m\u258C\u258C\x1b[0m\n"));
}

// HTML and RTF carry the pair of colours each its own way.
TEST(ShapeModeTest, EveryTextFormatWritesTheSymbolAndItsTwoColours)
{
    struct Case {
        const char *format;
        std::vector<QByteArray> expected;
    };
    const std::vector<Case> cases{
        {"HTML", {"<span style=\"color:#FF0000;background-color:#0000FF\">&#9612;&#9612;</span>\r\n"}},
        {"RTF",
         {"{\\colortbl\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n",
          "\\cf0\\chcbpat1 \\u9612?\\u9612?\\par \r\n}\r\n"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        ShapeRun run;
        convertShape(run, c.format, 2, 32, 32, leftRedRightBlue);
        ASSERT_EQ(run.result.outcome, conversion::ConversionResult::Outcome::Completed);
        for (const QByteArray &part : c.expected)
            EXPECT_TRUE(run.output.contains(part)) << run.output.toStdString();
    }
}

// The picture shows each cell in its paper colour with its symbol in ink.
TEST(ShapeModeTest, BmpPaintsInkAndPaperOfEveryCell)
{
    ShapeRun run;
    convertShape(run, "BMP", 2, 32, 32, leftRedRightBlue);
    ASSERT_EQ(run.result.outcome, conversion::ConversionResult::Outcome::Completed);
    QImage image;
    ASSERT_TRUE(image.loadFromData(run.output, "BMP"));
    ASSERT_GT(image.width(), 4);
    const int cell = image.width() / 2;
    const int y = image.height() / 2;
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(image.pixel(c * cell + 1, y) & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(image.pixel(c * cell + cell - 2, y) & 0xFFFFFF, 0x0000FFu);
    }
}

// Gray mode keeps the one character colour and the page colour and picks
// ASCII symbols by shape: a bright vertical bar on black becomes "|".
TEST(ShapeModeTest, GrayModeMatchesShapesInTheCharacterColour)
{
    ShapeRun run;
    convertShape(
        run, "TXT", 1, 8, 16, [](int x, int) { return x == 3 || x == 4 ? 0xFFFFFFu : 0u; },
        conversion::ShapeSymbols::Ascii, true);
    ASSERT_EQ(run.result.outcome, conversion::ConversionResult::Outcome::Completed);
    EXPECT_EQ(run.output, QByteArray("|\r\n"));
}
