// gmr-animate run as a process, as a user runs it.

#include "../AnimatedGif.h"
#include "animation/engine/AnimationDefaults.h"

#include <common/GrayCharSorter.h>
#include <platform/testing/TestEnvironment.h>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <csignal>
#include <vector>

namespace {

// Exit code, standard output and standard error of one finished run of the tool.
struct ToolRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// Starts the tool at the path fixed at build time, waits for it, and only then reads both streams.
// Each test therefore sees the whole output of a run that has ended.
ToolRun animate(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the tool picks offscreen itself
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(GMR_ANIMATE_PATH), arguments);
    // Two minutes caps a run that hangs, so the suite does not wait forever.
    process.waitForFinished(120000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

using animation::testing::gif;

// Each test gets its own emptied folder under the test root. Pages, .part files and pictures from
// an earlier test can then neither be mistaken for output nor make a page already exist.
class AnimateToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is removed and then made again, so leftovers() starts from an empty folder in
        // every test.
        QDir(dir_).removeRecursively();
        QDir(dir_).mkpath(QStringLiteral("."));
    }

    QString path(const QString &name) const { return dir_ + u'/' + name; }

    // A one-row gray picture.
    QString grayRow(const QString &name, const std::vector<int> &values) const
    {
        // No format is passed to save, so Qt picks it from the suffix: "a.bmp" gives a BMP and
        // "b.png" gives a PNG.
        QImage image(static_cast<int>(values.size()), 1, QImage::Format_RGB32);
        for (std::size_t x = 0; x < values.size(); ++x)
            image.setPixel(static_cast<int>(x), 0, qRgb(values[x], values[x], values[x]));
        const QString file = path(name);
        EXPECT_TRUE(image.save(file));
        return file;
    }

    static QByteArray read(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The frame list of a page: from after "tldata = new tlist(" to " );".
    static QByteArray frames(const QByteArray &page)
    {
        // The slice starts just after the list opener and ends after the CRLF that follows the
        // last frame. For "\"M.\"\r\n\r\n );\r\n" the match is found at the second CRLF, and the
        // +2 keeps it, giving "\"M.\"\r\n\r\n".
        const QByteArray open("tldata = new tlist(\r\n\r\n");
        const qsizetype start = page.indexOf(open) + open.size();
        return page.mid(start, page.indexOf("\r\n );\r\n") + 2 - start);
    }

    // Lists unfinished .part files and pages only. A good run leaves just its page, and a failed
    // or interrupted one leaves neither.
    QStringList leftovers() const
    {
        return QDir(dir_).entryList({QStringLiteral("*.part"), QStringLiteral("*.html")}, QDir::Files);
    }

    QString dir_ = platform::testing::testRoot() + QStringLiteral("/animate");
};

} // namespace

// Every look option must reach the page. With the eight chars "MNHQO7:." and single width, a's 0
// and 255 give "M." (darkest first, lightest last), and b's 100, 100, 40 give "QQN".
TEST_F(AnimateToolTest, MakesThePageWithTheGivenLook)
{
    const QString a = grayRow(QStringLiteral("a.bmp"), {0, 255});
    const QString b = grayRow(QStringLiteral("b.png"), {100, 100, 40});
    const QString page = path(QStringLiteral("anim.html"));
    const ToolRun run = animate({QStringLiteral("-q"),
                                 QStringLiteral("--gray-chars=MNHQO7:."),
                                 QStringLiteral("--no-double-width"),
                                 QStringLiteral("--caption"),
                                 QStringLiteral("Fish & chips"),
                                 QStringLiteral("--interval=50"),
                                 QStringLiteral("--page"),
                                 QStringLiteral("102030"),
                                 QStringLiteral("--fore=ffffff"),
                                 QStringLiteral("--align=left"),
                                 QStringLiteral("--rows"),
                                 QStringLiteral("5"),
                                 QStringLiteral("--cols=9"),
                                 QStringLiteral("--size"),
                                 QStringLiteral("12"),
                                 QStringLiteral("--line-height"),
                                 QStringLiteral("1px"),
                                 QStringLiteral("--bold"),
                                 page,
                                 a,
                                 b});
    // The exit code is checked fatally before the page is read, and standard error is printed if
    // it fails.
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();
    const QByteArray bytes = read(page);
    EXPECT_TRUE(bytes.startsWith("<!--Glyphmoor-->\r\n<html>\r\n<head>\r\n"));
    // The caption's ampersand comes out escaped, the hex colour arguments come out upper case with
    // a '#', and the interval lands in the timer call.
    for (const char *piece :
         {"<title>Fish &amp; chips</title>\r\n", "    font-family: Courier New;\r\n", "    font-size: 12px;\r\n",
          "    line-height: 1px;\r\n", "    font-weight: bold;\r\n", "    color: #FFFFFF;\r\n",
          "    background-color: #FFFFFF;\r\n", "<body bgcolor=#102030 onload=tick()>\r\n",
          "setTimeout(\"tick()\",50);\r\n", "<div align=\"left\">\r\n", "rows=5 cols=9 "})
        EXPECT_TRUE(bytes.contains(piece)) << piece;
    // Two frames: a comma separates them and the last has none.
    EXPECT_EQ(frames(bytes), QByteArray("\"M.\",\r\n\r\n\"QQN\"\r\n\r\n"));
    EXPECT_TRUE(bytes.endsWith("</div></body></html>\r\n"));
    // Only the page is left, with no .part beside it.
    EXPECT_EQ(leftovers(), QStringList({QStringLiteral("anim.html")}));
}

// Without look options the defaults apply: double width, a 200 ms interval, and 30 rows by 60
// cols. Every frame of an animated GIF is taken.
TEST_F(AnimateToolTest, DefaultsAreTheWindowsAndAnAnimatedGifGivesEveryFrame)
{
    const QString movie = path(QStringLiteral("movie.gif"));
    QFile file(movie);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(gif(2, {{0, 2}, {1, 1}, {3, 2}}));
    file.close();
    const QString still = grayRow(QStringLiteral("still.bmp"), {255, 0});
    const QString page = path(QStringLiteral("movie.html"));
    // The separate "--gray-chars VALUE" form is accepted as well as "--gray-chars=VALUE".
    ToolRun run = animate({QStringLiteral("--gray-chars"), QStringLiteral("MNHQO7:."), page, movie, still});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    // Double width by default; the GIF's frames in order, then the still.
    EXPECT_EQ(frames(read(page)), QByteArray("\"MM..\",\r\n\r\n\"QQQQ\",\r\n\r\n\"NN..\",\r\n\r\n\"..MM\"\r\n\r\n"));
    EXPECT_TRUE(read(page).contains("<title>Glyphmoor ASCII Animation</title>"));
    EXPECT_TRUE(read(page).contains("setTimeout(\"tick()\",200);"));
    // These are the same rows, cols and interval the window starts with.
    EXPECT_TRUE(read(page).contains("rows=30 cols=60 "));

    // Without --gray-chars: the Common set sorted by ink, as the window shows it.
    const QString byDefault = path(QStringLiteral("default.html"));
    // The default page must equal, byte for byte, a page made with the sorted Common set given
    // explicitly. This ties the tool's default to the set the window shows.
    run = animate({byDefault, still});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QString common = common::GrayCharSorter().sorted(animation::AnimationDefaults::commonSet());
    const QString given = path(QStringLiteral("given.html"));
    run = animate({QStringLiteral("--gray-chars"), common, given, still});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(read(byDefault), read(given));
    // White then black: the blank (lightest) twice, then the darkest twice.
    EXPECT_EQ(common.back(), u' ');
    // The still is {255, 0} at double width: two blanks, then the first (darkest) char twice.
    EXPECT_EQ(frames(read(given)), "\"  " + QByteArray(2, common.front().toLatin1()) + "\"\r\n\r\n");
}

// Every bad call must exit with 1 and write one prefixed line to standard error, nothing to
// standard output, and no page or .part file.
TEST_F(AnimateToolTest, FailuresGiveOneLineAndLeaveNoPage)
{
    const QString picture = grayRow(QStringLiteral("in.bmp"), {0, 255});
    const QString notes = path(QStringLiteral("notes.jpg"));
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    const QString out = path(QStringLiteral("never.html"));
    // Each case pairs the arguments of a bad call with a fragment its single error line must
    // contain.
    const struct {
        QStringList arguments;
        const char *says;
    } cases[] = {
        {{QStringLiteral("--bogus"), out, picture}, "bogus"},
        {{QStringLiteral("--fore=red"), out, picture}, "--fore"},
        {{QStringLiteral("--gray-chars"), QStringLiteral("MN.:"), out, picture}, "--gray-chars"},
        {{QStringLiteral("--same-size"), QStringLiteral("80"), out, picture}, "--same-size"},
        {{QStringLiteral("--align=middle"), out, picture}, "--align"},
        {{QStringLiteral("--font"), QStringLiteral("x;}</style><script>alert(2)</script>"), out, picture}, "--font"},
        {{QStringLiteral("--font"), QStringLiteral("Courier\"New"), out, picture}, "--font"},
        {{out}, "PICTURE"},
        {{out, picture, path(QStringLiteral("missing.gif"))}, "cannot read picture"},
        {{out, notes}, "cannot read picture"},
        {{path(QStringLiteral("no folder/x.html")), picture}, "cannot write"},
    };
    // SCOPED_TRACE names the failing case's arguments in any failure message.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ToolRun run = animate(c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.startsWith("gmr-animate: ")) << run.err.constData();
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.constData();
        // Exactly one newline means the error is a single line.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // Checked after all cases, including the one whose output folder does not exist.
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
}

// The tool must stop on SIGINT with exit code 130 and an "interrupted" line, and must remove its
// unfinished .part file.
TEST_F(AnimateToolTest, AnInterruptEndsWith130AndNoPage)
{
    // A mid-gray 1000 × 1000 picture listed 100 times keeps the tool busy long enough to be caught
    // writing.
    QImage big(1000, 1000, QImage::Format_RGB32);
    big.fill(qRgb(90, 90, 90));
    const QString picture = path(QStringLiteral("big.bmp"));
    ASSERT_TRUE(big.save(picture));
    QStringList arguments{QStringLiteral("-q"), path(QStringLiteral("long.html"))};
    // Long enough to be interrupted, within the page size the tool accepts.
    for (int i = 0; i < 100; ++i)
        arguments.append(picture);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(GMR_ANIMATE_PATH), arguments);
    ASSERT_TRUE(process.waitForStarted());
    // Interrupted once it writes the page; the deadline only guards
    // against a hang.
    QDeadlineTimer deadline(60000);
    // Polls in 5 ms waits until a .part file appears, the process ends, or the 60 s deadline
    // passes.
    while (QDir(dir_).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty() && !deadline.hasExpired() &&
           process.state() == QProcess::Running)
        process.waitForFinished(5);
    // If the tool has already ended there is nothing to interrupt, so the test stops here instead
    // of reporting a misleading exit code.
    ASSERT_EQ(process.state(), QProcess::Running) << "finished before the interrupt";
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(60000));
    // 130 is 128 plus SIGINT's number 2, the usual shell convention for a run ended by that
    // signal.
    EXPECT_EQ(process.exitCode(), 130);
    EXPECT_EQ(process.readAllStandardError(), QByteArray("gmr-animate: interrupted\n"));
    // The .part file seen in the loop must be gone after the interrupt.
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
}
