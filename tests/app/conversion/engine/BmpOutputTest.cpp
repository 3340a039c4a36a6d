/*
 * Checks the BMP and PNG files the conversion writes. convert() fills a picture from a BmpCase,
 * builds the request the way the window does, and runs it through a TestHost that can supply the
 * custom text, stop at a chosen row and report its cursor afterwards. expectedPixels() rebuilds
 * the BMP pixel data on its own by drawing each cell with the surface's text drawing, so a byte
 * comparison catches misplaced cells, wrong colours or cut overhangs. The other tests read header
 * fields, stop runs early, compare PNG with BMP and let ImageMagick's identify judge the files.
 */
#include "HeadlessChromium.h"
#include "ConversionTestHost.h"

#include "conversion/engine/modTesslo.h"

#include <platform/testing/ScriptedUi.h>
#include <platform/testing/TestEnvironment.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <string_view>

using conversion::ConversionRequest;
using conversion::ConversionResult;
using conversion::ConvertPicture;
using conversion::testing::TestHost;
using platform::MsgAnswer;
using platform::Surface;
using platform::testing::ScriptedUi;

namespace {

// Reads a little-endian 32-bit header field at the given byte offset, the byte order BMP stores
// its fields in.
std::uint32_t field32(const QByteArray &file, int offset)
{
    return qFromLittleEndian<std::uint32_t>(file.constData() + offset);
}

std::uint16_t field16(const QByteArray &file, int offset)
{
    return qFromLittleEndian<std::uint16_t>(file.constData() + offset);
}

struct CellSize {
    int width;
    int height;
};

// One "M" of the font, measured the way the engine is specified to.
CellSize cellOf(const QString &font, double points, bool bold = false, bool italic = false)
{
    Surface probe;
    probe.setFont(font, points, bold, italic);
    return {probe.textWidth(QStringLiteral("MM\r\nMM")) / 2, probe.textHeight(QStringLiteral("MM\r\nMM")) / 2};
}

// Width and height count cells: each picture pixel becomes one text cell, two characters wide with
// doubleWidth.
struct BmpCase {
    const char *name;
    int width;
    int height;
    std::function<unsigned(int, int)> colour; // 0xRRGGBB
    bool gray = false;
    bool doubleWidth = false;
    bool italic = false;
    double points = 9;
    QString text = QStringLiteral("VANTREL");
};

class BmpOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new scripted UI is installed for each test and kept in ui_ so the test can queue
        // answers on it.
        ui_ = ScriptedUi::installNew();
        // The output folder must exist before the engine writes into it.
        QDir(dir_).mkpath(QStringLiteral("."));
    }

    ConversionResult convert(const BmpCase &c, TestHost &host, const QString &format = QStringLiteral("BMP"))
    {
        conversion::ConversionSettings s = conversion::testing::settingsFor(format);
        s.FontName = QStringLiteral("Courier New");
        s.DoubleWidth = c.doubleWidth;
        s.GrayMode = c.gray;
        s.GrayChars = QStringLiteral("@%#*+=-:. ");
        conversion::testing::paint(picture_, c.width, c.height, c.colour);
        host.text = c.text;
        ConversionRequest request;
        request.Picture = &picture_;
        // Each format writes to its own file, so a PNG run leaves the BMP of an earlier run in
        // place for comparing.
        request.OutputPath = format == u"PNG" ? pngOutput_ : output_;
        request.BackColor = platform::Colour::fromBgr(kBack);
        request.CharColor = platform::Colour::fromBgr(kChar);
        request.FontSize = QString::number(c.points);
        // Gray mode draws from the gray characters, so the custom text applies only to the colour
        // cases.
        request.CharMode = c.gray ? conversion::CharMode::None : conversion::CharMode::User;
        request.Italic = c.italic;
        request.Settings = s;
        return conversion::testing::convertAsTheWindow(request, host);
    }

    // What the file must hold: every text row drawn cell by cell with the
    // surface's own text drawing, rows from the picture's bottom upwards.
    QByteArray expectedPixels(const BmpCase &c) const
    {
        const CellSize cell = cellOf(QStringLiteral("Courier New"), c.points, false, c.italic);
        const int step = c.doubleWidth ? 2 * cell.width : cell.width;
        // One surface holds a single text row of the result, one cell step wide for each picture
        // pixel.
        Surface row(step * c.width, cell.height);
        row.setBackColor(kBack);
        row.setFont(QStringLiteral("Courier New"), c.points, false, c.italic);
        // The light characters on the dark background take the set the
        // other way round.
        const QString gray = QStringLiteral(" .:-=+*#%@");
        QString text = c.text;
        qsizetype cursor = c.doubleWidth ? 2 : 1; // what the check took
        QByteArray data;
        // Pass 0 handles the picture's bottom row, so rows come out bottom-up, in the order the
        // file holds them.
        for (int pass = 0; pass < c.height; ++pass) {
            const int y = c.height - 1 - pass;
            row.clear();
            for (int x = 0; x < c.width; ++x) {
                const int px = picture_.pixel(x, y);
                if (c.gray) {
                    // The three weights add up to 32768, so the shift brings the weighted sum back
                    // into 0..255.
                    const int g = (9798 * (px & 0xFF) + 19235 * (px >> 8 & 0xFF) + 3735 * (px >> 16 & 0xFF)) >> 15;
                    // Ten characters spread over 256 levels: g = 0 picks the space, and g = 255
                    // picks index 2550 / 256 = 9, the "@".
                    const QString ch = gray.mid(g * gray.size() / 256, 1);
                    row.setForeColor(kChar);
                    row.drawText(step * x, 0, ch);
                    // A doubled cell repeats the same character in its second half.
                    if (c.doubleWidth)
                        row.drawText(step * x + cell.width, 0, ch);
                } else {
                    // Half-width texts only, of even length when doubled:
                    // one character a cell, or a pair with doubling.
                    QString cellText;
                    for (int i = 0; i < (c.doubleWidth ? 2 : 1); ++i) {
                        // The cursor runs from 1 to size and wraps; with "VANTREL" at 7, 7 % 7 + 1
                        // = 1 takes the "V" again.
                        cursor = cursor % text.size() + 1;
                        cellText += text[cursor - 1];
                    }
                    // In colour mode each character takes the picture pixel's own colour.
                    row.setForeColor(px);
                    row.drawText(step * x, 0, cellText);
                }
            }
            // Rounds each line up to a multiple of 4 bytes; for example, 7 pixels of 3 bytes make
            // 21 bytes, which become 24.
            const int stride = (row.width() * 3 + 3) & ~3;
            // Within each text row the pixel lines also go from bottom to top.
            for (int line = row.height() - 1; line >= 0; --line) {
                QByteArray bytes(stride, '\0');
                for (int x = 0; x < row.width(); ++x) {
                    const int p = row.pixel(x, line);
                    // Writes blue, green, red for each pixel, as a 24-bit BMP stores them, taken
                    // from the surface's red-in-the-low-byte packing.
                    bytes[3 * x] = static_cast<char>(p >> 16);
                    bytes[3 * x + 1] = static_cast<char>(p >> 8);
                    bytes[3 * x + 2] = static_cast<char>(p);
                }
                data += bytes;
            }
        }
        return data;
    }

    // Given in the surface's own packing, so the same value serves both Colour::fromBgr and
    // row.setBackColor.
    static constexpr int kBack = 0x204060; // 0x00BBGGRR
    static constexpr int kChar = 0x10E0F0;
    ScriptedUi *ui_ = nullptr;
    QString dir_ = platform::testing::testRoot() + QStringLiteral("/bmp");
    QString output_ = dir_ + QStringLiteral("/art.bmp");
    QString pngOutput_ = dir_ + QStringLiteral("/art.png");
    Surface picture_;
};

// A different colour for each cell, so a misplaced cell changes the bytes.
unsigned photoLike(int x, int y)
{
    return static_cast<unsigned>((x * 67 + y * 13) % 256) << 16 | static_cast<unsigned>((x * y * 29 + 40) % 256) << 8 |
           static_cast<unsigned>((255 - x * 31) & 0xFF);
}

TEST_F(BmpOutputTest, HeadersGiveTheSizeFromTheFontAndRowsArePadded)
{
    for (const bool doubled : {false, true}) {
        SCOPED_TRACE(doubled);
        TestHost host;
        // A single cell column with three rows keeps the file small while every header field is
        // still checked.
        const BmpCase c{
            .name = "headers", .width = 1, .height = 3, .colour = photoLike, .gray = true, .doubleWidth = doubled};
        ASSERT_EQ(convert(c, host).outcome, ConversionResult::Outcome::Completed);
        const CellSize cell = cellOf(QStringLiteral("Courier New"), 9);
        ASSERT_GT(cell.width, 0);
        // With doubling, each picture pixel takes two cell widths of the image.
        const int width = cell.width * (doubled ? 2 : 1);
        const int stride = (width * 3 + 3) & ~3;
        const QByteArray file = conversion::testing::readAll(output_);
        ASSERT_GE(file.size(), 54);
        // The fields follow the BMP layout: file size, a reserved zero, pixel data at 54 after a
        // 40-byte info header, width, a positive height for bottom-up rows, one plane, 24 bits, no
        // compression, data size, and zeros in the last 16 bytes.
        EXPECT_EQ(file.left(2), QByteArray("BM"));
        EXPECT_EQ(field32(file, 2), static_cast<std::uint32_t>(file.size()));
        EXPECT_EQ(field32(file, 6), 0u);
        EXPECT_EQ(field32(file, 10), 54u);
        EXPECT_EQ(field32(file, 14), 40u);
        EXPECT_EQ(field32(file, 18), static_cast<std::uint32_t>(width));
        EXPECT_EQ(field32(file, 22), static_cast<std::uint32_t>(3 * cell.height));
        EXPECT_EQ(field16(file, 26), 1u);
        EXPECT_EQ(field16(file, 28), 24u);
        EXPECT_EQ(field32(file, 30), 0u);
        EXPECT_EQ(field32(file, 34), static_cast<std::uint32_t>(stride * 3 * cell.height));
        for (int offset = 38; offset < 54; offset += 4)
            EXPECT_EQ(field32(file, offset), 0u);
        ASSERT_EQ(file.size(), 54 + stride * 3 * cell.height);
        // Every byte of a line beyond width * 3, up to the stride, must be zero.
        for (int line = 0; line < 3 * cell.height; ++line)
            for (int pad = width * 3; pad < stride; ++pad)
                ASSERT_EQ(file[54 + line * stride + pad], '\0');
        // The conversion must leave no scratch files behind.
        EXPECT_TRUE(conversion::testing::leftoverScratchFiles().isEmpty());
    }
}

TEST_F(BmpOutputTest, PixelsAreTheCellsDrawnInTheirColours)
{
    // The cases cover colour and gray, single and doubled cells, a flat colour, and a 20-point
    // italic text whose glyphs reach past their cells.
    const BmpCase cases[] = {
        {.name = "colour", .width = 9, .height = 4, .colour = photoLike},
        {.name = "colour doubled",
         .width = 7,
         .height = 3,
         .colour = photoLike,
         .doubleWidth = true,
         .text = QStringLiteral("GLYPHMOR")},
        {.name = "gray doubled", .width = 11, .height = 3, .colour = photoLike, .gray = true, .doubleWidth = true},
        {.name = "italic overhangs",
         .width = 8,
         .height = 2,
         .colour = photoLike,
         .italic = true,
         .points = 20,
         .text = QStringLiteral("fjW/_|")},
        {.name = "flat", .width = 12, .height = 2, .colour = [](int, int) { return 0xC0C0C0u; }},
    };
    for (const BmpCase &c : cases) {
        SCOPED_TRACE(c.name);
        TestHost host;
        ASSERT_EQ(convert(c, host).outcome, ConversionResult::Outcome::Completed);
        const QByteArray file = conversion::testing::readAll(output_);
        // The data after the 54 header bytes must equal the rebuilt pixels byte for byte.
        EXPECT_TRUE(file.mid(54) == expectedPixels(c));
    }
}

// Rows wider than the old 16838-pixel surface are drawn whole, never cut.
TEST_F(BmpOutputTest, WideResultsAreDrawnWhole)
{
    TestHost host;
    const BmpCase c{
        .name = "wide", .width = 2600, .height = 1, .colour = photoLike, .gray = true, .doubleWidth = true, .points = 9};
    ASSERT_EQ(convert(c, host).outcome, ConversionResult::Outcome::Completed);
    const QByteArray file = conversion::testing::readAll(output_);
    const CellSize cell = cellOf(QStringLiteral("Courier New"), 9);
    const qsizetype width = 2600 * 2 * cell.width;
    EXPECT_EQ(field32(file, 18), static_cast<std::uint32_t>(width));
    // The file size follows the full width, with its padding, for one text row.
    EXPECT_EQ(file.size(), 54 + ((width * 3 + 3) & ~3) * cell.height);
    EXPECT_TRUE(file.mid(54) == expectedPixels(c));
}

TEST_F(BmpOutputTest, StoppedConversionLeavesAValidShorterPicture)
{
    TestHost host;
    // The host stops after two text rows, and with the scripted Yes the run ends as Stopped.
    host.stopAtRow = 2;
    ui_->answer(MsgAnswer::Yes);
    const BmpCase c{.name = "stop", .width = 5, .height = 6, .colour = photoLike};
    const ConversionResult result = convert(c, host);
    EXPECT_EQ(result.outcome, ConversionResult::Outcome::Stopped);
    const CellSize cell = cellOf(QStringLiteral("Courier New"), 9);
    const int stride = (5 * cell.width * 3 + 3) & ~3;
    const QByteArray file = conversion::testing::readAll(output_);
    EXPECT_EQ(field32(file, 2), static_cast<std::uint32_t>(file.size()));
    // The header height, the data size and the file size all shrink to the two text rows written.
    EXPECT_EQ(field32(file, 22), static_cast<std::uint32_t>(2 * cell.height));
    EXPECT_EQ(field32(file, 34), static_cast<std::uint32_t>(stride * 2 * cell.height));
    EXPECT_EQ(file.size(), 54 + stride * 2 * cell.height);
    EXPECT_TRUE(conversion::testing::leftoverScratchFiles().isEmpty());
}

// ImageMagick checks the header against the file and warns (exit status 1)
// on any mismatch: the finished and the stopped file must both pass. A
// stopped PNG keeps the full height its header gave.
TEST_F(BmpOutputTest, ImageMagickReadsFinishedAndStoppedFilesWithoutComplaint)
{
    const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
    // The test fails, rather than being skipped, when identify is not installed.
    ASSERT_FALSE(identify.isEmpty()) << "identify: " << testsupport::kNotInstalled;
    const CellSize cell = cellOf(QStringLiteral("Courier New"), 9);
    for (const QString &format : {QStringLiteral("BMP"), QStringLiteral("PNG")}) {
        // -1 lets the run finish; 3 stops it after three text rows.
        for (const int stopAt : {-1, 3}) {
            SCOPED_TRACE(format.toStdString() + (stopAt < 0 ? " finished" : " stopped"));
            TestHost host;
            host.stopAtRow = stopAt;
            if (stopAt >= 0)
                ui_->answer(MsgAnswer::Yes);
            // 7 cells of 3 bytes a pixel leave padding in every row.
            const BmpCase c{.name = "identify", .width = 7, .height = 5, .colour = photoLike};
            ASSERT_TRUE(convert(c, host, format).succeeded());
            QProcess process;
            process.start(identify, {QStringLiteral("-format"), QStringLiteral("%w %h"),
                                     format == u"PNG" ? pngOutput_ : output_});
            // Waits up to 60 s for identify to finish.
            ASSERT_TRUE(process.waitForFinished(60000));
            EXPECT_EQ(process.exitCode(), 0);
            EXPECT_EQ(process.readAllStandardError().toStdString(), "");
            // A stopped BMP reports only the rows written; a stopped PNG reports its full five.
            const int rows = stopAt < 0 || format == u"PNG" ? 5 : stopAt;
            EXPECT_EQ(process.readAllStandardOutput().toStdString(),
                      QStringLiteral("%1 %2").arg(7 * cell.width).arg(rows * cell.height).toStdString());
        }
    }
}

QImage decoded(const QString &path, const char *format)
{
    // Converting both images to RGB32 lets a BMP and a PNG be compared pixel by pixel, whatever
    // format each decodes to.
    return QImage(path, format).convertToFormat(QImage::Format_RGB32);
}

// The PNG is the BMP's picture; after a stop the rows not converted are
// the background.
TEST_F(BmpOutputTest, PngHoldsTheBmpPictureAndStaysWholeAfterAStop)
{
    const BmpCase cases[] = {
        {.name = "colour", .width = 9, .height = 4, .colour = photoLike},
        {.name = "colour doubled",
         .width = 7,
         .height = 3,
         .colour = photoLike,
         .doubleWidth = true,
         .text = QStringLiteral("GLYPHMOR")},
        {.name = "gray doubled", .width = 11, .height = 3, .colour = photoLike, .gray = true, .doubleWidth = true},
    };
    const CellSize cell = cellOf(QStringLiteral("Courier New"), 9);
    for (const BmpCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The custom text goes on from the same place after either.
        std::int64_t cursorAfter[2] = {-1, -2};
        for (const int png : {0, 1}) {
            TestHost host;
            ASSERT_TRUE(convert(c, host, png ? QStringLiteral("PNG") : QStringLiteral("BMP")).succeeded());
            cursorAfter[png] = host.cursor;
        }
        EXPECT_EQ(cursorAfter[0], cursorAfter[1]);
        const QImage png = decoded(pngOutput_, "PNG");
        ASSERT_FALSE(png.isNull());
        // The PNG must decode to the same pixels as the BMP written for the same case.
        EXPECT_EQ(png, decoded(output_, "BMP"));
    }

    const BmpCase c{.name = "stopped", .width = 5, .height = 6, .colour = photoLike};
    TestHost whole;
    ASSERT_TRUE(convert(c, whole, QStringLiteral("PNG")).succeeded());
    const QImage finished = decoded(pngOutput_, "PNG");
    TestHost host;
    host.stopAtRow = 2;
    ui_->answer(MsgAnswer::Yes);
    ASSERT_EQ(convert(c, host, QStringLiteral("PNG")).outcome, ConversionResult::Outcome::Stopped);
    const QImage stopped = decoded(pngOutput_, "PNG");
    // A stopped PNG keeps the finished size of 6 text rows.
    ASSERT_EQ(stopped.size(), finished.size());
    ASSERT_EQ(stopped.height(), 6 * cell.height);
    // The top two text rows, converted before the stop, must match the finished picture.
    EXPECT_EQ(stopped.copy(0, 0, stopped.width(), 2 * cell.height),
              finished.copy(0, 0, stopped.width(), 2 * cell.height));
    for (int y = 2 * cell.height; y < stopped.height(); ++y)
        for (int x = 0; x < stopped.width(); ++x)
            ASSERT_EQ(stopped.pixel(x, y), 0xFF604020u) << x << "," << y;
}

} // namespace
