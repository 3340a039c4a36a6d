/*
 * Checks how ComposeWordArt turns a WZGrid into art text, in rows that each end in CR LF, for each
 * effect. gridFrom builds the grid from rows of '#' and '.', and tests then hand columns to other
 * characters by setting CharIndex. compose calls the engine with foreground "X" and background
 * "o", so each expected string shows where ink and the background fell. The cases trace a
 * row-crossing cycle counter, the exact-half split and full-width blanks.
 */
#include "wordart/engine/modWordArt.h"

#include <gtest/gtest.h>

#include <string>

namespace wordart {
namespace {

// Ink as rows of '#' and '.', every column owned by character 1.
WZGrid gridFrom(const std::vector<std::string> &rows)
{
    // WZGrid takes the last column and row index, not counts: rows of three characters give W = 2.
    // The rows must be non-empty and of equal length.
    WZGrid grid(static_cast<int>(rows[0].size()) - 1, static_cast<int>(rows.size()) - 1);
    for (int y = 0; y <= grid.H(); ++y)
        for (int x = 0; x <= grid.W(); ++x)
            grid.at(x, y) = {
                1, static_cast<std::int16_t>(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#')};
    return grid;
}

QString compose(const WZGrid &grid, WordArtEffect effect, const QString &cycle = QString(),
                const QString &text = QStringLiteral("AB"))
{
    // value_or turns a refusal into a string that no art can equal, so a refusal fails the
    // comparison instead of throwing.
    return ComposeWordArt(grid, text, effect, QStringLiteral("X"), QStringLiteral("o"), cycle)
        .value_or(QStringLiteral("<refused>"));
}

// "AB": W = 2, H = 1; ink at x = 0, 1 on row 0 and x = 1, 2 on row 1;
// columns 0 and 1 belong to A, column 2 to B.
TEST(ComposeWordArt, TwoLetterExampleInEveryEffect)
{
    WZGrid grid = gridFrom({"##.", ".##"});
    for (int y = 0; y <= 1; ++y)
        grid.at(2, y).CharIndex = 2;
    // Traced through the grid: Cycle numbers ink cells 1, 2 on row 0 and 3, 4 on row 1, and takes
    // "xyz"[n mod 3], which gives y z then x y. UpDown splits at H/2 = 0.5, so row 1's ink takes
    // "o". LeftRight splits at W/2 = 1, so only column 0 is left of it. Cells without ink are
    // blanks except under Common.
    const struct {
        WordArtEffect effect;
        const char *art;
    } cases[] = {
        {WordArtEffect::Striking, "XX \r\n XX\r\n"}, {WordArtEffect::Common, "XXo\r\noXX\r\n"},
        {WordArtEffect::Follow, "AA \r\n AB\r\n"},   {WordArtEffect::Cycle, "yz \r\n xy\r\n"},
        {WordArtEffect::UpDown, "XX \r\n oo\r\n"},   {WordArtEffect::LeftRight, "Xo \r\n oo\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.effect));
        EXPECT_EQ(compose(grid, c.effect, QStringLiteral("xyz")), QString::fromLatin1(c.art));
    }
}

TEST(ComposeWordArt, CycleCounterRunsOnAcrossRows)
{
    const WZGrid grid = gridFrom({"#.#", "...", ".##", "#.."});
    EXPECT_EQ(compose(grid, WordArtEffect::Cycle, QStringLiteral("@")), QStringLiteral("@ @\r\n   \r\n @@\r\n@  \r\n"));
    // Counter 1, 2 | 3, 4 | 5: the string's first character at each multiple
    // of its length.
    EXPECT_EQ(compose(grid, WordArtEffect::Cycle, QStringLiteral("abc")),
              QStringLiteral("b c\r\n   \r\n ab\r\nc  \r\n"));
    // With "ab" the counter goes 1→b, 2→a, 3→b, 4→a, 5→b. The blank row adds nothing, so the count
    // carries straight on to row 2.
    EXPECT_EQ(compose(grid, WordArtEffect::Cycle, QStringLiteral("ab")),
              QStringLiteral("b a\r\n   \r\n ba\r\nb  \r\n"));
}

TEST(ComposeWordArt, CycleWithoutStringIsRefused)
{
    const WZGrid grid = gridFrom({"#"});
    // An empty cycle string makes ComposeWordArt return no value for Cycle.
    EXPECT_FALSE(ComposeWordArt(grid, QStringLiteral("A"), WordArtEffect::Cycle, QStringLiteral("X"),
                                QStringLiteral("o"), QString())
                     .has_value());
    // The other effects do not need one.
    EXPECT_EQ(compose(grid, WordArtEffect::Striking), QStringLiteral("X\r\n"));
}

// Rows strictly above the exact half take the foreground.
TEST(ComposeWordArt, UpDownSplitsAtTheExactHalf)
{
    // For h = 14 the half is 7, so rows 0–6 lie strictly above it. For h = 15 the half is 7.5, so
    // rows 0–7 do.
    for (const int h : {14, 15}) {
        SCOPED_TRACE(h);
        const WZGrid grid = gridFrom(std::vector<std::string>(static_cast<std::size_t>(h + 1), "#"));
        const QStringList rows = compose(grid, WordArtEffect::UpDown).split(QStringLiteral("\r\n"));
        // The trailing CR LF leaves an empty last piece after the split, hence h + 1 rows plus
        // one.
        ASSERT_EQ(rows.size(), h + 2);
        const int lastForeground = h == 14 ? 6 : 7;
        for (int y = 0; y <= h; ++y)
            EXPECT_EQ(rows[y], y <= lastForeground ? QStringLiteral("X") : QStringLiteral("o")) << y;
    }
    // Columns likewise: W = 3, half 1.5.
    EXPECT_EQ(compose(gridFrom({"####"}), WordArtEffect::LeftRight), QStringLiteral("XXoo\r\n"));
}

TEST(ComposeWordArt, FollowWritesFullWidthBlankUnderFullWidthCharacter)
{
    WZGrid grid = gridFrom({"#..#", ".##."});
    for (int y = 0; y <= 1; ++y)
        for (int x = 2; x <= 3; ++x)
            grid.at(x, y).CharIndex = 2;
    // Row 0 is "#..#": column 0 is ink under 中, column 1 is blank under 中 and becomes U+3000,
    // column 2 is blank under a and becomes a space, and column 3 is a.
    EXPECT_EQ(compose(grid, WordArtEffect::Follow, QString(), QString::fromUtf8("中a")),
              QString::fromUtf8("中　 a\r\n　中a \r\n"));
}

} // namespace
} // namespace wordart
