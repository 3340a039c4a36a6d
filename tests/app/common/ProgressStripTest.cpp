/*
 * Checks the progress strip drawn on a Surface. PaintProgressStart clears it to a background and
 * fixes the number of steps. Each PaintProgressStep, given the fraction done at the start of its
 * step, then paints the next stretch from the left in a shade between the start and end colours.
 * The calls go in that order, and a later start begins the strip over. FollowPixelRatio rescales a
 * strip mid-run, and the remaining steps must still meet at its right edge.
 */
#include "common/modTools.h"

#include <gmr/Error.h>

#include <gtest/gtest.h>

using common::kConversionProgressStart;
using common::kProgressEnd;
using common::PaintProgressStart;
using common::PaintProgressStep;
using common::RgbComponents;
using platform::Surface;

namespace {

constexpr int kBack = 0x000000; // no gradient of the callers reaches black

// Counts the columns of the top row, from the left, up to the first one still in the background
// colour: the columns painted so far.
int painted(const Surface &strip)
{
    int columns = 0;
    while (columns < strip.width() && strip.pixel(columns, 0) != kBack)
        ++columns;
    return columns;
}

int componentsOf(common::RgbComponents c) { return c.r | c.g << 8 | c.b << 16; }

} // namespace

TEST(ProgressStrip, StepsFillTheWidthLeftToRightWithoutGaps)
{
    const struct {
        int width;
        int steps;
    } cases[] = {{100, 100}, {97, 13}, {7, 3}, {10, 40}, {331, 1000}, {120, 7}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " px, " << c.steps << " steps");
        Surface strip(c.width, 5);
        common::PaintProgressStart(strip, kBack, c.steps, common::kConversionProgressStart, common::kProgressEnd);
        // Each step's share of the width. For example, 97 px over 13 steps gives about 7.46 px, so
        // about 7 columns after step 0 and all 97 after step 12.
        const double segment = static_cast<double>(c.width) / c.steps;
        for (int i = 0; i < c.steps; ++i) {
            common::PaintProgressStep(strip, static_cast<double>(i) / c.steps, common::kConversionProgressStart,
                                      common::kProgressEnd);
            // Exactly the columns up to the step's right edge, full height.
            ASSERT_NEAR(painted(strip), (i + 1) * segment, 0.55) << "after step " << i;
            ASSERT_NE(strip.pixel(painted(strip) - 1, 4), kBack);
        }
        // After the last step no column may be left unpainted, whatever rounding the steps took.
        EXPECT_EQ(painted(strip), c.width);
    }
}

TEST(ProgressStrip, ColourRunsFromStartToNearlyEnd)
{
    Surface strip(200, 4);
    const int rows = 50;
    common::PaintProgressStart(strip, kBack, rows, common::kConversionProgressStart, common::kProgressEnd);
    for (int y = 0; y < rows; ++y)
        common::PaintProgressStep(strip, static_cast<double>(y) / rows, common::kConversionProgressStart,
                                  common::kProgressEnd);
    // The first step, at fraction 0, paints exactly the start colour.
    EXPECT_EQ(strip.pixel(0, 0), componentsOf(common::kConversionProgressStart));
    // The bottom-right pixel must lie within 3 of 255 in each component, yet not be pure white.
    const int last = strip.pixel(199, 3);
    EXPECT_NEAR(last & 0xFF, 255, 3);
    EXPECT_NEAR((last >> 8) & 0xFF, 255, 3);
    EXPECT_NEAR(last >> 16, 255, 3);
    EXPECT_NE(last, 0xFFFFFF);
}

TEST(ProgressStrip, ShadeIsFlooredAndComponentsRoundHalfToEven)
{
    // Width 4 from 0 to 2: half a unit per pixel of shade.
    const common::RgbComponents start{0, 0, 0};
    const common::RgbComponents end{2, 4, 0};
    const struct {
        double fraction;
        int red;
        int green;
    } cases[] = {
        {0.25, 0, 1}, // shade 1: 0.5 rounds to 0
        {0.75, 2, 3}, // shade 3: 1.5 rounds to 2
        {0.99, 2, 3}, // shade floor(3.96) = 3
        {0.5, 1, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fraction);
        Surface strip(4, 1);
        // A white background tells painted columns from unpainted ones. With one step, that step
        // reaches the last column, so pixel (3,0) shows the colour chosen from the fraction alone.
        common::PaintProgressStart(strip, 0xFFFFFF, 1, start, end);
        common::PaintProgressStep(strip, c.fraction, start, end);
        // Both ends have no blue, so only red and green can differ.
        EXPECT_EQ(strip.pixel(3, 0), c.red | c.green << 8);
    }
}

TEST(ProgressStrip, StartingAgainClearsToTheBackgroundAndRestartsAtTheLeft)
{
    Surface strip(30, 3);
    common::PaintProgressStart(strip, kBack, 3, common::kEffectsProgressStart, common::kProgressEnd);
    for (int i = 0; i < 3; ++i)
        common::PaintProgressStep(strip, i / 3.0, common::kEffectsProgressStart, common::kProgressEnd);
    ASSERT_EQ(painted(strip), 30);

    // Starting again with a new background and gradient must wipe the whole strip painted before.
    common::PaintProgressStart(strip, 0x123456, 3, common::kSplashProgressStart, common::kProgressEnd);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(strip.pixel(x, y), 0x123456);

    // Three steps over 30 px give 10 columns each, so the first step paints columns 0 to 9 and
    // column 10 stays background.
    common::PaintProgressStep(strip, 0, common::kSplashProgressStart, common::kProgressEnd);
    EXPECT_EQ(strip.pixel(0, 0), componentsOf(common::kSplashProgressStart));
    EXPECT_EQ(strip.pixel(10, 0), 0x123456);
}

TEST(ProgressStrip, ZeroStepsIsADivisionByZero)
{
    Surface strip(10, 2);
    try {
        // With zero steps no step width can be derived, so the start throws gmr::Error instead of
        // painting.
        common::PaintProgressStart(strip, kBack, 0, common::kConversionProgressStart, common::kProgressEnd);
        FAIL() << "no error";
    } catch (const gmr::Error &e) {
        EXPECT_EQ(e.number(), gmr::ErrDivisionByZero);
    }
}

// A strip whose view moves to a screen of another density mid-run keeps
// what it showed and goes on from there: no gap, no overlap, full width at
// the end.
TEST(ProgressStrip, FollowingADenserScreenMidRunGoesOnWhereItWas)
{
    const int steps = 7;
    Surface strip(120, 4);
    common::PaintProgressStart(strip, kBack, steps, common::kConversionProgressStart, common::kProgressEnd);
    for (int i = 0; i < 3; ++i)
        common::PaintProgressStep(strip, static_cast<double>(i) / steps, common::kConversionProgressStart,
                                  common::kProgressEnd);
    const int shownBefore = painted(strip);
    const int firstColour = strip.pixel(0, 0);

    // A ratio of 2 doubles the image in both directions, 120x4 becoming 240x8, and the columns
    // already shown scale with it.
    common::FollowPixelRatio(strip, 2);
    ASSERT_EQ(strip.image().size(), QSize(240, 8));
    EXPECT_EQ(strip.image().devicePixelRatio(), 2.0);
    // painted() now counts device pixels, so the three steps shown before cover twice as many
    // columns.
    EXPECT_EQ(painted(strip), 2 * shownBefore);
    EXPECT_EQ(strip.pixel(0, 7), firstColour);

    for (int i = 3; i < steps; ++i) {
        common::PaintProgressStep(strip, static_cast<double>(i) / steps, common::kConversionProgressStart,
                                  common::kProgressEnd);
        // The remaining steps share the doubled width; after step 3, for example, about 4 * 240 /
        // 7, roughly 137 columns.
        ASSERT_NEAR(painted(strip), (i + 1) * 240.0 / steps, 1.1) << "after step " << i;
    }
    EXPECT_EQ(painted(strip), 240);
    // The last column must be painted top to bottom in one colour.
    EXPECT_EQ(strip.pixel(239, 0), strip.pixel(239, 7));
}
