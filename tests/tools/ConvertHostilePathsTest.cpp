// Outputs and inputs that are not plain files, or that a careless replace
// would damage: links, FIFOs, devices, the input itself, folders, files of
// other modes, huge or endless custom texts, control characters.

#include "ToolRun.h"

#include <platform/testing/TestEnvironment.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <sys/stat.h>
#include <thread>

namespace {

// Every test gets its own folder. leftovers() lists temporary "*.part" files, hidden ones
// included, and every test expects none after a run, whether it succeeded or failed.
class ConvertHostilePathsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = MakeToolFolder(QStringLiteral("hostile"));
        ASSERT_FALSE(dir_.isEmpty());
    }
    QString path(const QString &name) const { return dir_ + u'/' + name; }
    QStringList leftovers() const
    {
        return QDir(dir_).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
    }

    QString dir_;
};

// Checks the tool's failure shape: exit code 1, exactly one newline on standard error, and a line
// that contains the given fragment.
void expectOneLine(const ToolRun &run, const char *fragment)
{
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    EXPECT_TRUE(run.err.contains(fragment)) << run.err.constData();
}

} // namespace

TEST_F(ConvertHostilePathsTest, ALinkIsWrittenThroughAndStaysALink)
{
    // An empty target is created first so the link is not dangling.
    QFile(path("target.html")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(path("target.html"), path("link.html")));
    const ToolRun run = RunConvert({path("in.bmp"), path("link.html")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    // The path is still a link and the target holds the new art. So the tool wrote through the
    // link instead of putting a new file in its place.
    EXPECT_TRUE(QFileInfo(path("link.html")).isSymLink());
    EXPECT_TRUE(ReadAll(path("target.html")).startsWith("<!--Glyphmoor-->"));
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(ConvertHostilePathsTest, AFifoOrDeviceIsWrittenStraightInto)
{
    const QByteArray fifo = QFile::encodeName(path("pipe.html"));
    ToolRun run{};
    // Writing into a FIFO blocks until a reader opens it, so the FIFO is drained while the tool
    // runs.
    const QByteArray received = ReadFifoDuring(path("pipe.html"), [&] {
        run = RunConvert({path("in.bmp"), path("pipe.html")});
    });
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(received.startsWith("<!--Glyphmoor-->"));
    struct stat st;
    // lstat checks the path itself: it must still be a FIFO, not a regular file put in its place.
    ASSERT_EQ(::lstat(fifo.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(leftovers().isEmpty());

    // /dev/null stays the device it is.
    EXPECT_EQ(
        RunConvert({path("in.bmp"), QStringLiteral("/dev/null"), QStringLiteral("--format"), QStringLiteral("txt")})
            .exitCode,
        0);
    // stat of the device must still report a character device after the tool wrote to it.
    ASSERT_EQ(::lstat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(ConvertHostilePathsTest, AReplacedFileKeepsItsMode)
{
    QFile old(path("art.html"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    // Leaves only owner read and write, with no bits for group or others.
    ASSERT_TRUE(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_EQ(RunConvert({path("in.bmp"), path("art.html")}).exitCode, 0);
    // The remaining flags must be exactly owner read and write. A replace that fell back to
    // default permissions would add group or other bits.
    EXPECT_EQ(QFileInfo(path("art.html")).permissions() & ~QFileDevice::Permissions(0x0700), // less "User"
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(ConvertHostilePathsTest, UnfitOutputsAreRefusedBeforeAnyWork)
{
    const QByteArray picture = ReadAll(path("in.bmp"));
    ASSERT_TRUE(QDir().mkpath(path("folder.html")));
    struct Case {
        const char *name;
        QStringList arguments;
        const char *message;
    };
    const Case cases[] = {
        {"output is the input",
         {path("in.bmp"), path("in.bmp"), QStringLiteral("--format"), QStringLiteral("bmp")},
         "the output is the input picture"},
        {"output is the input by another name",
         {path("in.bmp"), dir_ + QStringLiteral("/./in.bmp"), QStringLiteral("--format"), QStringLiteral("html")},
         "the output is the input picture"},
        {"output is a folder", {path("in.bmp"), path("folder.html")}, "is a folder"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectOneLine(RunConvert(c.arguments), c.message);
        // A refused run must not have touched the input's bytes.
        EXPECT_EQ(ReadAll(path("in.bmp")), picture);
        EXPECT_TRUE(leftovers().isEmpty());
    }
}

TEST_F(ConvertHostilePathsTest, AnOutputNameNearTheLimitGetsAShortTemporaryName)
{
    // 250 + 5 characters makes a 255-character name, the usual file name limit. Appending any
    // suffix to this name for a temporary file would exceed it.
    const QString name = QString(250, u'a') + QStringLiteral(".html");
    const ToolRun run = RunConvert({path("in.bmp"), path(name)});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(QFileInfo::exists(path(name)));
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(ConvertHostilePathsTest, InputsThatNeverEndOrAreTooLargeAreRefused)
{
    // No one ever writes to these FIFOs, so opening one to read would wait forever. The tool must
    // refuse them without reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.bmp")).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.txt")).constData(), 0600), 0);
    QFile huge(path("huge.txt"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // (16 << 20) + 1 = 16777217 bytes, one byte over the 16 MiB limit named in the message.
    ASSERT_TRUE(huge.resize((qint64(16) << 20) + 1)); // sparse: nothing is written
    huge.close();
    struct Case {
        const char *name;
        QStringList arguments;
        const char *message;
    };
    const Case cases[] = {
        {"picture FIFO", {path("fifo.bmp"), path("a.html")}, "not a regular file"},
        {"text FIFO",
         {QStringLiteral("--text-file"), path("fifo.txt"), path("in.bmp"), path("a.html")},
         "not a regular file"},
        {"endless text",
         {QStringLiteral("--text-file"), QStringLiteral("/dev/zero"), path("in.bmp"), path("a.html")},
         "not a regular file"},
        {"text over 16 MiB",
         {QStringLiteral("--text-file"), path("huge.txt"), path("in.bmp"), path("a.html")},
         "larger than 16 MiB"},
        {"picture too large to load",
         {QStringLiteral(GLYPHMOOR_SOURCE_DIR "/tests/data/corrupt/png-decompression-bomb.png"), path("a.html")},
         "too large to load (30000 x 30000 pixels)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectOneLine(RunConvert(c.arguments), c.message);
        // Neither the output nor a temporary file may be left behind.
        EXPECT_FALSE(QFileInfo::exists(path("a.html")));
        EXPECT_TRUE(leftovers().isEmpty());
    }
}

TEST_F(ConvertHostilePathsTest, GraySetsWithControlCharactersAreRefused)
{
    // Tab, carriage return, line feed, an escape sequence, bell and delete are each a control
    // character placed inside an otherwise usable set.
    for (const char *set : {"@#\t.", "@#\r.", "@#\n.", "@#\x1b[31m", "@#\x07.", "@#\x7f."}) {
        // The trace shows the set as hex, since the raw bytes would garble the test's output.
        SCOPED_TRACE(QByteArray(set).toHex().constData());
        const ToolRun run =
            RunConvert({QStringLiteral("--mode"), QStringLiteral("gray"), QStringLiteral("--gray-chars"),
                        QString::fromLatin1(set), path("in.bmp"), path("a.txt")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains("control characters")) << run.err.constData();
        EXPECT_FALSE(QFileInfo::exists(path("a.txt")));
    }
}

TEST_F(ConvertHostilePathsTest, AnUnusableDataFolderStopsOnlyRtfAndIsNamed)
{
    // The per-user data folder sits under a plain file, so it cannot be made.
    QFile blocker(path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QProcessEnvironment env;
    // A folder cannot be made under a plain file, so any per-user data folder below XDG_DATA_HOME
    // is unusable.
    env.insert(QStringLiteral("XDG_DATA_HOME"), path("blocker/data"));
    // These formats must still succeed without the data folder.
    for (const char *format : {"html", "txt", "bmp"}) {
        SCOPED_TRACE(format);
        const QString out = path(QStringLiteral("art.") + QString::fromLatin1(format));
        const ToolRun run = RunConvert({path("in.bmp"), out}, {}, env);
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    }
    const ToolRun rtf = RunConvert({path("in.bmp"), path("art.rtf")}, {}, env);
    expectOneLine(rtf, "scratch file");
    // The single line must carry a real reason, not Qt's generic text.
    EXPECT_FALSE(rtf.err.contains("Unknown error")) << rtf.err.constData();
    EXPECT_FALSE(QFileInfo::exists(path("art.rtf")));
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(ConvertHostilePathsTest, AFullDiskIsNamedWithTheSystemsReason)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(qRgb(10, 120, 250));
    SavePicture(image, path("big.bmp"));
    // Noise does not compress: the PNG passes 8 KiB too.
    QImage noise(200, 200, QImage::Format_RGB32);
    // This mixes coordinates into colours that vary too much to compress, which keeps the PNG
    // above the 8 KiB limit.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            noise.setPixel(x, y, qRgb((x * 97 + y * 31) % 256, (x * y * 13) % 256, (x * 7 + y * y) % 256));
    SavePicture(noise, path("noise.bmp"));
    const QByteArray old("the old file");
    for (const char *format : {"bmp", "html", "rtf", "txt", "png", "ans"}) {
        for (const bool existed : {false, true}) {
            SCOPED_TRACE(std::string(format) + (existed ? " over an old file" : ""));
            const QString out = path(QStringLiteral("full.") + QString::fromLatin1(format));
            QFile::remove(out);
            if (existed) {
                QFile file(out);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(old);
            }
            // Only PNG gets the noise picture, because the flat blue one would compress to less
            // than 8 KiB.
            const QString in = QByteArray(format) == "png" ? path("noise.bmp") : path("big.bmp");
            // Every write past 8 KiB fails, as on a full disk (root too).
            QProcess tool;
            // Ignoring SIGXFSZ, which stays ignored across exec, makes a write past the limit fail
            // with EFBIG ("File too large") instead of killing the tool. In bash, "ulimit -f 8"
            // means 8 blocks of 1024 bytes. $0 is the tool's path and "$@" the remaining
            // arguments.
            tool.start(QStringLiteral("bash"),
                       {QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -f 8; exec \"$0\" \"$@\""),
                        QStringLiteral(GMR_CONVERT_PATH), QStringLiteral("--mode=user"), in, out});
            ASSERT_TRUE(tool.waitForFinished(60000));
            const QByteArray err = tool.readAllStandardError();
            EXPECT_EQ(tool.exitCode(), 1);
            EXPECT_EQ(err.count('\n'), 1) << err.constData();
            EXPECT_TRUE(err.contains("File too large")) << err.constData();
            // A failed run neither creates a new output nor removes an old one.
            EXPECT_EQ(QFileInfo::exists(out), existed);
            if (existed) {
                // The old file keeps its exact bytes, so the art was written elsewhere and is put
                // in place only on success.
                EXPECT_EQ(ReadAll(out), old);
            }
            EXPECT_TRUE(leftovers().isEmpty());
        }
    }
}

// A device that refuses the bytes fails the run; nothing is reported done.
TEST_F(ConvertHostilePathsTest, AFullDeviceFailsEveryFormat)
{
    // /dev/full exists on Linux, and every write to it fails with ENOSPC.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    for (const char *format : {"html", "rtf", "txt", "bmp", "png", "ansi"}) {
        SCOPED_TRACE(format);
        const ToolRun run = RunConvert(
            {QStringLiteral("--format"), QString::fromLatin1(format), path("in.bmp"), QStringLiteral("/dev/full")});
        expectOneLine(run, "No space left on device");
    }
}
