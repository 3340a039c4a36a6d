// Custom text with full-width characters in the picture formats: every cell
// is two columns wide, as the text formats lay it out, so no character is
// drawn over its neighbour.

#include "ConversionTestHost.h"

#include "conversion/engine/modTesslo.h"

#include <platform/Cp936.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/testing/TestEnvironment.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>

using conversion::ConversionRequest;
using conversion::ConversionResult;
using conversion::testing::TestHost;
using platform::Surface;
using platform::testing::ScriptedUi;

namespace {

constexpr int kBack = 0x204060; // 0x00BBGGRR
constexpr double kPoints = 16;
const QString kFont = QStringLiteral("Courier New");

struct FullWidthCase {
    const char *name;
    QString text;
    int width;
    // What every row's cells hold, left to right. The check before the
    // first row takes the text's first character.
    QStringList cells;
};

// A different colour in every cell, 0xRRGGBB.
unsigned cellColour(int x, int y)
{
    return static_cast<unsigned>(0x30 + 0x50 * x) << 16 | static_cast<unsigned>(0xF0 - 0x60 * y) << 8 | 0xC0u;
}

class FullWidthPictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ScriptedUi::installNew();
        QDir(dir_).mkpath(QStringLiteral("."));
    }

    QString convert(const FullWidthCase &c, const QString &format, std::int64_t &cursorAfter)
    {
        conversion::testing::paint(picture_, c.width, kRows, cellColour);
        conversion::ConversionSettings s = conversion::testing::settingsFor(format);
        s.FontName = kFont;
        s.DoubleWidth = false;
        ConversionRequest request;
        request.Picture = &picture_;
        request.OutputPath = dir_ + QStringLiteral("/art.") + format.toLower();
        request.BackColor = platform::Colour::fromBgr(kBack);
        request.FontSize = format == u"HTML" ? QStringLiteral("-1") : QString::number(kPoints);
        request.CharMode = conversion::CharMode::User;
        request.Settings = s;
        TestHost host;
        host.text = c.text;
        EXPECT_EQ(conversion::testing::convertAsTheWindow(request, host).outcome, ConversionResult::Outcome::Completed);
        cursorAfter = host.cursor;
        return request.OutputPath;
    }

    static constexpr int kRows = 2;
    QString dir_ = platform::testing::testRoot() + QStringLiteral("/fullwidth");
    Surface picture_;
};

// The characters of each row line of a coloured page, tags taken out.
QStringList rowTexts(const QByteArray &page)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QStringList rows;
    for (const QByteArray &line : page.split('\n'))
        if (line.startsWith("<font color="))
            rows.append(platform::cp936::decode(line.trimmed()).remove(tag));
    return rows;
}

bool hasInk(const QImage &image, int left, int right)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = left; x < right; ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (Surface::toRgb(kBack) & 0xFFFFFF))
                return true;
    return false;
}

TEST_F(FullWidthPictureTest, FullWidthCharactersTakeTwoColumnsInBmpAndPngAsOnThePage)
{
    const FullWidthCase cases[] = {
        {"two full-width",
         QStringLiteral("小猫"),
         4,
         {QStringLiteral("猫"), QStringLiteral("小"), QStringLiteral("猫"), QStringLiteral("小")}},
        {"half-width pair among full-width",
         QStringLiteral("猫ab小"),
         3,
         {QStringLiteral("ab"), QStringLiteral("小"), QStringLiteral("猫")}},
        // A half-width character before a full-width one takes a blank as
        // its second column; the full-width one begins the next cell, so
        // every cell is two columns.
        {"half-width before full-width",
         QStringLiteral("小c猫"),
         3,
         {QStringLiteral("c "), QStringLiteral("猫"), QStringLiteral("小")}},
    };
    Surface probe;
    probe.setFont(kFont, kPoints, false, false);
    const int cellWidth = probe.textWidth(QStringLiteral("MM\r\nMM")) / 2;
    const int cellHeight = probe.textHeight(QStringLiteral("MM\r\nMM")) / 2;
    ASSERT_GT(cellWidth, 0);
    for (const FullWidthCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::int64_t htmlCursor = -1;
        const QStringList rows = rowTexts(conversion::testing::readAll(convert(c, QStringLiteral("HTML"), htmlCursor)));
        ASSERT_EQ(rows, QStringList(kRows, c.cells.join(QString())));
        for (const QString &format : {QStringLiteral("BMP"), QStringLiteral("PNG")}) {
            SCOPED_TRACE(format.toStdString());
            std::int64_t cursor = -2;
            const QString path = convert(c, format, cursor);
            // The next conversion goes on from the same character.
            EXPECT_EQ(cursor, htmlCursor);
            const QImage art = QImage(path, format.toLatin1().constData()).convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(art.size(), QSize(2 * cellWidth * c.width, cellHeight * kRows));
            for (int y = 0; y < kRows; ++y) {
                SCOPED_TRACE(testing::Message() << "text row " << y);
                // Each cell drawn by the surface in its colour at the column
                // where the page shows its first character.
                Surface expected(art.width(), cellHeight);
                expected.setBackColor(kBack);
                expected.setFont(kFont, kPoints, false, false);
                expected.clear();
                int column = 0;
                for (int x = 0; x < c.width; ++x) {
                    const QString &text = c.cells[x];
                    expected.setForeColor(picture_.pixel(x, y));
                    expected.drawText(column * cellWidth, 0, text);
                    for (const QChar ch : text) {
                        // A full-width glyph reaches into its second column.
                        const bool wide = platform::cp936::isDoubleByte(ch.unicode());
                        if (wide && (column + 2) * cellWidth <= art.width()) {
                            ASSERT_TRUE(
                                hasInk(expected.image(), (column + 1) * cellWidth + 1, (column + 2) * cellWidth));
                        }
                        column += wide ? 2 : 1;
                    }
                }
                EXPECT_EQ(art.copy(0, cellHeight * y, art.width(), cellHeight),
                          expected.image().convertToFormat(QImage::Format_RGB32));
            }
        }
    }
}

} // namespace
