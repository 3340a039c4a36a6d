// gmr-convert as a terminal tool: art on standard output when no OUTPUT is
// named, fitted to the terminal or the pipe, in the colours the terminal
// says it shows, and animated GIFs played in place.

#include "HeadlessChromium.h"
#include "ToolRun.h"

#include <platform/testing/TestEnvironment.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>

namespace {

const QString kAnimation = QStringLiteral(GLYPHMOOR_TEST_DATA_DIR "/animated/three-colours.gif");

class TerminalToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = platform::testing::testRoot() + QStringLiteral("/terminal-tool");
        QDir(dir_).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir_));
        QImage red(8, 4, QImage::Format_RGB32);
        red.fill(qRgb(255, 0, 0));
        SavePicture(red, path("red.bmp"));
        QImage wide(200, 100, QImage::Format_RGB32);
        for (int y = 0; y < wide.height(); ++y)
            for (int x = 0; x < wide.width(); ++x)
                wide.setPixel(x, y, qRgb(x, y * 2, 120));
        SavePicture(wide, path("wide.bmp"));
    }
    QString path(const QString &name) const { return dir_ + u'/' + name; }

    QString dir_;
};

void requireScript()
{
    if (QProcess::execute(QStringLiteral("script"),
                          {QStringLiteral("-qec"), QStringLiteral("true"), QStringLiteral("/dev/null")}) != 0)
        FAIL() << "script(1): " << testsupport::kNotInstalled;
}

// The shell command that runs gmr-convert with `arguments` in an 80 x 24
// terminal.
QString commandLine(const QStringList &arguments)
{
    QString command = QStringLiteral("stty cols 80 rows 24; exec ") + QStringLiteral(GMR_CONVERT_PATH);
    for (const QString &argument : arguments)
        command += QStringLiteral(" '") + argument + u'\'';
    return command;
}

void startInTerminal(QProcess &script, const QStringList &arguments, const QStringList &env)
{
    script.setEnvironment(env + QStringList{QStringLiteral("PATH=/usr/bin:/bin")});
    script.start(QStringLiteral("script"), {QStringLiteral("-qec"), commandLine(arguments), QStringLiteral("/dev/null")});
}

struct TerminalRun {
    int exitCode;
    QByteArray screen; // what the terminal received, standard error included
};

// gmr-convert in a pseudo-terminal made by script(1), `env` its only variables.
TerminalRun convertInTerminal(const QStringList &arguments, const QStringList &env)
{
    QProcess script;
    startInTerminal(script, arguments, env);
    script.waitForFinished(60000);
    return {script.exitCode(), script.readAllStandardOutput()};
}

// Rows of terminal text and the widest row, in columns, escapes aside.
QSize textSize(const QByteArray &text)
{
    static const QRegularExpression escape(QStringLiteral("\x1b\\[[0-9;?]*[a-zA-Z]"));
    const QStringList lines = QString::fromUtf8(text).remove(escape).remove(u'\r').split(u'\n', Qt::SkipEmptyParts);
    qsizetype widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, line.size());
    return QSize(static_cast<int>(widest), static_cast<int>(lines.size()));
}

QProcessEnvironment environment(const QStringList &variables)
{
    QProcessEnvironment env;
    // The test's own terminal must not decide the pipe's width.
    env.insert(QStringLiteral("COLUMNS"), QString());
    env.insert(QStringLiteral("LINES"), QString());
    for (const QString &variable : variables)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return env;
}

// The frames' colours in order, R, G or B for each frame (a frame's rows
// are of one colour).
QByteArray colourSequence(const QByteArray &text)
{
    QByteArray sequence;
    static const QRegularExpression colour(QStringLiteral("(\\x1b\\[H)?\\x1b\\[48;2;0;0;0;38;2;(255;0;0|0;255;0|0;0;255)m"));
    for (auto it = colour.globalMatch(QString::fromLatin1(text)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString c = match.captured(2);
        const char letter = c == u"255;0;0" ? 'R' : c == u"0;255;0" ? 'G' : 'B';
        // A new frame starts from the corner, or in a pipe with a new colour.
        if (sequence.isEmpty() || match.capturedLength(1) > 0 || sequence.back() != letter)
            sequence += letter;
    }
    return sequence;
}

} // namespace

TEST_F(TerminalToolTest, ColourDepthFollowsTheTerminalUnlessGiven)
{
    requireScript();
    struct Case {
        QStringList env;
        QStringList options;
        const char *expected; // in the art; nullptr: no escape at all
    };
    // Red art on the black page: the escapes of each depth.
    const char *truecolor = "\x1b[48;2;0;0;0;38;2;255;0;0m";
    const char *colors256 = "\x1b[48;5;16;38;5;196m";
    const char *colors16 = "\x1b[40;91m";
    const Case cases[] = {
        {{QStringLiteral("TERM=xterm"), QStringLiteral("COLORTERM=truecolor")}, {}, truecolor},
        {{QStringLiteral("TERM=xterm-256color"), QStringLiteral("COLORTERM=24bit")}, {}, truecolor},
        {{QStringLiteral("TERM=xterm-256color")}, {}, colors256},
        {{QStringLiteral("TERM=screen-256color"), QStringLiteral("NO_COLOR=")}, {}, colors256},
        {{QStringLiteral("TERM=xterm")}, {}, colors16},
        {{QStringLiteral("TERM=linux")}, {}, colors16},
        {{QStringLiteral("TERM=vt100")}, {}, colors16},
        {{QStringLiteral("TERM=dumb"), QStringLiteral("COLORTERM=truecolor")}, {}, nullptr},
        {{QStringLiteral("TERM=xterm-256color"), QStringLiteral("NO_COLOR=1")}, {}, nullptr},
        {{QStringLiteral("TERM=xterm")}, {QStringLiteral("--colors=256")}, colors256},
        {{QStringLiteral("COLORTERM=truecolor")}, {QStringLiteral("--colors"), QStringLiteral("8")}, "\x1b[40;31m"},
        {{QStringLiteral("TERM=dumb")}, {QStringLiteral("--colors=truecolor")}, truecolor},
        {{QStringLiteral("TERM=xterm-256color")}, {QStringLiteral("--colors=mono")}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.env + c.options).join(u' ').toStdString());
        const TerminalRun run = convertInTerminal(c.options + QStringList{path("red.bmp")}, c.env);
        ASSERT_EQ(run.exitCode, 0) << run.screen.constData();
        if (c.expected) {
            EXPECT_TRUE(run.screen.contains(c.expected)) << run.screen.toPercentEncoding().constData();
        } else {
            EXPECT_FALSE(run.screen.contains('\x1b')) << run.screen.toPercentEncoding().constData();
            // The picture is told by its characters' gray levels instead.
            EXPECT_EQ(textSize(run.screen), QSize(8, 2));
        }
    }
    // Into a pipe, whatever the terminal variables say: 24-bit colour, byte
    // for byte what a file gets.
    const QStringList sized{QStringLiteral("-s"), QStringLiteral("8x4"), path("red.bmp")};
    const ToolRun piped = RunConvert(sized + QStringList{QStringLiteral("-")},
                                     {}, environment({QStringLiteral("TERM=xterm"), QStringLiteral("NO_COLOR=")}));
    ASSERT_EQ(RunConvert(sized + QStringList{path("art.ans")}).exitCode, 0);
    EXPECT_TRUE(piped.out.contains(truecolor));
    EXPECT_EQ(piped.out, ReadAll(path("art.ans")));
    const ToolRun notAnsi = RunConvert({QStringLiteral("--colors=16"), path("red.bmp"), path("art.html")});
    EXPECT_EQ(notAnsi.exitCode, 1);
    EXPECT_TRUE(notAnsi.err.contains("--colors is for ansi")) << notAnsi.err.constData();
}

TEST_F(TerminalToolTest, APictureAloneIsArtOnStandardOutputFittedToThePipe)
{
    struct Case {
        QStringList arguments;
        QStringList env;
        QSize expected; // columns x rows
    };
    // 200 x 100 pixels; a single cell is twice as tall as wide, a doubled
    // one about square.
    const Case cases[] = {
        {{path("wide.bmp")}, {}, QSize(80, 20)},
        {{path("wide.bmp"), QStringLiteral("-")}, {}, QSize(80, 20)},
        {{path("wide.bmp")}, {QStringLiteral("COLUMNS=40")}, QSize(40, 10)},
        {{path("wide.bmp")}, {QStringLiteral("COLUMNS=100"), QStringLiteral("LINES=6")}, QSize(20, 5)},
        {{QStringLiteral("--format=txt"), path("wide.bmp"), QStringLiteral("-")}, {}, QSize(80, 20)},
        {{QStringLiteral("--width=30"), path("wide.bmp")}, {QStringLiteral("COLUMNS=40")}, QSize(30, 8)},
        {{QStringLiteral("-s"), QStringLiteral("10x0"), path("wide.bmp")}, {}, QSize(10, 3)},
        // A picture smaller than the pipe is not enlarged.
        {{path("red.bmp")}, {}, QSize(8, 2)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.env + c.arguments).join(u' ').toStdString());
        const ToolRun run = RunConvert(c.arguments, {}, environment(c.env));
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();
        EXPECT_EQ(textSize(run.out), c.expected);
    }
    EXPECT_TRUE(RunConvert({path("wide.bmp")}, {}, environment({})).out.startsWith("\x1b[48;2;"));
    // A file named on the command line keeps one cell per pixel.
    ASSERT_EQ(RunConvert({path("wide.bmp"), path("art.ans")}, {}, environment({QStringLiteral("COLUMNS=40")})).exitCode,
              0);
    EXPECT_EQ(textSize(ReadAll(path("art.ans"))), QSize(200, 100));
}

TEST_F(TerminalToolTest, WidthCountsTheColumnsEveryRowTakes)
{
    struct Case {
        QStringList options;
        int columns;
    };
    // Doubled cells of a custom text of odd length: every cell is two
    // columns, so an odd width gives one column less.
    const Case cases[] = {
        {{QStringLiteral("--double-width"), QStringLiteral("--width=60")}, 60},
        {{QStringLiteral("--double-width"), QStringLiteral("--width=61")}, 60},
        {{QStringLiteral("--double-width"), QStringLiteral("--text=ABCDE"), QStringLiteral("--width=60")}, 60},
        {{QStringLiteral("--no-double-width"), QStringLiteral("--width=61")}, 61},
        {{QStringLiteral("--mode=rl"), QStringLiteral("--double-width"), QStringLiteral("--width=60")}, 60},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        const ToolRun run = RunConvert(c.options + QStringList{path("wide.bmp"), QStringLiteral("-")});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        static const QRegularExpression escape(QStringLiteral("\x1b\\[[0-9;]*m"));
        const QStringList rows = QString::fromUtf8(run.out).remove(escape).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(rows.isEmpty());
        for (const QString &row : rows)
            ASSERT_EQ(row.size(), c.columns) << row.toStdString();
    }
    // A page's rows too: the default custom text has 7 letters, and the
    // page doubles its cells.
    const ToolRun page = RunConvert({QStringLiteral("--width=60"), path("wide.bmp"), path("art.html")});
    ASSERT_EQ(page.exitCode, 0) << page.err.constData();
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    int rows = 0;
    for (QString line : QString::fromLatin1(ReadAll(path("art.html"))).split(QStringLiteral("\r\n"))) {
        if (!line.startsWith(QStringLiteral("<font color=")))
            continue;
        EXPECT_EQ(line.remove(tag).size(), 60) << line.toStdString();
        ++rows;
    }
    EXPECT_EQ(rows, 15);
}

TEST_F(TerminalToolTest, AnAnimatedGifPlaysInPlaceAndLeavesTheTerminalAsItWas)
{
    requireScript();
    const QStringList env{QStringLiteral("TERM=xterm-256color"), QStringLiteral("COLORTERM=truecolor")};
    const TerminalRun played = convertInTerminal({QStringLiteral("--loops"), QStringLiteral("2"), kAnimation}, env);
    ASSERT_EQ(played.exitCode, 0) << played.screen.constData();
    // Hidden cursor, every frame from the top-left corner, twice over, then
    // the colours reset and the cursor back.
    EXPECT_TRUE(played.screen.startsWith("\x1b[?25l\x1b[2J\x1b[H")) << played.screen.toPercentEncoding().constData();
    EXPECT_EQ(played.screen.count("\x1b[H"), 6);
    EXPECT_EQ(colourSequence(played.screen), "RGBRGB");
    EXPECT_TRUE(played.screen.endsWith("\x1b[0m\x1b[?25h")) << played.screen.toPercentEncoding().constData();
    // Each frame fits the screen without scrolling: 8 x 2 cells.
    EXPECT_EQ(textSize(played.screen.mid(played.screen.lastIndexOf("\x1b[H"))), QSize(8, 2));

    const TerminalRun still = convertInTerminal({QStringLiteral("--animate=off"), kAnimation}, env);
    ASSERT_EQ(still.exitCode, 0);
    EXPECT_EQ(colourSequence(still.screen), "R");
    EXPECT_FALSE(still.screen.contains("\x1b[?25l"));

    // Into a pipe the first frame, with a note; every frame when asked.
    const ToolRun first = RunConvert({kAnimation});
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(colourSequence(first.out), "R");
    EXPECT_TRUE(first.err.contains("only its first frame")) << first.err.constData();
    const ToolRun all = RunConvert({QStringLiteral("--all-frames"), kAnimation, QStringLiteral("-")});
    ASSERT_EQ(all.exitCode, 0) << all.err.constData();
    EXPECT_EQ(colourSequence(all.out), "RGB");
    EXPECT_FALSE(all.out.contains("\x1b[H"));
    // A file keeps one cell per pixel: 8 x 4 cells a frame.
    ASSERT_EQ(RunConvert({QStringLiteral("--all-frames"), kAnimation, path("frames.ans")}).exitCode, 0);
    const QByteArray frames = ReadAll(path("frames.ans"));
    EXPECT_EQ(colourSequence(frames), "RGB");
    EXPECT_EQ(textSize(frames), QSize(8, 12));
}

TEST_F(TerminalToolTest, CtrlCDuringAnAnimationRestoresTheCursorAndColours)
{
    requireScript();
    QProcess script;
    // The picture asks to loop forever.
    startInTerminal(script, {kAnimation}, {QStringLiteral("TERM=xterm"), QStringLiteral("COLORTERM=truecolor")});
    ASSERT_TRUE(script.waitForStarted());
    QByteArray screen;
    while (screen.count("\x1b[H") < 4 && script.waitForReadyRead(60000))
        screen += script.readAllStandardOutput();
    ASSERT_GE(screen.count("\x1b[H"), 4) << "the animation did not play";
    // script(1) started a shell that became gmr-convert.
    const QString children = QString::fromLatin1(
        ReadAll(QStringLiteral("/proc/%1/task/%1/children").arg(script.processId())).trimmed());
    ASSERT_FALSE(children.isEmpty());
    ASSERT_EQ(::kill(children.section(u' ', 0, 0).toInt(), SIGINT), 0);
    ASSERT_TRUE(script.waitForFinished(60000));
    screen += script.readAllStandardOutput();
    EXPECT_EQ(script.exitCode(), 130);
    const QByteArray afterLastFrame = screen.mid(screen.lastIndexOf("\x1b[H"));
    EXPECT_TRUE(afterLastFrame.contains("\x1b[0m\x1b[?25h")) << afterLastFrame.toPercentEncoding().constData();
    EXPECT_TRUE(afterLastFrame.contains("gmr-convert: interrupted"));
}
