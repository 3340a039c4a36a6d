/*
 * These tests run gmr-convert on a 3 x 2 white picture whose top-left pixel is black, and check
 * what it writes, which error lines it gives and which defaults it applies. The fixture saves that
 * picture before each test. convert() runs the tool with only arguments, and leftovers() finds
 * temporary "*.part" files. Each failing case must exit 1 with one "gmr-convert: " line and leave
 * neither the output nor a temporary file. Help and version text must go to standard output with
 * exit 0.
 */
#include "ToolRun.h"

#include <platform/testing/TestEnvironment.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

// Runs the tool with the given arguments and nothing else set.
ToolRun convert(const QStringList &arguments) { return RunConvert(arguments); }

class ConvertToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(dir_).mkpath(QStringLiteral("."));
        // One black pixel among white ones is the smallest picture in which a dark cell and a
        // light cell can be told apart.
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(qRgb(255, 255, 255));
        image.setPixel(0, 0, qRgb(0, 0, 0));
        ASSERT_TRUE(image.save(picture_));
    }

    QStringList leftovers() const { return QDir(dir_).entryList({QStringLiteral("*.part")}, QDir::Files); }

    QString dir_ = platform::testing::testRoot() + QStringLiteral("/tool");
    QString picture_ = dir_ + QStringLiteral("/in.bmp");
};

TEST_F(ConvertToolTest, ConvertsAndTakesTheFormatFromTheExtension)
{
    const QString txt = dir_ + QStringLiteral("/art.txt");
    // The black pixel takes '#' and the white ones '.'. With each cell doubled, three pixels make
    // six characters per row, as in "##....". Each row ends in CRLF.
    ToolRun run = convert({QStringLiteral("--gray-chars"), QStringLiteral("#......."), picture_, txt});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(run.err.isEmpty());
    QFile file(txt);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // TXT is always gray, doubled by default.
    EXPECT_EQ(file.readAll(), QByteArray("##....\r\n......\r\n"));

    const QString html = dir_ + QStringLiteral("/art.html");
    run = convert({QStringLiteral("-q"), QStringLiteral("--no-double-width"), picture_, html});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    QFile page(html);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // Without doubling, the three pixels give three characters. The two white ones share one font
    // tag.
    EXPECT_TRUE(page.readAll().contains("<font color=000000>A</font><font color=FFFFFF>NT</font>\r\n"));
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(ConvertToolTest, FailuresGiveOneLineAndLeaveNoFile)
{
    const QString out = dir_ + QStringLiteral("/never.html");
    const struct {
        QStringList arguments;
        const char *says;
    } cases[] = {
        {{QStringLiteral("--bogus"), picture_, out}, "unknown option '--bogus'"},
        {{QStringLiteral("--mode"), QStringLiteral("sparkle"), picture_, out}, "unknown mode"},
        {{QStringLiteral("--bg"), QStringLiteral("red"), picture_, out}, "--bg"},
        {{}, "no INPUT given"},
        {{dir_ + QStringLiteral("/missing.jpg"), out}, "no such file"},
        {{QStringLiteral(GMR_CONVERT_PATH), out}, "cannot read picture"},
        {{picture_, dir_ + QStringLiteral("/no folder/x.html")}, "cannot write"},
        {{QStringLiteral("--text"), QStringLiteral("   "), picture_, out}, "blank"},
        {{QStringLiteral("--size-cells=0x0"), picture_, out}, "--size-cells"},
        {{QStringLiteral("-s"), QStringLiteral("12"), picture_, out}, "--size-cells"},
        {{QStringLiteral("--encoding=utf-8"), QStringLiteral("--format=rtf"), picture_, out}, "--encoding"},
        {{QStringLiteral("--encoding"), QStringLiteral("latin1"), picture_, out}, "unknown encoding"},
        {{picture_, out, out}, "several pictures need --output-dir"},
        {{QStringLiteral("-d"), dir_, QStringLiteral("-")}, "standard input"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.says);
        const ToolRun run = convert(c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.startsWith("gmr-convert: ")) << run.err.constData();
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.constData();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        // No case may create the output path, not even partly.
        EXPECT_FALSE(QFileInfo::exists(out));
        EXPECT_TRUE(leftovers().isEmpty());
    }
}

// Gray characters default to the colour that shows on their background:
// white on the default black page, black on a light page and in RTF (white
// paper). A chosen colour is used as chosen.
TEST_F(ConvertToolTest, GrayCharactersDefaultToTheColourThatShows)
{
    const struct {
        QStringList options;
        const char *output;
        const char *colour;
    } cases[] = {
        {{}, "gray.html", "<font color=\"FFFFFF\">"},
        {{QStringLiteral("--fg"), QStringLiteral("102030")}, "gray.html", "<font color=\"102030\">"},
        {{QStringLiteral("--bg"), QStringLiteral("F0F0E0")}, "gray.html", "<font color=\"000000\">"},
        {{}, "gray.rtf", "{\\colortbl\\red0\\green0\\blue0;}"},
        {{QStringLiteral("--fg"), QStringLiteral("FFFFFF")}, "gray.rtf", "{\\colortbl\\red255\\green255\\blue255;}"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.output) + " " + c.options.join(u' ').toStdString());
        const QString out = dir_ + u'/' + QString::fromLatin1(c.output);
        const ToolRun run =
            convert(QStringList{QStringLiteral("-q"), QStringLiteral("--mode"), QStringLiteral("gray")} + c.options +
                    QStringList{picture_, out});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.contains(c.colour)) << text.left(300).constData();
    }
}

TEST_F(ConvertToolTest, HelpAndVersionGoToStandardOutput)
{
    ToolRun run = convert({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    // Usage must start standard output exactly, with exit 0.
    EXPECT_TRUE(run.out.startsWith("Usage: gmr-convert [options] INPUT [OUTPUT]"));
    run = convert({QStringLiteral("--version")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith("gmr-convert (Glyphmoor) "));
}

} // namespace
