// gmr-convert as a command-line tool: option forms, start-up, batch,
// standard streams, terminal and PNG output, scaling to cells, UTF-8.

#include "HeadlessChromium.h"
#include "ToolRun.h"

#include <platform/testing/TestEnvironment.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

namespace {

// One '#' followed by seven '.' as the gray set, so text output holds just two symbols and whole
// rows can be compared byte for byte.
const QString kGray = QStringLiteral("#.......");

// Each test gets an emptied folder holding a 3x2 BMP, in.bmp, and builds its own command lines
// against it through path().
class ConvertCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old folder is removed first because later checks list its contents exactly: the
        // batch test expects exactly two files, and the dash test expects no *.part files.
        QDir(dir_).removeRecursively();
        QDir(dir_).mkpath(QStringLiteral("."));
        // red red blue / blue white white
        QImage image(3, 2, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(255, 0, 0));
        image.setPixel(1, 0, qRgb(255, 0, 0));
        image.setPixel(2, 0, qRgb(0, 0, 255));
        image.setPixel(0, 1, qRgb(0, 0, 255));
        image.setPixel(1, 1, qRgb(255, 255, 255));
        image.setPixel(2, 1, qRgb(255, 255, 255));
        SavePicture(image, picture_);
    }

    // The name is decoded as UTF-8 and joined to dir_ with a slash, so nested names such as
    // "out/nested" stay under the test folder.
    QString path(const char *name) const { return dir_ + u'/' + QString::fromUtf8(name); }

    // picture_ is built from dir_ in its initializer, and members initialize in declaration order,
    // so dir_ must stay declared first.
    QString dir_ = platform::testing::testRoot() + QStringLiteral("/cli");
    QString picture_ = dir_ + QStringLiteral("/in.bmp");
};

// The spaced and joined forms must give identical bytes. The second form also swaps -s for its
// long name, --size-cells.
TEST_F(ConvertCliTest, OptionsTakeTheirValueInBothFormsAndHelpListsThem)
{
    const ToolRun spaced =
        RunConvert({QStringLiteral("--format"), QStringLiteral("txt"), QStringLiteral("--gray-chars"), kGray,
                    QStringLiteral("-s"), QStringLiteral("6x0"), picture_, QStringLiteral("-")});
    const ToolRun joined = RunConvert({QStringLiteral("--format=txt"), QStringLiteral("--gray-chars=") + kGray,
                                       QStringLiteral("--size-cells=6x0"), picture_, QStringLiteral("-")});
    ASSERT_EQ(spaced.exitCode, 0) << spaced.err.constData();
    ASSERT_EQ(joined.exitCode, 0) << joined.err.constData();
    EXPECT_EQ(spaced.out, joined.out);
    // Four rows, each ending in '\n': 6 square cells across the 3x2 picture give 6 * 2 / 3 = 4
    // rows.
    EXPECT_EQ(spaced.out.count('\n'), 4);

    const ToolRun help = RunConvert({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: gmr-convert [options] INPUT [OUTPUT]\n"
                                    "       gmr-convert [options] INPUT... --output-dir DIR\n"))
        << help.out.constData();
    for (const char *option : {"--format <FORMAT>", "-s, --size-cells <WxH>", "-d, --output-dir <DIR>",
                               "--encoding <NAME>", "-q, --quiet", "Exit status:"})
        EXPECT_TRUE(help.out.contains(option)) << option;
}

// The text formats run without a GUI application: no platform plugin (and
// so no font database) and no widgets are loaded. BMP needs them.
TEST_F(ConvertCliTest, TextFormatsStartWithoutGuiOrFonts)
{
    // LD_DEBUG=files makes the glibc loader print every library it loads on standard error, so
    // run.err lists what the tool pulled in.
    QProcessEnvironment loaderTrace;
    loaderTrace.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    for (const char *format : {"html", "txt", "rtf", "ansi"}) {
        SCOPED_TRACE(format);
        const ToolRun run = RunConvert(
            {QStringLiteral("--format"), QString::fromLatin1(format), picture_, path("lean.out")}, {}, loaderTrace);
        EXPECT_EQ(run.exitCode, 0);
        // Seeing libQt6Core proves the trace arrived, so the two absence checks that follow cannot
        // pass just because the trace was empty.
        EXPECT_TRUE(run.err.contains("libQt6Core")) << "the loader trace is missing";
        EXPECT_FALSE(run.err.contains("libqoffscreen"));
        EXPECT_FALSE(run.err.contains("libQt6Widgets"));
    }
    // The BMP output draws glyphs, so the offscreen platform plugin must appear in its trace.
    const ToolRun bmp = RunConvert({QStringLiteral("--format=bmp"), picture_, path("lean.bmp")}, {}, loaderTrace);
    EXPECT_EQ(bmp.exitCode, 0);
    EXPECT_TRUE(bmp.err.contains("libqoffscreen"));
}

// The bad file sits between the two good ones, so a batch that stopped at the first failure would
// miss second.txt.
TEST_F(ConvertCliTest, BatchConvertsTheGoodPicturesAndReportsTheBadOne)
{
    const QString second = path("second.png");
    ASSERT_TRUE(QImage(picture_).save(second, "PNG"));
    QFile bad(path("bad.jpg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    const QString out = path("out/nested");

    const ToolRun run =
        RunConvert({QStringLiteral("-q"), QStringLiteral("--format=txt"), QStringLiteral("--gray-chars"), kGray,
                    picture_, path("bad.jpg"), second, QStringLiteral("--output-dir"), out});
    // Exit status 1 even though two of the three pictures converted. With -q, standard error holds
    // exactly one line, and it names the bad file.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    EXPECT_TRUE(run.err.contains("bad.jpg")) << run.err.constData();
    // Outputs keep the input's base name with the format's extension. No file is made for bad.jpg.
    EXPECT_EQ(QDir(out).entryList(QDir::Files), (QStringList{QStringLiteral("in.txt"), QStringLiteral("second.txt")}));

    // second.png was saved losslessly from in.bmp, so both batch files must equal this one
    // conversion written to standard output.
    const ToolRun single = RunConvert(
        {QStringLiteral("--format=txt"), QStringLiteral("--gray-chars"), kGray, picture_, QStringLiteral("-")});
    EXPECT_EQ(ReadAll(out + QStringLiteral("/in.txt")), single.out);
    EXPECT_EQ(ReadAll(out + QStringLiteral("/second.txt")), single.out);

    // Here the short form -d is used, with no OUTPUT argument, into a folder that already exists.
    const ToolRun good = RunConvert({QStringLiteral("-d"), out, QStringLiteral("--format=png"), picture_});
    EXPECT_EQ(good.exitCode, 0) << good.err.constData();
    EXPECT_FALSE(QImage(out + QStringLiteral("/in.png")).isNull());
}

TEST_F(ConvertCliTest, DashReadsStandardInputAndWritesStandardOutput)
{
    const QByteArray picture = ReadAll(picture_);
    const QStringList txt = {QStringLiteral("--format=txt"), QStringLiteral("--gray-chars"), kGray};
    const ToolRun toFile = RunConvert(txt + QStringList{picture_, path("file.txt")});
    ASSERT_EQ(toFile.exitCode, 0) << toFile.err.constData();
    // "-" as input reads the picture from the bytes fed on standard input. The result must match
    // the file output, and nothing may be written on standard error.
    const ToolRun piped = RunConvert(txt + QStringList{QStringLiteral("-"), QStringLiteral("-")}, picture);
    EXPECT_EQ(piped.exitCode, 0) << piped.err.constData();
    EXPECT_EQ(piped.out, ReadAll(path("file.txt")));
    EXPECT_TRUE(piped.err.isEmpty());

    // Standard output is most often a terminal: terminal text by default.
    const ToolRun terminal = RunConvert({picture_, QStringLiteral("-")});
    // ESC [48;2; is the 24-bit background-colour escape that begins every terminal row.
    EXPECT_TRUE(terminal.out.startsWith("\x1b[48;2;")) << terminal.out.constData();

    const ToolRun png = RunConvert({QStringLiteral("--format=png"), QStringLiteral("-"), QStringLiteral("-")}, picture);
    EXPECT_EQ(png.exitCode, 0) << png.err.constData();
    EXPECT_FALSE(QImage::fromData(png.out, "PNG").isNull());
    // A PNG written to standard output leaves no *.part file behind in the test folder.
    EXPECT_TRUE(QDir(dir_).entryList({QStringLiteral("*.part")}).isEmpty());

    // Only a GIF header with no picture behind it: the conversion fails with status 1 and writes
    // nothing to standard output.
    const ToolRun garbage = RunConvert(txt + QStringList{QStringLiteral("-"), QStringLiteral("-")}, "GIF89a...");
    EXPECT_EQ(garbage.exitCode, 1);
    EXPECT_TRUE(garbage.out.isEmpty());
}

// --bg=102030 is hex: 0x10, 0x20, 0x30 appear as 16;32;48. Neighbouring cells of one colour share
// a single foreground escape, and each row ends with one reset.
TEST_F(ConvertCliTest, AnsiIsTwentyFourBitColourWithMergedRunsAndOneResetPerRow)
{
    // One cell per pixel, also into the pipe.
    const QString perPixel = QStringLiteral("--size-cells=3x2");
    const ToolRun colour = RunConvert({QStringLiteral("--format=ansi"), QStringLiteral("--no-double-width"),
                                       QStringLiteral("--bg=102030"), perPixel, picture_, QStringLiteral("-")});
    ASSERT_EQ(colour.exitCode, 0) << colour.err.constData();
    // The first call checks the custom text and takes its "V".
    EXPECT_EQ(colour.out, QByteArray("\x1b[48;2;16;32;48;38;2;255;0;0mAN\x1b[38;2;0;0;255mT\x1b[0m\n"
                                     "\x1b[48;2;16;32;48;38;2;0;0;255mR\x1b[38;2;255;255;255mEL\x1b[0m\n"));

    // Doubled gray cells give two characters per pixel: row 0 (red red blue) is six dots, and row
    // 1 turns only the two white pixels into "####".
    const ToolRun gray = RunConvert({QStringLiteral("--format=ansi"), QStringLiteral("--mode=gray"),
                                     QStringLiteral("--double-width"), QStringLiteral("--gray-chars"), kGray,
                                     QStringLiteral("--fg=FFFFFF"), perPixel, picture_, QStringLiteral("-")});
    ASSERT_EQ(gray.exitCode, 0) << gray.err.constData();
    // White on the black background: the densest character for white.
    EXPECT_EQ(gray.out, QByteArray("\x1b[48;2;0;0;0;38;2;255;255;255m......\x1b[0m\n"
                                   "\x1b[48;2;0;0;0;38;2;255;255;255m..####\x1b[0m\n"));
    // Terminal text is one column per cell unless asked otherwise.
    const ToolRun single =
        RunConvert({QStringLiteral("--format=ansi"), QStringLiteral("--mode=gray"), QStringLiteral("--gray-chars"),
                    kGray, QStringLiteral("--fg=FFFFFF"), perPixel, picture_, QStringLiteral("-")});
    // The same job without --double-width writes three characters per row, one per pixel.
    EXPECT_EQ(single.out, QByteArray("\x1b[48;2;0;0;0;38;2;255;255;255m...\x1b[0m\n"
                                     "\x1b[48;2;0;0;0;38;2;255;255;255m.##\x1b[0m\n"));

    // Full-width text in UTF-8; control characters never reach the terminal.
    const ToolRun text = RunConvert({QStringLiteral("--format=ansi"), QStringLiteral("--text"),
                                     QString::fromUtf8("猫\x1b"), perPixel, picture_, QStringLiteral("-")});
    ASSERT_EQ(text.exitCode, 0) << text.err.constData();
    EXPECT_TRUE(text.out.contains("猫")) << text.out.constData();
    // Six escapes are two rows times three: the opening colour, one colour change and one reset.
    // The ESC typed in --text adds none.
    EXPECT_EQ(text.out.count('\x1b'), 6) << "only the colour escapes and resets";
}

// On the 8x4 halves picture: "4x0" single gives 2-pixel-wide cells twice as tall, 4 pixels, so one
// row. "0x3" doubled gives square cells 4/3 pixels on a side, so 8 / (4/3) = 6 cells, or 12
// columns.
TEST_F(ConvertCliTest, SizeCellsScalesThePictureAndKeepsItsShapeWhenOneSideIsZero)
{
    // Black left half, white right half.
    QImage halves(8, 4, QImage::Format_RGB32);
    halves.fill(qRgb(255, 255, 255));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            halves.setPixel(x, y, qRgb(0, 0, 0));
    const QString picture = path("halves.bmp");
    SavePicture(halves, picture);
    // lines and columns are counted in characters of the txt output; columns count a doubled cell
    // twice.
    const struct {
        const char *cells;
        bool doubled;
        int lines;
        int columns;
    } cases[] = {
        {"4x0", false, 1, 4}, // a single cell is twice as tall as wide
        {"8x0", true, 4, 16}, // a doubled cell is square
        {"0x3", true, 3, 12},
        {"5x7", false, 7, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cells);
        const ToolRun run =
            RunConvert({QStringLiteral("--format=txt"), QStringLiteral("--gray-chars"), kGray,
                        c.doubled ? QStringLiteral("--double-width") : QStringLiteral("--no-double-width"),
                        QStringLiteral("-s"), QString::fromLatin1(c.cells), picture, QStringLiteral("-")});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        const QList<QByteArray> lines = run.out.split('\n');
        // The output ends with '\n', so split gives one piece more than there are rows.
        ASSERT_EQ(lines.size(), c.lines + 1);
        // Each row ends in "\r\n", so after splitting on '\n' the row still carries its '\r'.
        EXPECT_EQ(lines.front().size(), c.columns + 1) << "CR LF row ends";
    }
    // A large JPEG is decoded smaller first; the cells come out the same.
    QImage large(640, 480, QImage::Format_RGB32);
    large.fill(qRgb(0, 0, 0));
    for (int y = 0; y < 480; ++y)
        for (int x = 320; x < 640; ++x)
            large.setPixel(x, y, qRgb(255, 255, 255));
    // 640x480 with a black left half: 40 doubled, square cells give 480 * 40 / 640 = 30 rows,
    // hence 31 pieces.
    ASSERT_TRUE(large.save(path("large.jpg"), "JPG", 95));
    const ToolRun jpeg =
        RunConvert({QStringLiteral("--format=txt"), QStringLiteral("--gray-chars"), kGray, QStringLiteral("-s"),
                    QStringLiteral("40x0"), path("large.jpg"), QStringLiteral("-")});
    ASSERT_EQ(jpeg.exitCode, 0) << jpeg.err.constData();
    const QList<QByteArray> jpegLines = jpeg.out.split('\n');
    ASSERT_EQ(jpegLines.size(), 31);
    // The 20 black cells of the first row write 40 '#', and the 20 white ones 40 '.', followed by
    // the row's '\r'.
    EXPECT_EQ(jpegLines.front(), QByteArray(40, '#') + QByteArray(40, '.') + '\r');

    // Shrinking averages each cell's patch of the picture.
    const ToolRun run = RunConvert({QStringLiteral("--format=txt"), QStringLiteral("--gray-chars"), kGray,
                                    QStringLiteral("--no-double-width"), QStringLiteral("-s"), QStringLiteral("4x2"),
                                    picture, QStringLiteral("-")});
    // 4x2 single cells on 8x4 pixels cover 2x2 patches that each lie wholly in one half, so every
    // row reads "##..".
    EXPECT_EQ(run.out, QByteArray("##..\r\n##..\r\n"));
}

// Every picture format gives the grid the same picture gives as PNG, at
// every shrink and cell shape: a JPEG decoded smaller first included.
TEST_F(ConvertCliTest, EveryInputFormatGivesTheCellsOfThePngAtEveryShrink)
{
    // Wider than tall, with a feature every row and column, within an
    // icon's 256 pixels.
    QImage source(256, 160, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, ((x / 16 + y / 16) % 2) ? qRgb(230, 230, 230) : qRgb(20, 20, 20));
    ASSERT_TRUE(source.save(path("grid.png"), "PNG"));
    ASSERT_TRUE(source.save(path("grid.jpg"), "JPG", 95));
    ASSERT_TRUE(source.save(path("grid.ico"), "ICO"));
    SavePicture(source, path("grid.bmp"));
    QStringList formats = {QStringLiteral("jpg"), QStringLiteral("bmp"), QStringLiteral("ico")};
    // Qt writes no GIF; ImageMagick does.
    const QString magick = QStandardPaths::findExecutable(QStringLiteral("convert"));
    // A missing GIF is recorded as a failure, but the other formats are still checked.
    if (!magick.isEmpty() && QProcess::execute(magick, {path("grid.png"), path("grid.gif")}) == 0)
        formats << QStringLiteral("gif");
    else
        ADD_FAILURE() << "no GIF: ImageMagick's convert " << testsupport::kNotInstalled;
    const auto grid = [&](const QString &file, int shrink, bool doubled) {
        const ToolRun run =
            RunConvert({QStringLiteral("--format=txt"), QStringLiteral("--gray-chars"), kGray,
                        doubled ? QStringLiteral("--double-width") : QStringLiteral("--no-double-width"),
                        QStringLiteral("-s"), QStringLiteral("%1x0").arg(256 / shrink), file, QStringLiteral("-")});
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        const QList<QByteArray> lines = run.out.split('\n');
        // Returns the row count and the first row's width without its '\r', for comparison with
        // the PNG's pair.
        return std::pair{lines.size() - 1, lines.front().size() - 1};
    };
    for (const int shrink : {1, 2, 4, 8, 16}) {
        for (const bool doubled : {false, true}) {
            const auto expected = grid(path("grid.png"), shrink, doubled);
            // A single cell is twice as tall as wide: half the rows.
            EXPECT_EQ(expected.first, 160 / shrink / (doubled ? 1 : 2));
            for (const QString &format : formats) {
                SCOPED_TRACE(QStringLiteral("%1 shrunk %2x%3")
                                 .arg(format)
                                 .arg(shrink)
                                 .arg(doubled ? " doubled" : "")
                                 .toStdString());
                // Each format is checked against the PNG's rows and width for the same shrink and
                // cell shape.
                EXPECT_EQ(grid(path(("grid." + format).toUtf8().constData()), shrink, doubled), expected);
            }
        }
    }
}

TEST_F(ConvertCliTest, PngHoldsThePixelsOfTheBmpOfTheSameJob)
{
    for (const char *mode : {"user", "gray"}) {
        SCOPED_TRACE(mode);
        // No --format is given, so the two runs differ only in the output file's extension.
        const QStringList job = {QStringLiteral("--mode"),      QString::fromLatin1(mode),
                                 QStringLiteral("--fg=FFFFFF"), QStringLiteral("--bg=203040"),
                                 QStringLiteral("--size=9"),    picture_};
        ASSERT_EQ(RunConvert(job + QStringList{path("art.bmp")}).exitCode, 0);
        const ToolRun png = RunConvert(job + QStringList{path("art.png")});
        ASSERT_EQ(png.exitCode, 0) << png.err.constData();
        // \x89PNG is the PNG file signature, so the .png really holds PNG and not BMP bytes.
        EXPECT_TRUE(ReadAll(path("art.png")).startsWith("\x89PNG"));
        const QImage fromPng = QImage(path("art.png"), "PNG").convertToFormat(QImage::Format_RGB32);
        const QImage fromBmp = QImage(path("art.bmp"), "BMP").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(fromBmp.isNull());
        // A width above 3 shows the file holds rendered art, not a copy of the 3x2 input.
        EXPECT_GT(fromBmp.width(), 3);
        EXPECT_EQ(fromPng, fromBmp);
    }
}

TEST_F(ConvertCliTest, Utf8HtmlCarriesChineseTextAndDeclaresItsCharset)
{
    const ToolRun run =
        RunConvert({QStringLiteral("--encoding=utf-8"), QStringLiteral("--text"), QString::fromUtf8("小猫"),
                    QStringLiteral("--caption"), QString::fromUtf8("猫"), picture_, path("page.html")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QByteArray page = ReadAll(path("page.html"));
    // The UTF-8 page declares its charset in a meta tag ending in CR LF, and the GBK label must be
    // absent.
    EXPECT_TRUE(page.contains("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"))
        << page.constData();
    EXPECT_FALSE(page.contains("charset=gbk"));
    EXPECT_TRUE(page.contains("<title>猫</title>"));
    EXPECT_TRUE(page.contains("小")) << page.constData();

    const ToolRun cp936 = RunConvert({QStringLiteral("--text"), QString::fromUtf8("小猫"), picture_, path("gbk.html")});
    ASSERT_EQ(cp936.exitCode, 0);
    // Without --encoding the page is not written in UTF-8, so the UTF-8 bytes of 小 do not appear
    // in it.
    EXPECT_FALSE(ReadAll(path("gbk.html")).contains("小"));
}

// The default gray set is known in advance so that gray text needs no
// fonts; it must stay what sorting the window's set by ink gives.
TEST_F(ConvertCliTest, DefaultGraySetIsTheWindowSetSortedByInk)
{
    // One pixel per gray level, 0 to 255, so every step of the gray set gets used.
    QImage ramp(256, 1, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x)
        ramp.setPixel(x, 0, qRgb(x, x, x));
    const QString picture = path("ramp.bmp");
    SavePicture(ramp, picture);
    const ToolRun known = RunConvert({QStringLiteral("--format=txt"), picture, QStringLiteral("-")});
    const ToolRun sorted =
        RunConvert({QStringLiteral("--format=txt"), QStringLiteral("--sort-gray"), picture, QStringLiteral("-")});
    ASSERT_EQ(known.exitCode, 0);
    ASSERT_EQ(sorted.exitCode, 0);
    // The built-in set and the set sorted by ink must map every level to the same character.
    EXPECT_EQ(known.out, sorted.out);
}

} // namespace

namespace {

// The examples of the README, run as written in a folder holding photo.jpg.
TEST(ConvertReadme, ExamplesRunAsWritten)
{
    // The README's commands expect photo.jpg in their working folder; a 120x90 gradient stands in
    // as that photo.
    const QString dir = platform::testing::testRoot() + QStringLiteral("/readme");
    QDir(dir).removeRecursively();
    QDir(dir).mkpath(QStringLiteral("."));
    QImage photo(120, 90, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 2, y * 2, 255 - x));
    ASSERT_TRUE(photo.save(dir + QStringLiteral("/photo.jpg"), "JPG"));

    QString script;
    bool inSection = false;
    for (const QByteArray &line : ReadAll(QStringLiteral(GLYPHMOOR_SOURCE_DIR "/README.md")).split('\n')) {
        // Each "## " heading ends the previous section, so only lines under the command-line
        // heading are collected.
        if (line.startsWith("## "))
            inSection = line.startsWith("## Converting from the command line");
        // Only indented code-block lines that call gmr-convert become part of the script, one
        // command per line.
        if (inSection && line.startsWith("    ") && line.contains("gmr-convert"))
            script += QString::fromUtf8(line) + u'\n';
    }
    ASSERT_GE(script.count(u'\n'), 8) << "the README lost its examples";

    QProcess shell;
    QProcessEnvironment env = ToolEnvironment();
    env.insert(QStringLiteral("PATH"),
               QFileInfo(QStringLiteral(GMR_CONVERT_PATH)).absolutePath() + u':' + env.value(QStringLiteral("PATH")));
    shell.setProcessEnvironment(env);
    shell.setWorkingDirectory(dir);
    // -e with pipefail makes the script fail at the first command, or pipeline stage, that fails.
    shell.start(QStringLiteral("bash"),
                {QStringLiteral("-e"), QStringLiteral("-o"), QStringLiteral("pipefail"), QStringLiteral("-c"), script});
    // Closing standard input gives any command that reads it an immediate end of input instead of
    // a wait until the timeout.
    shell.closeWriteChannel();
    ASSERT_TRUE(shell.waitForFinished(120000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().constData();
    // Each file named here must be created by some README example, including the two written into
    // pages/.
    for (const char *made : {"art.html", "cat.html", "art.rtf", "art.txt", "art.bmp", "art.png", "art.ans",
                             "pages/photo.html", "pages/art.html"})
        EXPECT_TRUE(QFileInfo::exists(dir + u'/' + QString::fromLatin1(made))) << made;
}

} // namespace

// --mode shape: each cell is the symbol and the ink and paper colours that
// match its patch of the picture, sampled from the picture before it is
// scaled to the cells; --symbols is checked against the mode and format.
TEST_F(ConvertCliTest, ShapeModeMatchesEachCellsPatchOfThePicture)
{
    // Red and blue alternate every 16 columns. Scaled down to 2 cells first, each cell would
    // average to one purple; sampled from the full picture, each 32x32 patch shows red beside
    // blue.
    QImage halves(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            halves.setPixel(x, y, x % 32 < 16 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    const QString picture = path("halves.bmp");
    SavePicture(halves, picture);
    const ToolRun ansi =
        RunConvert({QStringLiteral("--mode=shape"), QStringLiteral("--no-double-width"), QStringLiteral("-s"),
                    QStringLiteral("2x1"), QStringLiteral("--format=ansi"), picture, QStringLiteral("-")});
    ASSERT_EQ(ansi.exitCode, 0) << ansi.err.constData();
    // U+258C is the left half block: red ink on the left, blue paper on the right. The foreground
    // escape comes before the background one.
    EXPECT_EQ(ansi.out, QByteArray("\x1b[38;2;255;0;0;48;2;0;0;255m\u258C\u258C\x1b[0m\n"));

    struct Refused {
        QStringList arguments;
        const char *error;
    };
    const Refused refused[] = {
        {{QStringLiteral("--symbols=blocks")}, "--symbols is for --mode shape or gray"},
        {{QStringLiteral("--mode=shape"), QStringLiteral("--symbols=runes")}, "unknown symbols 'runes'"},
        {{QStringLiteral("--mode=shape"), QStringLiteral("--symbols=braille"), QStringLiteral("--format=txt")},
         "needs --encoding utf-8"},
    };
    // Each refusal exits with status 1, prints its message and creates no output file.
    for (const Refused &r : refused) {
        SCOPED_TRACE(r.error);
        const ToolRun run = RunConvert(r.arguments + QStringList{picture, path("refused.out")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(r.error)) << run.err.constData();
        EXPECT_FALSE(QFileInfo::exists(path("refused.out")));
    }
}
