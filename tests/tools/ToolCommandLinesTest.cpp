// What the tools take from their command line and their surroundings:
// terminal sizes, sizes in columns and rows, values that are refused,
// inputs too large, fonts that are missing, and gmr-regsvr's options.

#include "HeadlessChromium.h"
#include "ToolRun.h"

#include <platform/testing/TestEnvironment.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

namespace {

class ToolCommandLinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = platform::testing::testRoot() + QStringLiteral("/command-lines");
        // Removed first, so a file left by an earlier run cannot break the checks below that
        // a.html, zero.html, big.html or the registry file does not exist; the registry test also
        // relies on starting with no registry.
        QDir(dir_).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir_));
        // The expected sizes below follow from 40 x 20 pixels: 20 columns cover 20 × 20 / 40 = 10
        // pixel rows, which halve to 5 rows of cells twice as tall as wide.
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(qRgb(90, 160, 30));
        SavePicture(image, path("wide.bmp"));
    }
    QString path(const QString &name) const { return dir_ + u'/' + name; }

    QString dir_;
};

// Rows of terminal text and the widest row, in characters, escapes aside.
QSize textSize(QByteArray text)
{
    // Only colour escapes ending in "m" are stripped; carriage returns go because terminal output
    // may carry \r before \n, and empty lines are skipped so a trailing newline adds no row. For
    // example "\x1b[40mab\r\ncd\r\n" gives QSize(2, 2).
    static const QRegularExpression escape(QStringLiteral("\x1b\\[[0-9;]*m"));
    const QStringList lines = QString::fromUtf8(text).remove(escape).remove(u'\r').split(u'\n', Qt::SkipEmptyParts);
    qsizetype widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, line.size());
    return QSize(static_cast<int>(widest), static_cast<int>(lines.size()));
}

// gmr-convert writing to a terminal (a pseudo-terminal made by script(1)),
// `setup` run first in that terminal, `env` its only variables.
QByteArray convertInTerminal(const QString &setup, const QStringList &arguments, const QStringList &env)
{
    // The setup runs in the shell before exec replaces it with gmr-convert, so the program
    // inherits the window size stty set; each argument is wrapped in single quotes to stay one
    // word.
    QString command = setup + QStringLiteral("; exec ") + QStringLiteral(GMR_CONVERT_PATH);
    for (const QString &argument : arguments)
        command += QStringLiteral(" '") + argument + u'\'';
    QProcess script;
    // The given variables replace the whole environment; PATH is added so the shell can still find
    // stty.
    script.setEnvironment(env + QStringList{QStringLiteral("PATH=/usr/bin:/bin")});
    // script(1) runs the command in a new pseudo-terminal and writes the typescript to /dev/null;
    // its standard output carries everything the terminal received, standard error included.
    script.start(QStringLiteral("script"), {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")});
    script.waitForFinished(60000);
    return script.readAllStandardOutput();
}

} // namespace

TEST_F(ToolCommandLinesTest, TerminalTextFitsTheTerminalAndAPipeTakesEightyColumns)
{
    // Running `true` under script(1) shows it exists and can open a pseudo-terminal; without it
    // the test fails rather than being skipped.
    if (QProcess::execute(QStringLiteral("script"),
                          {QStringLiteral("-qec"), QStringLiteral("true"), QStringLiteral("/dev/null")}) != 0)
        FAIL() << "script(1): " << testsupport::kNotInstalled;
    struct Case {
        const char *name;
        QString setup;
        QStringList env;
        QSize expected; // columns x rows of the art
    };
    // The picture is 40 x 20 pixels; cells are twice as tall as wide, and
    // the last line of the terminal stays free.
    const Case cases[] = {
        {"window size", QStringLiteral("stty cols 30 rows 40"), {}, QSize(30, 8)},
        {"window size, height binds", QStringLiteral("stty cols 100 rows 6"), {}, QSize(20, 5)},
        {"no window size: COLUMNS and LINES",
         QStringLiteral("stty cols 0 rows 0"),
         {QStringLiteral("COLUMNS=16"), QStringLiteral("LINES=50")},
         QSize(16, 4)},
        {"nothing known: 80 x 24, no larger than the picture", QStringLiteral("stty cols 0 rows 0"), {}, QSize(40, 10)},
    };
    // Traced: cols 30 rows 40 gives 30 columns, 30 × 20 / 40 = 15 pixel rows, 7.5 cells, expected
    // 8; cols 100 rows 6 leaves 5 rows, which bind at 5 × 2 × 2 = 20 columns; cols 0 rows 0
    // reports no size, so COLUMNS=16 gives 16 × 20 / 40 / 2 = 4 rows.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(textSize(convertInTerminal(c.setup, {path("wide.bmp"), QStringLiteral("-")}, c.env)), c.expected);
    }
    // Into a pipe with no COLUMNS: 80 columns, and a smaller picture is not
    // enlarged; a named file keeps one cell per pixel.
    QProcessEnvironment unset;
    // Empty values, so no width comes from COLUMNS or LINES and the pipe falls back to 80 columns;
    // the 40-pixel picture is kept at 40 columns and 10 rows.
    unset.insert(QStringLiteral("COLUMNS"), QString());
    unset.insert(QStringLiteral("LINES"), QString());
    const ToolRun piped = RunConvert({path("wide.bmp"), QStringLiteral("-")}, {}, unset);
    EXPECT_EQ(textSize(piped.out), QSize(40, 10));
    // Written to a named file, the art is not fitted at all: 40 x 20 cells for 40 x 20 pixels.
    ASSERT_EQ(RunConvert({path("wide.bmp"), path("art.ans")}, {}, unset).exitCode, 0);
    EXPECT_EQ(textSize(ReadAll(path("art.ans"))), QSize(40, 20));
}

TEST_F(ToolCommandLinesTest, WidthAndHeightCountTerminalColumnsAndRows)
{
    struct Case {
        QStringList options;
        QSize expected; // columns x rows
    };
    // With both limits the tighter wins: --height=2 allows 2 × 2 = 4 pixel rows, so 8 columns, not
    // 20; doubled cells are 10 wide, which with 10 × 20 / 40 = 5 rows keeps them square.
    const Case cases[] = {
        {{QStringLiteral("--width=20")}, QSize(20, 5)},
        {{QStringLiteral("--height"), QStringLiteral("5")}, QSize(20, 5)},
        {{QStringLiteral("--width=20"), QStringLiteral("--height=2")}, QSize(8, 2)},
        // A doubled cell takes two columns and is about square.
        {{QStringLiteral("--double-width"), QStringLiteral("--mode=gray"), QStringLiteral("--width=20")}, QSize(20, 5)},
        {{QStringLiteral("--format=txt"), QStringLiteral("--width=20")}, QSize(20, 5)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        const ToolRun run = RunConvert(c.options + QStringList{path("wide.bmp"), QStringLiteral("-")});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        EXPECT_EQ(textSize(run.out), c.expected);
    }
    // -s fixes columns and rows itself, so it is refused alongside --width with exit code 1.
    const ToolRun both = RunConvert({QStringLiteral("--width=20"), QStringLiteral("-s"), QStringLiteral("4x4"),
                                     path("wide.bmp"), QStringLiteral("-")});
    EXPECT_EQ(both.exitCode, 1);
    EXPECT_TRUE(both.err.contains("--size-cells cannot be used with --width")) << both.err.constData();
}

TEST_F(ToolCommandLinesTest, CssWithoutASizeTakesTheWindowsCssDefault)
{
    // With --css and no size given, the page's pre rule gets a font size of 60%; the same option
    // with text output is refused with exit code 1.
    const ToolRun run = RunConvert({QStringLiteral("--css"), path("wide.bmp"), path("art.html")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(ReadAll(path("art.html")).contains("pre { font-size: 60%;"));
    EXPECT_EQ(RunConvert({QStringLiteral("--css"), path("wide.bmp"), path("art.txt")}).exitCode, 1);
}

TEST_F(ToolCommandLinesTest, ControlCharactersAreRefusedAndNeverEchoed)
{
    struct Case {
        QString program;
        QStringList arguments;
        const char *message;
    };
    // An ESC byte starting a colour sequence, hidden inside otherwise valid values.
    const QString escape = QStringLiteral("\x1b[31m");
    const Case cases[] = {
        {QStringLiteral(GMR_ANIMATE_PATH),
         {QStringLiteral("--gray-chars"), QStringLiteral("\n@#%*+=-:. "), path("a.html"), path("wide.bmp")},
         "control characters"},
        {QStringLiteral(GMR_ANIMATE_PATH),
         {QStringLiteral("--gray-chars"), escape + QStringLiteral("@#%*+=-:. "), path("a.html"), path("wide.bmp")},
         "control characters"},
        {QStringLiteral(GMR_WORDART_PATH),
         {QStringLiteral("--fg"), QStringLiteral("\x1b"), QStringLiteral("Hi")},
         "--fg takes one half-width character"},
        {QStringLiteral(GMR_WORDART_PATH),
         {QStringLiteral("--bg=\t"), QStringLiteral("Hi")},
         "--bg takes one half-width character"},
        {QStringLiteral(GMR_WORDART_PATH),
         {QStringLiteral("--effect=cycle"), QStringLiteral("--cycle"), QStringLiteral("ab") + escape,
          QStringLiteral("Hi")},
         "--cycle takes half-width characters only"},
    };
    // Each refusal exits 1, writes nothing to standard output and states the problem in exactly
    // one line of standard error; that single newline also shows the newline in the first case was
    // not copied into the message, and the missing ESC byte shows no escape reaches the terminal.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        const ToolRun run = RunTool(c.program, c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.constData();
        EXPECT_FALSE(run.err.contains('\x1b'));
        EXPECT_EQ(run.err.count('\n'), 1);
    }
    // Both gmr-animate cases name a.html as their output; a refused run must not create it.
    EXPECT_FALSE(QFileInfo::exists(path("a.html")));
}

TEST_F(ToolCommandLinesTest, InputsTooLargeAreRefusedBeforeTheyAreWritten)
{
    // Standard input is read no further than a file of the same size would be.
    QProcess endless;
    // The program path becomes $0 and the output path $1 of the bash command; head streams
    // 300,000,000 zero bytes, more than 256 MiB (268,435,456 bytes), into standard input.
    endless.start(QStringLiteral("bash"),
                  {QStringLiteral("-c"), QStringLiteral("head -c 300000000 /dev/zero | \"$0\" -q - \"$1\""),
                   QStringLiteral(GMR_CONVERT_PATH), path("zero.html")});
    ASSERT_TRUE(endless.waitForFinished(120000));
    EXPECT_EQ(endless.exitCode(), 1);
    EXPECT_TRUE(endless.readAllStandardError().contains("cannot read picture '-': larger than 256 MiB"));
    EXPECT_FALSE(QFileInfo::exists(path("zero.html")));

    // A small picture whose page would be huge: two frames of 9999 x 9999.
    const ToolRun page =
        RunTool(QStringLiteral(GMR_ANIMATE_PATH),
                {QStringLiteral("--same-size=9999x9999"), path("big.html"), path("wide.bmp"), path("wide.bmp")});
    EXPECT_EQ(page.exitCode, 1);
    EXPECT_TRUE(page.err.contains("the page would pass 256 MiB")) << page.err.constData();
    EXPECT_FALSE(QFileInfo::exists(path("big.html")));
    // QDir::Hidden is included so a dot-named temporary .part file would also be found.
    EXPECT_TRUE(QDir(dir_).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ToolCommandLinesTest, AMissingFontIsNamedWithTheOneUsedInstead)
{
    const QString font = QStringLiteral("NoSuchFont Xyz");
    const ToolRun wordart =
        RunTool(QStringLiteral(GMR_WORDART_PATH), {QStringLiteral("--font"), font, QStringLiteral("Hi")});
    EXPECT_EQ(wordart.exitCode, 0);
    EXPECT_FALSE(wordart.out.isEmpty());
    EXPECT_TRUE(wordart.err.startsWith("gmr-wordart: font 'NoSuchFont Xyz' is not installed; drawing with '"))
        << wordart.err.constData();
    // gmr-convert still finishes with exit code 0 after falling back to another font; only the
    // start of the warning is checked.
    const ToolRun convert = RunConvert({QStringLiteral("--font"), font, path("wide.bmp"), path("art.bmp")});
    EXPECT_EQ(convert.exitCode, 0);
    EXPECT_TRUE(convert.err.startsWith("gmr-convert: font 'NoSuchFont Xyz' is not installed"))
        << convert.err.constData();
    // An installed font, or the program's own stand-in for a Windows name, says nothing.
    for (const char *installed : {"DejaVu Sans Mono", "Courier New"}) {
        const ToolRun quiet =
            RunConvert({QStringLiteral("--font"), QString::fromLatin1(installed), path("wide.bmp"), path("art.bmp")});
        EXPECT_EQ(quiet.exitCode, 0);
        EXPECT_TRUE(quiet.err.isEmpty()) << installed << ": " << quiet.err.constData();
    }
}

TEST_F(ToolCommandLinesTest, RegsvrRegistersOnlyWhenAsked)
{
    QProcessEnvironment env;
    // XDG_CONFIG_HOME points into the test directory, so the registry file is written there, below
    // config/Glyphmoor.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
    const QString registry = path("config/Glyphmoor/components.ini");
    struct Case {
        QStringList arguments;
        int exitCode;
        const char *out;
        bool registered;
    };
    // The cases run in order and share one registry file: help, version, an unknown option and an
    // extra argument leave none, the plain run creates it, and the -u case finds it still existing
    // because that earlier case wrote it.
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, "Usage: gmr-regsvr", false},
        {{QStringLiteral("--version")}, 0, "gmr-regsvr ", false},
        {{QStringLiteral("--register-everything")}, 1, "", false},
        {{QStringLiteral("extra")}, 1, "", false},
        {{}, 0, "Registered ", true},
        {{QStringLiteral("-u")}, 0, "Unregistered ", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ToolRun run = RunTool(QStringLiteral(GMR_REGSVR_PATH), c.arguments, {}, env);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.constData();
        EXPECT_TRUE(run.out.startsWith(c.out)) << run.out.constData();
        EXPECT_EQ(QFileInfo::exists(registry), c.registered);
    }
}

// The completions offer values after --opt VALUE and --opt=VALUE, whether
// or not bash split the word at "=".
TEST(ToolCompletions, ValuesCompleteInBothOptionForms)
{
    struct Case {
        const char *words; // the words of the line, the last being completed
        const char *expected;
    };
    // "--format = p" is the line as bash splits it at "=", so only the value itself is offered;
    // "--format=p" keeps the option in the answer.
    const Case cases[] = {
        {"gmr-convert --format=p", "--format=png"},
        {"gmr-convert --format = p", "png"},
        {"gmr-convert --format p", "png"},
        {"gmr-convert --hei", "--height="},
        {"gmr-animate --align=ri", "--align=right"},
        {"gmr-wordart --effect up", "up-down"},
        {"gmr-wordart --join=v", "--join=vertical"},
        {"/usr/bin/gmr-regsvr --un", "--unregister"},
        {"Glyphmoor --ver", "--version"},
        // After "--" a word is a file, never an option.
        {"gmr-convert -- --hei", ""},
        {"gmr-wordart -- --ver", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.words);
        QProcess bash;
        // The completion file is sourced as $0; $1 is left unquoted so bash splits it into
        // COMP_WORDS, and COMP_CWORD indexes the last word. printf runs its format once even with
        // no replies, so an empty COMPREPLY prints a single newline, which the cases expecting ""
        // rely on.
        bash.start(QStringLiteral("bash"),
                   {QStringLiteral("-c"),
                    QStringLiteral("source \"$0\"; COMP_WORDS=($1); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
                                   "_glyphmoor_complete; printf '%s\\n' \"${COMPREPLY[@]}\""),
                    QStringLiteral(GLYPHMOOR_SOURCE_DIR "/data/glyphmoor.bash-completion"),
                    QString::fromLatin1(c.words)});
        ASSERT_TRUE(bash.waitForFinished(10000));
        // An exact match means exactly one candidate is offered for each line.
        EXPECT_EQ(bash.readAllStandardOutput(), QByteArray(c.expected) + '\n')
            << bash.readAllStandardError().constData();
    }
}
