/*
 * Tests the colour, character and string helpers through case tables. ImgColor splits an int
 * colour into components and a gray level. CharFun tells full-width characters from half-width
 * ones and counts substrings. StrFun repeats a text n times, and both the returning StringE and
 * StringES, which writes into a variable, are held to the same expected text.
 */
#include <gmr/CharFun.h>
#include <gmr/Create.h>
#include <gmr/Error.h>
#include <gmr/ImgColor.h>
#include <gmr/StrFun.h>

#include "ErrorNumber.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(ImgColorTest, SplitsColoursAndComputesGray)
{
    struct Case {
        std::int32_t color;
        std::int32_t red, green, blue, gray;
    };
    // Red sits in the low byte: 0x0000FF is pure red, and 0x336699 gives red 0x99, green 0x66 and
    // blue 0x33. The gray values of pure red, green and blue are 76, 149 and 29, so green weighs
    // most.
    const Case cases[] = {
        {0x000000, 0, 0, 0, 0},
        {0xFFFFFF, 255, 255, 255, 255},
        {0x808080, 128, 128, 128, 128},
        {0x0000FF, 255, 0, 0, 76},  // pure red
        {0x00FF00, 0, 255, 0, 149}, // pure green
        {0xFF0000, 0, 0, 255, 29},  // pure blue
        {0x336699, 0x99, 0x66, 0x33, 111},
        // Components come from truncating division, not shifts: -1 / 256 is 0.
        {-1, 255, 0, 0, 76},
    };
    gmr::ImgColor &color = gmr::shared<gmr::ImgColor>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.color);
        EXPECT_EQ(color.GetRed(c.color), c.red);
        EXPECT_EQ(color.GetGreen(c.color), c.green);
        EXPECT_EQ(color.GetBlue(c.color), c.blue);
        EXPECT_EQ(color.GrayValue(c.color), c.gray);
        // GrayRGB repeats the gray level in all three bytes, so gray 76 gives 0x4C4C4C.
        EXPECT_EQ(color.GrayRGB(c.color), c.gray | (c.gray << 8) | (c.gray << 16));
    }
}

TEST(CharFunTest, TellsFullWidthFromHalfWidth)
{
    struct Case {
        QString text;
        bool firstFullWidth;
        std::int32_t fullWidthCount;
    };
    // QJChar looks only at the first character, while CountChnNum and QJCharNum must agree on a
    // count over the whole text: "abc中" starts half-width yet counts 1.
    const Case cases[] = {
        {QString(), false, 0},
        {QStringLiteral("abc"), false, 0},
        {QStringLiteral("中文abc"), true, 2},
        {QStringLiteral("abc中"), false, 1},
        {QStringLiteral("ａ，。"), true, 3}, // full-width forms and punctuation
        {QStringLiteral("é"), true, 1},      // pinyin letter, two bytes in the code page
        {QStringLiteral("กข"), false, 0},    // Thai: the code page cannot encode it
        {QStringLiteral("😀中"), false, 1},   // outside the BMP: half-width, one character
    };
    gmr::CharFun &chars = gmr::shared<gmr::CharFun>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(chars.QJChar(c.text), c.firstFullWidth);
        EXPECT_EQ(chars.CountChnNum(c.text), c.fullWidthCount);
        EXPECT_EQ(chars.QJCharNum(c.text), c.fullWidthCount);
    }
}

TEST(CharFunTest, CharNumCountsWithoutOverlap)
{
    struct Case {
        QString text, sub;
        std::int32_t count;
    };
    // Matches do not overlap: in "aaaa" the pattern "aa" is found at 0 and 2, and in "aaa" only
    // one "a" is left after the first match, so the count is 1.
    const Case cases[] = {
        {QStringLiteral("aaaa"), QStringLiteral("aa"), 2},
        {QStringLiteral("aaa"), QStringLiteral("aa"), 1},
        {QStringLiteral("abcabcab"), QStringLiteral("abc"), 2},
        {QStringLiteral("Aa"), QStringLiteral("a"), 1}, // exact, not case-blind
        {QStringLiteral("中文中文"), QStringLiteral("中"), 2},
        {QString(), QStringLiteral("a"), 0},
        {QStringLiteral("ab"), QStringLiteral("abc"), 0},
        {QStringLiteral("abc"), QString(), 0}, // empty pattern: nothing to count
    };
    gmr::CharFun &chars = gmr::shared<gmr::CharFun>();
    for (const Case &c : cases) {
        SCOPED_TRACE((c.text + QStringLiteral(" / ") + c.sub).toStdString());
        EXPECT_EQ(chars.CharNum(c.text, c.sub), c.count);
    }
}

TEST(StrFunTest, RepeatsTextLiterally)
{
    struct Case {
        std::int32_t n;
        QString s, expected;
    };
    const Case cases[] = {
        {3, QStringLiteral("ab"), QStringLiteral("ababab")},
        {1, QStringLiteral("中"), QStringLiteral("中")},
        {0, QStringLiteral("x"), QString()},
        {4, QString(), QString()},
        // Asterisks in s are copied, never expanded again.
        {2, QStringLiteral("*"), QStringLiteral("**")},
        {3, QStringLiteral("a**"), QStringLiteral("a**a**a**")},
    };
    auto strings = gmr::create<gmr::StrFun>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        SCOPED_TRACE(c.s.toStdString());
        EXPECT_EQ(strings->StringE(c.n, c.s), c.expected);
        QString out = QStringLiteral("old");
        // StringES replaces the "old" text entirely rather than appending to it.
        strings->StringES(out, c.n, c.s);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(StrFunTest, StringESIntoTheSourceVariableAndNegativeCount)
{
    auto strings = gmr::create<gmr::StrFun>();

    QString text = QStringLiteral("ab");
    // Source and target are the same variable, so the result must repeat the original "ab" three
    // times rather than a text that grows while it is copied.
    strings->StringES(text, 3, text);
    EXPECT_EQ(text, QStringLiteral("ababab"));

    EXPECT_EQ(errorNumberOf([&] { strings->StringE(-1, QStringLiteral("a")); }), gmr::ErrInvalidArgument);
    QString out = QStringLiteral("kept");
    // A refused StringES leaves its target as it was.
    EXPECT_EQ(errorNumberOf([&] { strings->StringES(out, -5, QStringLiteral("a")); }), gmr::ErrInvalidArgument);
    EXPECT_EQ(out, QStringLiteral("kept"));
}

} // namespace
