#include "wordart/engine/modWordArt.h"

#include <gtest/gtest.h>

namespace wordart {
namespace {

const QString kTwoRows = QStringLiteral("ab\r\ncd\r\n");
const QString kOtherTwo = QStringLiteral("XYZ\r\nUVW\r\n");

TEST(JoinWordArt, NoneReplacesAndVerticalAppends)
{
    EXPECT_EQ(JoinWordArt(kTwoRows, kOtherTwo, JointMode::None), kOtherTwo);
    const QString once = JoinWordArt(kTwoRows, kOtherTwo, JointMode::Vertical);
    EXPECT_EQ(once, kTwoRows + kOtherTwo);
    EXPECT_EQ(JoinWordArt(once, kTwoRows, JointMode::Vertical),
              QStringLiteral("ab\r\ncd\r\nXYZ\r\nUVW\r\nab\r\ncd\r\n"));
}

TEST(JoinWordArt, HorizontalOnEmptyDisplayIsTheArt)
{
    EXPECT_EQ(JoinWordArt(QString(), kOtherTwo, JointMode::Horizontal), kOtherTwo);
}

// Equal heights: the art's empty last piece meets nothing and becomes a
// line of blanks as wide as the first old row; a second join keeps it.
TEST(JoinWordArt, HorizontalEqualHeightsAddALineOfBlanks)
{
    const QString once = JoinWordArt(kTwoRows, kOtherTwo, JointMode::Horizontal);
    EXPECT_EQ(once, QStringLiteral("abXYZ\r\ncdUVW\r\n  \r\n"));
    const QString twice = JoinWordArt(once, QStringLiteral("1\r\n2\r\n"), JointMode::Horizontal);
    EXPECT_EQ(twice, QStringLiteral("abXYZ1\r\ncdUVW2\r\n  \r\n"));
}

TEST(JoinWordArt, HorizontalUnequalHeightsPadByTheFirstRow)
{
    // A lower art beside a taller display: the old row that meets the art's
    // empty last piece stays as it was; later old rows get as many blanks as
    // the first new row has characters.
    EXPECT_EQ(JoinWordArt(QStringLiteral("a\r\nb\r\nc\r\nd\r\n"), QStringLiteral("XYZ\r\n"), JointMode::Horizontal),
              QStringLiteral("aXYZ\r\nb\r\nc   \r\nd   \r\n"));
    // A taller art beside a lower display: blanks as wide as the first old row.
    EXPECT_EQ(JoinWordArt(QStringLiteral("ab\r\n"), QStringLiteral("X\r\nY\r\nZ\r\n"), JointMode::Horizontal),
              QStringLiteral("abX\r\n  Y\r\n  Z\r\n  \r\n"));
}

} // namespace
} // namespace wordart
