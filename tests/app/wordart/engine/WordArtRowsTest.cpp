#include "wordart/engine/WordArtRows.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace wordart {
namespace {

// Arts of the heights and widths that take each branch of a join beside:
// lower, taller, equal, empty, and one whose last row ends in CR so that
// a join puts CR LF inside a row.
const QStringList kArts = {
    QStringLiteral("ab\r\ncd\r\n"),         // two rows
    QStringLiteral("XYZ\r\n"),              // one wider row
    QStringLiteral("1\r\n2\r\n3\r\n4\r\n"), // four rows
    QString(),                              // no rows
    QStringLiteral("p\r\nq\r\r\n"),         // a row ending in CR
    QStringLiteral("\nL\r\n\nM\r\n"),       // rows starting with LF
};

// Kept as rows, the art is the same text, byte for byte, as the display
// text joined again from scratch at every step, for every order of modes.
TEST(WordArtRows, JoinsAsTheDisplayTextIsJoined)
{
    // A row ending in CR meets a piece starting with LF: the text joined
    // again splits the row there.
    {
        QString display;
        WordArtRows rows;
        for (const int art : {4, 5, 1, 0}) {
            display = JoinWordArt(display, kArts[art], JointMode::Horizontal);
            rows.join(kArts[art], JointMode::Horizontal);
            ASSERT_EQ(rows.text(), display) << "art " << art;
        }
    }
    const JointMode modes[] = {JointMode::Horizontal, JointMode::Vertical, JointMode::None};
    for (int seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        QString display;
        WordArtRows rows;
        for (int step = 0; step < 30; ++step) {
            const QString &art = kArts[(seed * 7 + step * step + step / 3) % kArts.size()];
            // Mostly beside, where the rows matter.
            const JointMode mode = modes[(seed + step) % 5 < 3 ? 0 : (seed + step) % 5 - 2];
            display = JoinWordArt(display, art, mode);
            rows.join(art, mode);
            ASSERT_EQ(rows.text(), display) << "step " << step;
        }
    }
}

TEST(WordArtRows, FromTextKeepsWhatAHorizontalJoinSees)
{
    EXPECT_TRUE(WordArtRows::fromText(QString()).empty());
    EXPECT_EQ(WordArtRows::fromText(QStringLiteral("a\r\n\r\nb\r\n")).rows(), QStringList({"a", "", "b"}));
    // The last two characters go whatever they are.
    EXPECT_EQ(WordArtRows::fromText(QStringLiteral("ab")).rows(), QStringList({""}));
    EXPECT_EQ(WordArtRows::fromText(QStringLiteral("a\r\nbc")).text(u"\n"), QStringLiteral("a\n\n"));
}

// Ten thousand arts beside each other and below each other: the joins
// touch only the rows they add to, and the art comes out whole.
TEST(WordArtRows, TenThousandJoins)
{
    constexpr int kCount = 10000;
    const QString art = QStringLiteral("#.\r\n.#\r\n");
    WordArtRows beside;
    WordArtRows below;
    for (int i = 0; i < kCount; ++i) {
        beside.join(art, JointMode::Horizontal);
        below.join(art, JointMode::Vertical);
    }
    // The first join beside adds the art's empty last piece as a row of
    // blanks; later ones meet it with their own.
    EXPECT_EQ(beside.rows(), QStringList({QStringLiteral("#.").repeated(kCount), QStringLiteral(".#").repeated(kCount),
                                          QStringLiteral("  ")}));
    EXPECT_EQ(below.text(), art.repeated(kCount));
}

} // namespace
} // namespace wordart
