// Every tool that writes a file keeps the same rules for its output: the
// input is never overwritten, a link is written through (one that leads
// nowhere yet creates what it names; a loop is refused), a FIFO or device is
// written into and stays what it is, a replaced file keeps its mode, a long
// name works, and a signal that ends the run leaves no temporary file.

#include "ToolRun.h"

#include <platform/testing/TestEnvironment.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// One row per tool, so that every output rule runs against each tool the same way.
struct Tool {
    const char *name;
    QString program;
    // The arguments that write `output` from the picture `input`.
    std::function<QStringList(const QString &input, const QString &output)> arguments;
    // False for a tool that takes no picture; tests about the input picture skip such a tool.
    bool readsPicture;
    // What the start of a written output holds.
    QByteArray head;
};

// The argument order differs per tool: gmr-animate takes the output before the picture, and
// gmr-wordart ignores the input and writes art of "Hi" with '@'.
const Tool kTools[] = {
    {"gmr-convert", QStringLiteral(GMR_CONVERT_PATH),
     [](const QString &in, const QString &out) {
         return QStringList{QStringLiteral("-q"), in, out};
     },
     true, "<!--Glyphmoor-->"},
    {"gmr-animate", QStringLiteral(GMR_ANIMATE_PATH),
     [](const QString &in, const QString &out) {
         return QStringList{QStringLiteral("-q"), out, in};
     },
     true, "<!--Glyphmoor-->"},
    {"gmr-wordart", QStringLiteral(GMR_WORDART_PATH),
     [](const QString &, const QString &out) {
         return QStringList{QStringLiteral("--output"), out, QStringLiteral("--fg"), QStringLiteral("@"),
                            QStringLiteral("Hi")};
     },
     false, "  "},
};

// Lets gtest print the tool's name in failure messages instead of the raw bytes of the struct.
void PrintTo(const Tool &tool, std::ostream *out) { *out << tool.name; }

class ToolOutputRulesTest : public ::testing::TestWithParam<Tool> {
protected:
    void SetUp() override
    {
        // Each tool gets its own folder, so the instances of one test never see each other's
        // files.
        dir_ = MakeToolFolder(QStringLiteral("output-rules/") + QString::fromLatin1(GetParam().name));
        ASSERT_FALSE(dir_.isEmpty());
    }
    QString path(const QString &name) const { return dir_ + u'/' + name; }
    QStringList leftovers() const
    {
        // QDir::Hidden also finds temporary names that begin with a dot; any *.part file still
        // there means a temporary file was left behind.
        return QDir(dir_).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden | QDir::System);
    }
    ToolRun run(const QString &output) const
    {
        const Tool &tool = GetParam();
        // The input is always in.bmp in this tool's folder.
        return RunTool(tool.program, tool.arguments(path("in.bmp"), output));
    }

    QString dir_;
};

TEST_P(ToolOutputRulesTest, TheInputIsNeverTheOutput)
{
    if (!GetParam().readsPicture)
        GTEST_SKIP() << "reads no picture";
    const QByteArray picture = ReadAll(path("in.bmp"));
    // The second name is textually different but leads to the same file, so the tool must compare
    // the files themselves, not the spelling of their names.
    for (const QString &output : {path("in.bmp"), dir_ + QStringLiteral("/./in.bmp")}) {
        const ToolRun result = run(output);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.constData();
        EXPECT_TRUE(result.err.contains("the output is the input picture")) << result.err.constData();
        EXPECT_EQ(ReadAll(path("in.bmp")), picture);
    }
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_P(ToolOutputRulesTest, ALinkIsWrittenThroughAndAReplacedFileKeepsItsMode)
{
    QFile target(path("target.html"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.close();
    ASSERT_TRUE(target.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::link(path("target.html"), path("link.html")));

    const ToolRun result = run(path("link.html"));
    ASSERT_EQ(result.exitCode, 0) << result.err.constData();
    EXPECT_TRUE(QFileInfo(path("link.html")).isSymLink());
    EXPECT_TRUE(ReadAll(path("target.html")).startsWith(GetParam().head));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path("target.html")).constData(), &st), 0);
    // 07777 keeps the permission bits together with the setuid, setgid and sticky bits, so any
    // change to the mode shows up.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_P(ToolOutputRulesTest, ALinkThatLeadsNowhereIsWrittenThroughAndALoopIsRefused)
{
    // The link names a file not made yet: the tool makes it, the link stays.
    ASSERT_TRUE(QDir(dir_).mkdir(QStringLiteral("sub")));
    // The link target is relative and resolves against the link's own folder, giving
    // dir_/sub/new.html.
    ASSERT_EQ(::symlink("sub/new.html", QFile::encodeName(path("dang.html")).constData()), 0);
    const ToolRun made = run(path("dang.html"));
    ASSERT_EQ(made.exitCode, 0) << made.err.constData();
    EXPECT_TRUE(QFileInfo(path("dang.html")).isSymLink());
    EXPECT_TRUE(ReadAll(path("sub/new.html")).startsWith(GetParam().head));

    // Refused, with the file and the cause, the links left as they were.
    ASSERT_EQ(::symlink("missing/x.html", QFile::encodeName(path("nowhere.html")).constData()), 0);
    ASSERT_EQ(::symlink("loop-b.html", QFile::encodeName(path("loop-a.html")).constData()), 0);
    ASSERT_EQ(::symlink("loop-a.html", QFile::encodeName(path("loop-b.html")).constData()), 0);
    const struct {
        const char *output;
        const char *says;
    } refused[] = {
        {"nowhere.html", "missing/x.html' (named by the link"},
        {"nowhere.html", "No such file or directory"},
        {"loop-a.html", "loop-a.html': Too many levels of symbolic links"},
    };
    for (const auto &c : refused) {
        const ToolRun result = run(path(QString::fromLatin1(c.output)));
        EXPECT_EQ(result.exitCode, 1) << c.output;
        EXPECT_TRUE(result.err.contains(c.says)) << result.err.constData();
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.constData();
        EXPECT_TRUE(QFileInfo(path(QString::fromLatin1(c.output))).isSymLink()) << c.output;
    }
    // The tool must not create the missing folder in order to reach the link's target.
    EXPECT_FALSE(QFileInfo::exists(path("missing")));
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_P(ToolOutputRulesTest, AFifoOrDeviceIsWrittenIntoAndStaysWhatItIs)
{
    const QByteArray fifo = QFile::encodeName(path("pipe.html"));
    // Value-initialised, so the checks below read defined values even if the lambda never ran.
    ToolRun result{};
    // The FIFO is read while the tool runs; a writer to a FIFO blocks until a reader has opened
    // it.
    const QByteArray received = ReadFifoDuring(path("pipe.html"), [&] { result = run(path("pipe.html")); });
    EXPECT_EQ(result.exitCode, 0) << result.err.constData();
    EXPECT_TRUE(received.startsWith(GetParam().head)) << received.left(40).constData();
    struct stat st;
    // lstat looks at the node itself, so a FIFO replaced by a regular file or a link would fail
    // S_ISFIFO.
    ASSERT_EQ(::lstat(fifo.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    // Writing into /dev/null must keep it a character device rather than renaming a new file over
    // it.
    EXPECT_EQ(run(QStringLiteral("/dev/null")).exitCode, 0);
    ASSERT_EQ(::lstat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_P(ToolOutputRulesTest, AReadOnlyOutputIsRefusedAndALongNameIsWritten)
{
    if (::geteuid() != 0) {
        QFile locked(path("locked.html"));
        ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
        locked.write("old");
        locked.close();
        // Only owner-read is left. Renaming a new file over it would still succeed, because the
        // folder is writable, so the refusal has to come from the file's own mode.
        ASSERT_TRUE(locked.setPermissions(QFileDevice::ReadOwner));
        const ToolRun refused = run(path("locked.html"));
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.err.contains("Permission denied")) << refused.err.constData();
        EXPECT_EQ(ReadAll(path("locked.html")), QByteArray("old"));
    }
    // The temporary name beside it would pass the file system's limit.
    const QString name = QString(250, u'a') + QStringLiteral(".html");
    const ToolRun result = run(path(name));
    EXPECT_EQ(result.exitCode, 0) << result.err.constData();
    EXPECT_TRUE(ReadAll(path(name)).startsWith(GetParam().head));
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_P(ToolOutputRulesTest, StandardOutputIsTheDash)
{
    const ToolRun result = run(QStringLiteral("-"));
    EXPECT_EQ(result.exitCode, 0) << result.err.constData();
    EXPECT_FALSE(result.out.isEmpty());
    // "-" is relative to the test's working directory, and no file of that name may appear there.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("-")));
}

INSTANTIATE_TEST_SUITE_P(EveryTool, ToolOutputRulesTest, ::testing::ValuesIn(kTools),
                         [](const ::testing::TestParamInfo<Tool> &tool) {
                             // gtest accepts only letters, digits and underscores in test names,
                             // so "gmr-convert" becomes "gmrconvert".
                             return QString::fromLatin1(tool.param.name).remove(u'-').toStdString();
                         });

// Each signal that ends a run, in the middle of writing a large output.
TEST(ToolSignalsTest, EverySignalThatEndsARunLeavesNoTemporaryFile)
{
    const QString dir = platform::testing::testRoot() + QStringLiteral("/output-rules/signals");
    // The folder is wiped first so that a *.part file or output left by an earlier run cannot
    // satisfy or fail the checks.
    QDir(dir).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir));
    // A 300×3000 picture makes an output large enough that writing it takes long enough to be
    // interrupted; the pixel values vary across the picture.
    QImage picture(300, 3000, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    const QString input = dir + QStringLiteral("/tall.bmp");
    SavePicture(picture, input);
    const QString output = dir + QStringLiteral("/tall.html");

    for (const Tool &tool : kTools) {
        if (!tool.readsPicture)
            continue; // too quick to be caught while writing
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGQUIT}) {
            SCOPED_TRACE(std::string(tool.name) + " " + strsignal(signal));
            QProcess process;
            QStringList arguments = tool.arguments(input, output);
            // Two more copies of the picture give gmr-animate three frames, so its write lasts
            // long enough to be caught.
            if (QByteArray(tool.name) == "gmr-animate")
                arguments << input << input; // frames enough to be caught writing
            process.start(tool.program, arguments);
            ASSERT_TRUE(process.waitForStarted());
            QElapsedTimer waited;
            waited.start();
            // Polls every 2 ms, for at most 20 s and only while the tool runs, until a *.part file
            // shows that writing has begun.
            while (QDir(dir).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden).isEmpty() &&
                   waited.elapsed() < 20000 && process.state() == QProcess::Running)
                QThread::msleep(2);
            // If the run ended before any *.part appeared, there is nothing to interrupt and the
            // case cannot be tested.
            ASSERT_EQ(process.state(), QProcess::Running) << "the run ended before the signal";
            ::kill(static_cast<pid_t>(process.processId()), signal);
            ASSERT_TRUE(process.waitForFinished(30000));
            if (signal == SIGPIPE) {
                // A reader that went away: quiet, ended by the signal itself.
                EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
                // On a crash exit, QProcess reports the signal number as the exit code.
                EXPECT_EQ(process.exitCode(), SIGPIPE);
                EXPECT_EQ(process.readAllStandardError(), "");
            } else {
                EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
                // Every signal other than SIGPIPE ends with status 130, not 128 plus its own
                // number; SIGTERM (15), for example, also gives 130.
                EXPECT_EQ(process.exitCode(), 130);
                EXPECT_TRUE(process.readAllStandardError().endsWith(": interrupted\n"));
            }
            EXPECT_TRUE(QDir(dir).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden).isEmpty());
            // The interrupted run must not leave behind the output it never finished.
            EXPECT_FALSE(QFileInfo::exists(output));
        }
    }
}

} // namespace
