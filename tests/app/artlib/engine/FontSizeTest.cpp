/*
 * Checks the font-size helpers. Answer text is parsed into an optional size, and a size is turned
 * back into box text. Two range checks then decide whether the view and the box accept a size.
 */
#include "artlib/engine/FontSize.h"

#include <gtest/gtest.h>

#include <cmath>

namespace artlib {
namespace {

TEST(FontSize, AnswersThatAreNumbersBecomeTheSize)
{
    // Surrounding spaces and exponent notation are accepted. Trailing units, empty text and the
    // words nan and inf give no size, and so does 1e60, which is beyond the largest float.
    const std::pair<const char *, std::optional<float>> cases[] = {
        {"12", 12.0f},          {" 9.5 ", 9.5f},       {"0", 0.0f},           {"-3", -3.0f},
        {"1e2", 100.0f},        {"", std::nullopt},    {"abc", std::nullopt}, {"12pt", std::nullopt},
        {"1e60", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
    };
    for (const auto &[answer, expected] : cases)
        EXPECT_EQ(ParseFontSize(QString::fromLatin1(answer)), expected) << answer;
}

TEST(FontSize, TheBoxOffersTheRememberedSizeAndTheViewTakesPositiveSizesOnly)
{
    EXPECT_EQ(FontSizeText(kStartFontSize), "10.5");
    EXPECT_EQ(FontSizeText(12.0f), "12");
    for (float size : {0.5f, 10.5f, 72.0f, 1638.0f})
        EXPECT_TRUE(ViewTakesFontSize(size)) << size;
    // 1639 lies just past 1638, the largest size shown accepted; zero and negative sizes are
    // refused.
    for (float size : {0.0f, -1.0f, 1639.0f})
        EXPECT_FALSE(ViewTakesFontSize(size)) << size;
}

TEST(FontSize, TheBoxTakesOneToSeventyTwo)
{
    for (float size : {1.0f, 10.5f, 72.0f})
        EXPECT_TRUE(FontSizeInBoxRange(size)) << size;
    // Both ends are inclusive, so 0.99 and 72.5 fall just outside 1 to 72.
    for (float size : {0.0f, 0.99f, -1.0f, 72.5f, 100.0f})
        EXPECT_FALSE(FontSizeInBoxRange(size)) << size;
}

} // namespace
} // namespace artlib
