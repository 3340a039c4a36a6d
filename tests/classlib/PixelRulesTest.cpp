/*
 * Tests the text helpers of the shared gmr::Tesslo instance: colour numbers as hex digits, HTML
 * font elements and RTF colour entries; the character of a gray set picked for a gray level; and
 * random characters drawn from pools named by a style code. Sets are built from distinct
 * characters so a returned character shows its position. Failing calls are checked by the error
 * number they raise.
 */
#include <gmr/Create.h>
#include <gmr/Error.h>
#include <gmr/Tesslo.h>

#include <platform/Random.h>

#include "ErrorNumber.h"

#include <gtest/gtest.h>

#include <QSet>
#include <cstdint>

namespace {

// A set of `length` distinct characters, so a returned character names its
// 1-based position unambiguously.
QString distinctSet(int length)
{
    QString set;
    for (int i = 0; i < length; ++i)
        set.append(QChar(0x100 + i));
    return set;
}

// A character not in the set gives 0.
int positionOf(const QString &set, QChar ch) { return static_cast<int>(set.indexOf(ch)) + 1; }

TEST(TessloTest, ColourTexts)
{
    gmr::Tesslo &tesslo = gmr::shared<gmr::Tesslo>();

    struct Hex {
        std::int32_t color;
        const char *digits;
    };
    // The colour holds red in the low byte and the text puts it first: 0x336699 gives 99, 66, 33.
    const Hex hexCases[] = {
        {0x000000, "000000"},
        {0xFFFFFF, "FFFFFF"},
        {0x336699, "996633"}, // red first
        {0x050A0F, "0F0A05"}, // one-digit components padded
    };
    for (const Hex &c : hexCases)
        EXPECT_EQ(tesslo.GetRGBStr(c.color), QLatin1String(c.digits)) << c.color;

    struct Html {
        const char *color;
        QString letters;
        QString element;
    };
    // Only '<' becomes an entity; '&' and '>' pass through unchanged.
    const Html htmlCases[] = {
        {"FF0000", QStringLiteral("a<b"), QStringLiteral("<font color=FF0000>a&lt;b</font>")},
        {"00FF00", QStringLiteral("<<"), QStringLiteral("<font color=00FF00>&lt;&lt;</font>")},
        {"000000", QStringLiteral("&>中"), QStringLiteral("<font color=000000>&>中</font>")},
        {"ABCDEF", QString(), QStringLiteral("<font color=ABCDEF></font>")},
    };
    for (const Html &c : htmlCases)
        EXPECT_EQ(tesslo.GetHtml(QLatin1String(c.color), c.letters), c.element);

    struct Rtf {
        const char *number;
        const char *entry;
    };
    // The text is a decimal number split into red in the low byte, then green, then blue: 1193046
    // is 0x123456, so red 0x56 = 86, green 0x34 = 52 and blue 0x12 = 18.
    const Rtf rtfCases[] = {
        {"255", "\\red255\\green0\\blue0;"},          {"0", "\\red0\\green0\\blue0;"},
        {"16777215", "\\red255\\green255\\blue255;"}, {"1193046", "\\red86\\green52\\blue18;"}, // 0x123456
        {"65280", "\\red0\\green255\\blue0;"},
    };
    for (const Rtf &c : rtfCases)
        EXPECT_EQ(tesslo.GetRtf(QLatin1String(c.number), QStringLiteral("x")), QLatin1String(c.entry)) << c.number;

    // Empty or non-numeric text is an invalid argument; a number that is too large overflows
    // instead.
    for (const char *bad : {"", "abc", "12a", "1.5", "-"})
        EXPECT_EQ(errorNumberOf([&] { tesslo.GetRtf(QLatin1String(bad), QString()); }), gmr::ErrInvalidArgument) << bad;
    EXPECT_EQ(errorNumberOf([&] { tesslo.GetRtf(QStringLiteral("99999999999"), QString()); }), gmr::ErrOverflow);
}

TEST(TessloTest, RelationCharBoundaries)
{
    gmr::Tesslo &tesslo = gmr::shared<gmr::Tesslo>();

    struct Case {
        int length;
        std::int32_t gray;
        int position;
    };
    // The exact position is gray * L / 256 + 1, but the result can fall one short. With L = 10 and
    // gray 128, 1280 / 256 = 5, so the exact position is 6, yet 5 comes back; gray 129 gives 6.
    const Case cases[] = {
        // Single-precision step: one below the exact answer.
        {10, 127, 5},
        {10, 128, 5},
        {10, 129, 6},
        {24, 31, 3},
        {24, 32, 3},
        {24, 33, 4},
        // The default 21-character set.
        {21, 12, 1},
        {21, 13, 2},
        {21, 24, 2},
        {21, 25, 3},
        {21, 36, 3},
        {21, 37, 4},
        {21, 48, 4},
        {21, 49, 5},
        {21, 243, 20},
        {21, 244, 21},
    };
    for (const Case &c : cases) {
        const QString set = distinctSet(c.length);
        EXPECT_EQ(positionOf(set, tesslo.GetRelationChar(set, c.gray)), c.position)
            << "L=" << c.length << " gray=" << c.gray;
    }

    // With eight or 256 characters every level lands on its exact position, gray / 32 + 1 and gray
    // + 1.
    const QString eight = distinctSet(8);
    const QString all = distinctSet(256);
    for (int gray = 0; gray <= 255; ++gray) {
        EXPECT_EQ(positionOf(eight, tesslo.GetRelationChar(eight, gray)), gray / 32 + 1) << gray;
        EXPECT_EQ(positionOf(all, tesslo.GetRelationChar(all, gray)), gray + 1) << gray;
    }
}

TEST(TessloTest, RelationCharCoversEverySetSize)
{
    gmr::Tesslo &tesslo = gmr::shared<gmr::Tesslo>();
    for (int length = 1; length <= 256; ++length) {
        const QString set = distinctSet(length);
        EXPECT_EQ(tesslo.GetRelationChar(set, 0), set.front()) << length;
        EXPECT_EQ(tesslo.GetRelationChar(set, 255), set.back()) << length;
        // Never more than one below the exact position, never decreasing.
        int previous = 1;
        for (int gray = 0; gray <= 255; ++gray) {
            const int position = positionOf(set, tesslo.GetRelationChar(set, gray));
            // The exact position in integer form; the assertion accepts this value or one less.
            const int exact = gray * length / 256 + 1;
            ASSERT_TRUE(position == exact || position == exact - 1)
                << "L=" << length << " gray=" << gray << " got " << position;
            ASSERT_GE(position, previous) << "L=" << length << " gray=" << gray;
            previous = position;
        }
    }
    // A repeated character covers neighbouring levels.
    EXPECT_EQ(tesslo.GetRelationChar(QStringLiteral("##.."), 100), u'#');
}

TEST(TessloTest, RelationCharErrors)
{
    gmr::Tesslo &tesslo = gmr::shared<gmr::Tesslo>();
    // An empty set fails with a division by zero instead of returning a character.
    EXPECT_EQ(errorNumberOf([&] { tesslo.GetRelationChar(QString(), 10); }), gmr::ErrDivisionByZero);
    const QString ten = distinctSet(10);
    // Each of these lies beyond the set at both signs and fails as out of range.
    for (std::int32_t gray : {-13, -200, 270, INT32_MAX, INT32_MIN})
        EXPECT_EQ(errorNumberOf([&] { tesslo.GetRelationChar(ten, gray); }), gmr::ErrSubscriptOutOfRange) << gray;
    // Just past the top: rounding still lands on the last character for L = 10,
    // but beyond the set for L = 1 and L = 256.
    EXPECT_EQ(tesslo.GetRelationChar(ten, 256), ten.back());
    EXPECT_EQ(errorNumberOf([&] { tesslo.GetRelationChar(distinctSet(1), 256); }), gmr::ErrSubscriptOutOfRange);
    EXPECT_EQ(errorNumberOf([&] { tesslo.GetRelationChar(distinctSet(256), 256); }), gmr::ErrSubscriptOutOfRange);
}

TEST(TessloTest, ChangedCharDrawsFromTheNamedPool)
{
    // A fixed seed makes the draws repeat from run to run.
    platform::Random::seed(20240607);
    gmr::Tesslo &tesslo = gmr::shared<gmr::Tesslo>();

    struct Case {
        const char *style;
        QString pool;
    };
    // rn and RN draw from the same digits; each other code names its own pool.
    const Case cases[] = {
        {"rn", QStringLiteral("0123456789")},
        {"RN", QStringLiteral("0123456789")},
        {"rl", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")},
        {"rLl", QStringLiteral("abcdefghijklmnopqrstuvwxyz")},
        {"rlu", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")},
        {"BN", QStringLiteral("01")},
        {"hn", QStringLiteral("0123456789ABCDEF")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        const QString style = QLatin1String(c.style);
        // Enough draws to see every character of the pool, the last included.
        QSet<QChar> seen;
        // 2000 draws make it very likely that every character of the pool, the last included,
        // turns up.
        for (int i = 0; i < 2000; ++i) {
            const QString single = tesslo.GetChangedChar(style);
            ASSERT_EQ(single.size(), 1);
            ASSERT_TRUE(c.pool.contains(single[0])) << single.toStdString();
            seen.insert(single[0]);

            // Passing true gives two characters, both from the same pool.
            const QString pair = tesslo.GetChangedChar(style, true);
            ASSERT_EQ(pair.size(), 2);
            ASSERT_TRUE(c.pool.contains(pair[0]) && c.pool.contains(pair[1])) << pair.toStdString();
        }
        EXPECT_EQ(seen.size(), c.pool.size());
    }

    // Unknown codes, a trailing blank and a partial code each give an empty string, for one
    // character and for two.
    for (const char *style : {"user", "", "xyz", "rn ", "r"}) {
        EXPECT_EQ(tesslo.GetChangedChar(QLatin1String(style)), QString()) << style;
        EXPECT_EQ(tesslo.GetChangedChar(QLatin1String(style), true), QString()) << style;
    }
}

TEST(TessloTest, ChangedCharDrawsAfreshOnEveryCall)
{
    // Calls follow each other far faster than a clock tick: if each call
    // started the generator over, they would all give the same digit.
    gmr::Tesslo &tesslo = gmr::shared<gmr::Tesslo>();
    QSet<QString> singles;
    int pairsWithTwoDigits = 0;
    // Two hundred rapid calls must give more than one distinct digit and at least one pair of
    // different digits.
    for (int i = 0; i < 200; ++i) {
        singles.insert(tesslo.GetChangedChar(QStringLiteral("rn")));
        const QString pair = tesslo.GetChangedChar(QStringLiteral("rn"), true);
        pairsWithTwoDigits += pair[0] != pair[1] ? 1 : 0;
    }
    EXPECT_GT(singles.size(), 1);
    EXPECT_GT(pairsWithTwoDigits, 0);
}

} // namespace
