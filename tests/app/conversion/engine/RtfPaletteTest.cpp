// Coloured RTF keeps its colour table short enough for word processors: a
// picture of many colours is written with an adaptive palette of at most
// 256 entries that stays close to the exact colours; a picture of at most
// 256 colours keeps them exactly.

#include "ConversionTestHost.h"

#include "conversion/engine/modTesslo.h"

#include <platform/testing/ScriptedUi.h>
#include <platform/testing/TestEnvironment.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include <cmath>
#include <numbers>
#include "Ciede2000.h"

#include <set>
#include <vector>

using conversion::ConversionRequest;
using conversion::testing::TestHost;
using platform::testing::ScriptedUi;

namespace {

// Smooth areas of several hues with shading and fine grain, as in a photo.
unsigned photoLike(int x, int y)
{
    const double u = x / 40.0;
    const double v = y / 30.0;
    // The grain term is never negative before the minus: x and y are not negative, so the sum mod
    // 9 lies in 0 to 8 and grain in -4 to 4. For example, x = 1, y = 0 gives 7919 % 9 = 8, so
    // grain is 4.
    const double grain = ((x * 7919 + y * 104729) % 9) - 4;
    // The clamp keeps a wave plus grain inside a byte. For example, blue at its trough is 110 -
    // 110 - 4 = -4, which is clamped to 0.
    const auto channel = [&](double value) { return static_cast<unsigned>(std::clamp(value + grain, 0.0, 255.0)); };
    const unsigned r = channel(128 + 100 * std::sin(u * 2.1 + v * 0.7));
    const unsigned g = channel(120 + 90 * std::sin(u * 1.3 - v * 1.9 + 1.0));
    const unsigned b = channel(110 + 110 * std::cos(u * 0.8 + v * 2.3));
    // Packed as 0xRRGGBB with no alpha, the same form the reader leaves table entries in, so the
    // two compare directly.
    return r << 16 | g << 8 | b;
}

// What a reader shows: the colour table and, per cell, its entry.
struct ReadRtf {
    // Kept in file order, so the N of a "\cfN" switch indexes this vector.
    std::vector<QRgb> table;
    std::vector<std::vector<int>> cells; // rows of entry numbers
    bool repeatsAnEntry = false;         // a run follows one of its own colour
};

ReadRtf readColourRtf(const QByteArray &file)
{
    ReadRtf read;
    const QString text = QString::fromLatin1(file);
    const QRegularExpression entry(QStringLiteral("\\\\red(\\d+)\\\\green(\\d+)\\\\blue(\\d+);"));
    // The table is taken to run to the first closing brace after "{\colortbl".
    const qsizetype tableStart = text.indexOf(QStringLiteral("{\\colortbl"));
    const qsizetype tableEnd = text.indexOf(u'}', tableStart);
    for (auto it = entry.globalMatch(text.mid(tableStart, tableEnd - tableStart)); it.hasNext();) {
        const auto m = it.next();
        // qRgb adds an opaque alpha, and the mask drops it so entries equal the painted colours.
        read.table.push_back(qRgb(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) & 0xFFFFFF);
    }
    // The body: "\cfN " switches colour, "\par " ends a row, the rest are
    // the cells' characters (one a cell here).
    const qsizetype body = text.indexOf(QStringLiteral("\\cf"), tableEnd);
    // The colour is -1 until the first switch. A cell written before any switch records -1, which
    // the range checks reject, and a first "\cf0" is not counted as a repeat.
    int colour = -1;
    // The first row is opened ahead of the loop and each "\par " opens the next, so a closing
    // "\par " leaves one empty row.
    read.cells.emplace_back();
    for (qsizetype i = body; i < text.size();) {
        if (text.mid(i, 3) == u"\\cf") {
            qsizetype end = i + 3;
            // After the digits, end sits on the space that ends the control word, which the step
            // past it below skips.
            while (text[end].isDigit())
                ++end;
            const int next = text.mid(i + 3, end - i - 3).toInt();
            // This is true for a switch to the colour already in force, as in "\cf3 A\cf3 B".
            read.repeatsAnEntry = read.repeatsAnEntry || next == colour;
            colour = next;
            i = end + 1;
        } else if (text.mid(i, 5) == u"\\par ") {
            read.cells.emplace_back();
            i += 5;
        } else if (text[i] == u'}' || text[i] == u'\r' || text[i] == u'\n') {
            ++i;
        } else {
            // Any other character is one cell shown in the colour in force.
            read.cells.back().push_back(colour);
            ++i;
        }
    }
    // This drops the empty row left by the last "\par ".
    if (read.cells.back().empty())
        read.cells.pop_back();
    return read;
}

class RtfPaletteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ScriptedUi::installNew();
        // The output folder must exist before the conversion writes art.rtf into it.
        QDir(dir_).mkpath(QStringLiteral("."));
    }

    QByteArray convert(const platform::Surface &picture)
    {
        ConversionRequest request;
        request.Settings = conversion::testing::settingsFor(QStringLiteral("RTF"));
        request.Settings.FontName = QStringLiteral("Courier New");
        // With single width, one character stands for each picture pixel, and the per-row cell
        // counts in the tests depend on this.
        request.Settings.DoubleWidth = false;
        request.Picture = &picture;
        request.OutputPath = dir_ + QStringLiteral("/art.rtf");
        request.FontSize = QStringLiteral("2");
        request.CharMode = conversion::CharMode::User;
        request.CustomText = QStringLiteral("VANTREL");
        TestHost host;
        // A fatal ASSERT cannot be used in a function that returns a value, so a failure is
        // recorded and the file is still read.
        EXPECT_TRUE(conversion::ConvertPicture(request, host).succeeded());
        return conversion::testing::readAll(request.OutputPath);
    }

    QString dir_ = platform::testing::testRoot() + QStringLiteral("/rtf-palette");
};

} // namespace

TEST_F(RtfPaletteTest, APhotoGetsAtMost256EntriesCloseToItsColours)
{
    for (const QSize size : {QSize(120, 80)}) {
        SCOPED_TRACE(size.width());
        platform::Surface picture;
        conversion::testing::paint(picture, size.width(), size.height(), photoLike);
        std::set<QRgb> distinct;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                distinct.insert(photoLike(x, y));
        // More than 2000 distinct colours force the 256-entry limit to pick an approximating
        // palette.
        ASSERT_GT(distinct.size(), 2000u);

        const ReadRtf read = readColourRtf(convert(picture));
        EXPECT_LE(read.table.size(), 256u);
        // More than 200 entries shows the table fills most of its 256 slots instead of a few
        // coarse colours.
        EXPECT_GT(read.table.size(), 200u) << "the palette is used";
        EXPECT_FALSE(read.repeatsAnEntry) << "runs of one colour merge";
        ASSERT_EQ(read.cells.size(), static_cast<std::size_t>(size.height()));
        double total = 0;
        double worst = 0;
        for (int y = 0; y < size.height(); ++y) {
            ASSERT_EQ(read.cells[static_cast<std::size_t>(y)].size(), static_cast<std::size_t>(size.width()));
            for (int x = 0; x < size.width(); ++x) {
                const int entry = read.cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                ASSERT_GE(entry, 0);
                ASSERT_LT(entry, static_cast<int>(read.table.size()));
                // This is the CIEDE2000 difference between a pixel's exact colour and the colour
                // its entry shows.
                const double e =
                    testsupport::Ciede2000(testsupport::LabOf(photoLike(x, y)),
                                           testsupport::LabOf(read.table[static_cast<std::size_t>(entry)]));
                total += e;
                worst = std::max(worst, e);
            }
        }
        // The mean is taken over all 120 × 80 = 9600 cells.
        const double mean = total / (size.width() * size.height());
        EXPECT_LT(mean, 3.0);
        EXPECT_LT(worst, 20.0);
    }
}

// Up to 256 colours each keeps its own exact entry; one more and the table
// is still at most 256 long.
TEST_F(RtfPaletteTest, FewColoursStayExact)
{
    // These counts are the table's bounds and one past them. The 32 × 9 = 288 cells show every
    // index, so all 257 colours occur. Red is i × 37 mod 256, and 37 is odd, so indices 0 to 255
    // get distinct reds. Index 256 has red 0 like index 0 but green 128, so it still differs.
    for (const int colours : {1, 2, 256, 257}) {
        SCOPED_TRACE(colours);
        platform::Surface picture;
        const auto colourOf = [colours](int x, int y) {
            const auto i = static_cast<unsigned>((y * 32 + x) % colours);
            return (i * 37 % 256) << 16 | (i / 2) << 8 | (255 - i % 256);
        };
        conversion::testing::paint(picture, 32, 9, colourOf);
        const ReadRtf read = readColourRtf(convert(picture));
        if (colours <= 256) {
            // Exact length means no colour is duplicated or added.
            ASSERT_EQ(read.table.size(), static_cast<std::size_t>(colours));
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 32; ++x)
                    ASSERT_EQ(read.table[static_cast<std::size_t>(
                                  read.cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)])],
                              colourOf(x, y));
        } else {
            // Past 256 only the length bound is checked, not the colours.
            EXPECT_LE(read.table.size(), 256u);
        }
    }
}
