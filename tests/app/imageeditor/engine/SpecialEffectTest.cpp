/*
 * Checks ApplySpecialEffect, which picks an effect by style code: tone curve, woodcut, soften,
 * sharpen, relief, canvas, lamplight, mosaic or quality squares. Some codes also read an extra
 * text. Hand-worked gray pictures show that the filters change the picture in place, so later
 * pixels read neighbours already written, and that pictures below each filter's frame pass
 * unchanged. One test drives CanvasWith directly, over a WorkRaster whose source and target are
 * the same surface and with a scripted random source, to pin down its order of moves. The rest
 * cover the tone table, the block effects, stopped runs and the failure box for too few rows.
 */
#include "EffectTestHost.h"

#include "imageeditor/engine/EffectRun.h"
#include "imageeditor/engine/FilterEffects.h"
#include "imageeditor/engine/PixelEffects.h"
#include "imageeditor/engine/WorkRaster.h"
#include "imageeditor/engine/modImgEdit.h"

#include <platform/testing/ScriptedUi.h>

#include <gtest/gtest.h>

#include <vector>

using namespace imageeditor;
using namespace imageeditor::testing;
using platform::MsgAnswer;
using platform::Surface;
using platform::testing::ScriptedUi;

namespace {

class SpecialEffectTest : public ::testing::Test {
protected:
    // The extra text defaults to empty. The destination starts white, so squares that no block
    // effect paints stay visible.
    std::unique_ptr<Surface> run(const Surface &source, const char *style, const char *extra = "")
    {
        auto out = whiteLike(source);
        EXPECT_TRUE(ApplySpecialEffect(host, source, *out, QString::fromLatin1(style), QString::fromLatin1(extra)));
        return out;
    }

    EffectTestHost host;
};

// Rows of gray levels for hand-worked examples.
std::unique_ptr<Surface> grays(std::initializer_list<std::initializer_list<int>> levels)
{
    // The rows are copied into vectors so they can be read by index. The picture's width is taken
    // from the first row.
    std::vector<std::vector<int>> rows;
    for (const auto &row : levels) {
        rows.emplace_back();
        for (int v : row)
            rows.back().push_back(gray(v));
    }
    auto picture = std::make_unique<Surface>(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            picture->setPixel(static_cast<int>(x), static_cast<int>(y), rows[y][x]);
    return picture;
}

// The low byte is red. On gray pictures all three channels agree, so it stands for the level.
int level(const Surface &s, int x, int y) { return s.pixel(x, y) & 0xFF; }

} // namespace

TEST(ToneTable, ListedEntries)
{
    // Each table maps a level 0..255 to its new level and is indexed by that level.
    const ToneTable bright = MakeToneTable(1.1f);
    const ToneTable dark = MakeToneTable(0.9f);
    // In these entries halves land on the even neighbour: 5·1.1 = 5.5 gives 6, 15·1.1 = 16.5 gives
    // 16, and 5·0.9 = 4.5 gives 4. For the bright curve, levels of 232 and above cap at 255.
    const struct {
        const ToneTable &table;
        int l;
        int v;
    } cases[] = {{bright, 5, 6},     {bright, 15, 16},   {bright, 25, 28}, {bright, 231, 254},
                 {bright, 232, 255}, {bright, 255, 255}, {bright, 0, 0},   {dark, 5, 4},
                 {dark, 15, 14},     {dark, 25, 22},     {dark, 255, 230}, {dark, 1, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(c.table[static_cast<std::size_t>(c.l)], c.v) << (&c.table == &bright ? "1.1" : "0.9") << " " << c.l;
}

TEST_F(SpecialEffectTest, ToneCurveAndWoodcutPerPixel)
{
    // Each channel goes through the table separately: (5, 15, 25) becomes (6, 16, 28) on the
    // bright curve and (4, 14, 22) on the dark one.
    const auto source = pictureOf({{rgb(5, 15, 25), rgb(128, 128, 128), rgb(127, 128, 128), rgb(255, 129, 0)}});
    const auto light = run(*source, "ml", "Bright");
    EXPECT_EQ(light->pixel(0, 0), rgb(6, 16, 28));
    const auto shade = run(*source, "ml", "dark");
    EXPECT_EQ(shade->pixel(0, 0), rgb(4, 14, 22));
    // Any text but "bright" is the 0.9 curve.
    EXPECT_EQ(run(*source, "ML", "xyz")->pixel(0, 0), rgb(4, 14, 22));

    // Woodcut sums the three channels: 384 or more turns white, less turns black. So 127 + 128 +
    // 128 = 383 is black, while 255 + 129 + 0 = 384 is white.
    const auto woodcut = run(*source, "mk");
    EXPECT_EQ(woodcut->pixel(0, 0), 0);
    EXPECT_EQ(woodcut->pixel(1, 0), kWhite); // 384
    EXPECT_EQ(woodcut->pixel(2, 0), 0);      // 383
    EXPECT_EQ(woodcut->pixel(3, 0), kWhite); // 384
}

TEST_F(SpecialEffectTest, FlatPictureThroughFilters)
{
    // A flat picture has no differences between neighbours, so soften, sharpen and canvas give it
    // back unchanged.
    const auto flat = filled(6, 5, rgb(90, 40, 200));
    EXPECT_TRUE(samePixels(*run(*flat, "rh"), *flat));
    EXPECT_TRUE(samePixels(*run(*flat, "ruihua"), *flat));
    EXPECT_TRUE(samePixels(*run(*flat, "yh"), *flat));

    // Relief of equal neighbours gives 0 + 128 in each channel. Only pixels with x ≤ w − 3 and y ≤
    // h − 3 are processed, and the rest keep the source colour.
    const auto relief = run(*flat, "fd");
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            ASSERT_EQ(relief->pixel(x, y), x <= 3 && y <= 2 ? gray(128) : rgb(90, 40, 200)) << x << "," << y;
}

TEST_F(SpecialEffectTest, FiltersReadNeighboursAlreadyChanged)
{
    // Soften: (1, 1) becomes 90 / 9 = 10; (1, 2) then sums that 10, not 90.
    const auto soft = run(*grays({{0, 0, 0}, {0, 90, 0}, {0, 0, 0}, {0, 0, 0}}), "rh");
    EXPECT_EQ(level(*soft, 1, 1), 10);
    // The eight zeros plus that 10 make 10, and 10 / 9 gives 1.
    EXPECT_EQ(level(*soft, 1, 2), 1);
    EXPECT_EQ(level(*soft, 0, 0), 0);

    // Sharpen: (2, 2) reads (1, 1) after it became 150: 100 + (100 − 150) / 2.
    const auto sharp = run(*grays({{0, 0, 0, 0}, {0, 100, 100, 0}, {0, 100, 100, 0}, {0, 0, 0, 0}}), "ruihua");
    // (2, 1) and (1, 2) read a zero top-left neighbour, as (1, 1) did, so all three become 100 +
    // 100 / 2.
    EXPECT_EQ(level(*sharp, 1, 1), 150);
    EXPECT_EQ(level(*sharp, 2, 1), 150);
    EXPECT_EQ(level(*sharp, 1, 2), 150);
    EXPECT_EQ(level(*sharp, 2, 2), 75);

    // Truncation toward zero: 10 + (10 − 13) / 2 = 9; limits at both ends.
    const auto limits = run(*pictureOf({{rgb(13, 0, 255), 0, 0}, {0, rgb(10, 255, 0), 0}, {0, 0, 0}}), "ruihua");
    // In the same pixel, green 255 + 255 / 2 is capped at 255 and blue 0 − 255 / 2 is raised to 0.
    EXPECT_EQ(limits->pixel(1, 1), rgb(9, 255, 0));

    // Relief reads the lower-right neighbour's old value: 255 − 0 + 128 is
    // limited to 255, and a dark pixel over a light one goes to 0.
    const auto relief = run(*pictureOf({{kWhite, gray(100), gray(9)}, {gray(9), 0, gray(237)}, {0, 0, 0}}), "fd");
    EXPECT_EQ(relief->pixel(0, 0), kWhite);
    EXPECT_EQ(relief->pixel(1, 1), 0); // not processed: keeps black
}

TEST_F(SpecialEffectTest, ReliefClampsNegativeToItsMagnitude)
{
    // |9 − 237 + 128| = 100.
    const auto relief = run(*pictureOf({{gray(9), 0, 0}, {0, gray(237), 0}, {0, 0, 0}}), "fd");
    EXPECT_EQ(relief->pixel(0, 0), gray(100));
}

TEST_F(SpecialEffectTest, SmallPicturesAreLeftAlone)
{
    // These sizes fall below each filter's frame, so the run copies the source untouched. Canvas
    // leaves a picture alone when either side is 5.
    const struct {
        const char *style;
        int w;
        int h;
    } cases[] = {{"rh", 2, 9}, {"rh", 9, 2}, {"ruihua", 2, 9}, {"ruihua", 9, 2}, {"fd", 2, 9},
                 {"fd", 9, 2}, {"yh", 5, 9}, {"yh", 9, 5},     {"rh", 1, 1},     {"yh", 1, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.style << " " << c.w << "x" << c.h);
        const auto source = pattern(c.w, c.h);
        EXPECT_TRUE(samePixels(*run(*source, c.style), *source));
    }
}

TEST_F(SpecialEffectTest, CanvasDrawsDxBeforeDyAndKeepsItsFrame)
{
    // Draws alternate 0 (−1) and 0.99 (+1): with dx first every pixel takes
    // (x − 1, y + 1), a row not yet reached, so the result is a plain shift.
    const auto original = pattern(8, 9);
    // The picture is both source and target of the WorkRaster, so a move reads pixels that are
    // either already moved or not yet reached.
    Surface picture(8, 9);
    picture.bitBlt(0, 0, 8, 9, *original, 0, 0);
    EffectTestHost localHost;
    // The run is tied to a local host and counts 9 rows of progress.
    EffectRun frame(localHost, 9);
    WorkRaster work(picture, picture);
    bool low = false;
    // The lambda is the random source, and its calls alternate between 0.0 and 0.99.
    CanvasWith(work.raster(), frame, [&low] {
        low = !low;
        return low ? 0.0 : 0.99;
    });
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 8; ++x) {
            // Moved pixels lie at x 2..4 and y 2..5, which leaves a frame of two pixels at the
            // left and top and three at the right and bottom of the 8×9 picture.
            const bool moved = y >= 2 && y <= 5 && x >= 2 && x <= 4;
            ASSERT_EQ(picture.pixel(x, y), moved ? original->pixel(x - 1, y + 1) : original->pixel(x, y))
                << x << "," << y;
        }

    // With the program's random source every colour still comes from the
    // picture, and the frame of two and three pixels stays.
    const auto canvas = run(*original, "yh");
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 8; ++x) {
            if (x < 2 || y < 2 || x > 4 || y > 5) {
                ASSERT_EQ(canvas->pixel(x, y), original->pixel(x, y)) << x << "," << y;
                continue;
            }
            bool found = false;
            for (int sy = 0; sy < 9 && !found; ++sy)
                for (int sx = 0; sx < 8 && !found; ++sx)
                    found = canvas->pixel(x, y) == original->pixel(sx, sy);
            ASSERT_TRUE(found) << x << "," << y;
        }
}

TEST_F(SpecialEffectTest, LamplightDiscAroundItsFixedCentre)
{
    // On black the result is the light alone: 195 at (30, 40), 190 one pixel to its left, falling
    // to 0 at distance 39.
    const auto dark = run(*filled(31, 41, 0), "dg");
    EXPECT_EQ(dark->pixel(30, 40), gray(195));
    EXPECT_EQ(dark->pixel(29, 40), gray(190));
    EXPECT_EQ(dark->pixel(30, 1), 0);        // d = 39: e = 0
    EXPECT_EQ(dark->pixel(30, 0), 0);        // d = 40: outside
    EXPECT_EQ(dark->pixel(0, 14), gray(3));  // e = −3.49, its magnitude
    EXPECT_EQ(dark->pixel(0, 40), gray(44)); // e = 44.99999999999999
    // Fractions are cut off, as with 44.99 giving 44, and 250 plus 195 is capped at 255.
    EXPECT_EQ(run(*filled(31, 41, gray(250)), "dg")->pixel(30, 40), gray(255));

    // Smaller than the disc: only the part inside is lit.
    const auto small = run(*filled(20, 20, 0), "dg");
    // In 20×20 the lit corner (19, 19) reaches 76, while the far corners stay black.
    EXPECT_EQ(small->pixel(19, 19), gray(76));
    EXPECT_EQ(small->pixel(0, 0), 0);
    EXPECT_EQ(small->pixel(19, 0), 0); // d = 41.2
}

TEST_F(SpecialEffectTest, MosaicSquaresStartAtBlockCentres)
{
    // In this 3×3 mosaic the square starts at (1, 1) and takes its colour, 36. Row 0 and column 0
    // are never painted and stay white.
    const auto three = grays({{0, 9, 18}, {27, 36, 45}, {54, 63, 72}});
    const auto mosaic = run(*three, "msk");
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(mosaic->pixel(x, y), x == 0 || y == 0 ? kWhite : gray(36)) << x << "," << y;

    // Each entry gives the last column painted on row 2 for a width. Column 0 always stays white.
    const struct {
        int w;
        int lastPainted;
    } widths[] = {{10, 9}, {11, 9}, {9, 8}, {4, 3}};
    for (const auto &c : widths) {
        SCOPED_TRACE(c.w);
        const auto out = run(*filled(c.w, 3, gray(40)), "msk");
        for (int x = 0; x < c.w; ++x)
            EXPECT_EQ(out->pixel(x, 2), x >= 1 && x <= c.lastPainted ? gray(40) : kWhite) << x;
    }
}

TEST_F(SpecialEffectTest, QualitySquaresTakeTheirCornerPixel)
{
    // With 1/2 the squares are 2 wide, start at 1 and copy their top-left pixel. Columns 1–2 take
    // column 1, column 3 takes 3, and row and column 0 stay white.
    const auto source = pattern(4, 4);
    const auto half = run(*source, "fbl", "1/2");
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const int cornerX = x < 1 ? -1 : (x < 3 ? 1 : 3);
            const int cornerY = y < 1 ? -1 : (y < 3 ? 1 : 3);
            const int expected = cornerX < 0 || cornerY < 0 ? kWhite : source->pixel(cornerX, cornerY);
            EXPECT_EQ(half->pixel(x, y), expected) << x << "," << y;
        }
    // With 1/5 on 12×7, (10, 6) lies in the square whose corner is (6, 6), and (11, 1) is a corner
    // itself.
    const auto fifth = run(*pattern(12, 7), "fbl", "1/5");
    EXPECT_EQ(fifth->pixel(10, 6), pattern(12, 7)->pixel(6, 6));
    EXPECT_EQ(fifth->pixel(11, 1), pattern(12, 7)->pixel(11, 1));
    // With 1/3 on 4×4, (3, 3) shares the square whose corner is (1, 1).
    const auto third = run(*source, "fbl", "1/3");
    EXPECT_EQ(third->pixel(3, 3), source->pixel(1, 1));
}

TEST_F(SpecialEffectTest, RunStartedWhileStoppedPaintsNoSquares)
{
    const auto source = pattern(9, 9);
    // After a stop request, the pixel effects and filters give back the source. The block effects
    // paint no square and leave the destination white.
    host.stopRequest().request();
    for (const char *style : {"ml", "rh", "ruihua", "fd", "yh", "mk", "dg"}) {
        SCOPED_TRACE(style);
        EXPECT_TRUE(samePixels(*run(*source, style), *source));
    }
    EXPECT_TRUE(samePixels(*run(*source, "msk"), *filled(9, 9, kWhite)));
    EXPECT_TRUE(samePixels(*run(*source, "fbl", "1/3"), *filled(9, 9, kWhite)));
}

TEST_F(SpecialEffectTest, UnknownCodeLeavesTheDestinationWhite)
{
    // An unknown code writes nothing, yet the run still returns true.
    EXPECT_TRUE(samePixels(*run(*pattern(5, 5), "zw"), *filled(5, 5, kWhite)));
}

TEST_F(SpecialEffectTest, TooFewRowsForTheBlockStripIsAFailure)
{
    // H / n rounds to no steps (halves to even: 1 / 2 gives 0).
    const struct {
        const char *style;
        const char *extra;
        int h;
    } cases[] = {{"msk", "", 1}, {"fbl", "1/2", 1}, {"fbl", "1/5", 2}, {"fbl", "1/4", 9}};
    // Each case must return false and show exactly one box. A new ScriptedUi per case makes each
    // count start from zero.
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.style << " " << c.extra << " h=" << c.h);
        auto *ui = ScriptedUi::installNew();
        ui->answer(MsgAnswer::Ok);
        const auto source = pattern(6, c.h);
        auto out = whiteLike(*source);
        EXPECT_FALSE(
            ApplySpecialEffect(host, *source, *out, QString::fromLatin1(c.style), QString::fromLatin1(c.extra)));
        EXPECT_EQ(ui->messages().size(), 1u);
    }
    // Two rows are enough for 1/3 (0.67 rounds to 1).
    EXPECT_EQ(run(*filled(4, 2, gray(7)), "fbl", "1/3")->pixel(1, 1), gray(7));
}
