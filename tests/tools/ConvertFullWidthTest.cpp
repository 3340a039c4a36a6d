// gmr-convert with a custom text of full-width characters: the pictures
// draw every character whole across two columns, as a terminal shows the
// same art, and the proportions count those two columns.

#include "ToolRun.h"

#include <platform/Surface.h>
#include <platform/testing/TestEnvironment.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

namespace {

constexpr int kInk = 0x5A28C8; // 0x00BBGGRR: red 200, green 40, blue 90
const QString kFont = QStringLiteral("Courier New");
const QString kPoints = QStringLiteral("16");

class ConvertFullWidthTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(dir_).removeRecursively();
        QDir(dir_).mkpath(QStringLiteral("."));
        probe_.setFont(kFont, kPoints.toDouble(), false, false);
        cellWidth_ = probe_.textWidth(QStringLiteral("MM\r\nMM")) / 2;
        cellHeight_ = probe_.textHeight(QStringLiteral("MM\r\nMM")) / 2;
    }

    QString picture(int width, int height) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(platform::Surface::toRgb(kInk));
        const QString file = dir_ + QStringLiteral("/in%1x%2.bmp").arg(width).arg(height);
        SavePicture(image, file);
        return file;
    }

    QString dir_ = platform::testing::testRoot() + QStringLiteral("/cli-fullwidth");
    platform::Surface probe_;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
};

TEST_F(ConvertFullWidthTest, PicturesDrawEachCharacterWholeAcrossTwoColumnsAsTheTerminalShowsIt)
{
    const QString input = picture(4, 2);
    // The check before the first row takes 小, so every row of four cells
    // reads 猫小猫小.
    const QString row = QStringLiteral("猫小猫小");
    platform::Surface expected(8 * cellWidth_, cellHeight_);
    expected.setBackColor(0x000000);
    expected.setFont(kFont, kPoints.toDouble(), false, false);
    expected.clear();
    expected.setForeColor(kInk);
    for (int cell = 0; cell < 4; ++cell)
        expected.drawText(2 * cellWidth_ * cell, 0, row.mid(cell, 1));
    const QImage expectedRow = expected.image().convertToFormat(QImage::Format_RGB32);

    for (const char *format : {"bmp", "png"}) {
        SCOPED_TRACE(format);
        const QString output = dir_ + QStringLiteral("/art.") + QLatin1String(format);
        // One column per cell is the pictures' default.
        const ToolRun run =
            RunConvert({QStringLiteral("-q"), QStringLiteral("--text"), QStringLiteral("小猫"),
                        QStringLiteral("--font"), kFont, QStringLiteral("--size"), kPoints, input, output});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        const QImage art = QImage(output, format).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(art.size(), QSize(8 * cellWidth_, 2 * cellHeight_));
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ(art.copy(0, y * cellHeight_, art.width(), cellHeight_), expectedRow) << "text row " << y;
    }

    const ToolRun terminal = RunConvert({QStringLiteral("--format=ansi"), QStringLiteral("--text"),
                                         QStringLiteral("小猫"), input, QStringLiteral("-")});
    ASSERT_EQ(terminal.exitCode, 0) << terminal.err.constData();
    EXPECT_EQ(terminal.out.count(row.toUtf8()), 2) << terminal.out.constData();
}

TEST_F(ConvertFullWidthTest, ProportionsCountTwoColumnsForEachCellOfAFullWidthText)
{
    // A square picture four cells wide: as many rows of the drawn cells as
    // keep the art square, a cell of a full-width text two columns wide.
    const QString input = picture(8, 8);
    const struct {
        const char *text;
        int rows;
    } cases[] = {{"小猫", qRound(4.0 * 2 * cellWidth_ / cellHeight_)},
                 {"VANTREL", qRound(4.0 * cellWidth_ / cellHeight_)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QString output = dir_ + QStringLiteral("/square.png");
        const ToolRun run = RunConvert({QStringLiteral("-q"), QStringLiteral("-s"), QStringLiteral("4x0"),
                                        QStringLiteral("--text"), QString::fromUtf8(c.text), QStringLiteral("--font"),
                                        kFont, QStringLiteral("--size"), kPoints, input, output});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        EXPECT_EQ(QImage(output, "png").height(), c.rows * cellHeight_);
    }
}

} // namespace
