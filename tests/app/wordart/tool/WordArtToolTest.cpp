/*
 * Runs the gmr-wordart program as a child process and checks its output, its one-line errors and
 * its exit codes. Most checks rebuild the expected art in-process through the engine with the same
 * font, effect and join, using "*" and "#" as the tool's colours. The engine art is converted to
 * LF unless --crlf was given. Other checks cover the code page 936 output file, the refusals for
 * bad options, for undrawable words and for art past kWordArtMaxCells, the fallback warning, and
 * ten thousand joined words.
 */
#include "wordart/engine/modWordArt.h"

#include "FixtureFonts.h"

#include <platform/Cp936.h>
#include <platform/Surface.h>
#include <platform/testing/TestEnvironment.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

namespace wordart {
namespace {

struct ToolResult {
    // The value stays -1 when the program times out or does not exit normally, so those runs fail
    // any exit-code check.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ToolResult wordart(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(GMR_WORDART_PATH), arguments);
    // Nothing on standard input, where the words come from when no TEXT
    // is given.
    process.closeWriteChannel();
    ToolResult run;
    // A run that takes longer than 60 seconds is given up on and returns the defaults.
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// What the window shows for the texts made in turn with the joint mode.
QString engineArt(const QStringList &texts, WordArtEffect effect, JointMode mode, const QString &font = "Courier New",
                  double points = 10.5)
{
    // One surface is shared by all texts, as in the window. Each text is drawn, composed and
    // joined onto what the earlier texts left.
    platform::Surface surface;
    surface.setFont(font, points);
    QString display;
    WZGrid grid;
    for (const QString &text : texts) {
        RenderWordArtGrid(surface, text, grid);
        // value() assumes composing is never refused here. The cycle string "xy" is non-empty, so
        // Cycle succeeds too.
        display = JoinWordArt(display, ComposeWordArt(grid, text, effect, "*", "#", "xy").value(), mode);
    }
    return display;
}

// The tool prints LF line ends unless --crlf is given, so engine art is converted before
// comparing.
QByteArray lf(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8(); }

// The words of several arguments make one line, as typed into the window;
// Follow over Chinese keeps every row the same display width.
TEST(WordArtTool, FollowPrintsRowsOfEqualDisplayWidth)
{
    const ToolResult run = wordart({"--effect", "follow", QString::fromUtf8("中文"), "AB"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(run.err.isEmpty());
    // The two arguments "中文" and "AB" are expected to render as the single text "中文 AB".
    EXPECT_EQ(run.out, lf(engineArt({QString::fromUtf8("中文 AB")}, WordArtEffect::Follow, JointMode::None)));
    QStringList rows = QString::fromUtf8(run.out).split(u'\n');
    ASSERT_EQ(rows.takeLast(), QString());
    ASSERT_GT(rows.size(), 5);
    EXPECT_TRUE(run.out.contains("中"));
    // In code page 936 a Chinese character takes two bytes and an ASCII one byte, so equal byte
    // counts mean equal display width.
    for (const QString &row : rows)
        EXPECT_EQ(platform::cp936::encode(row).size(), platform::cp936::encode(rows[0]).size());
}

TEST(WordArtTool, OptionsInBothFormsAndJoins)
{
    const QString font = QStringLiteral("WenQuanYi Micro Hei");
    const ToolResult spaced = wordart({"--font", font, "--size", "15", "--effect", "cycle", "--cycle", "xy", "--join",
                                       "horizontal", "Ab", QString::fromUtf8("字")});
    const ToolResult joined = wordart({"--font=" + font, "--size=15", "--effect=cycle", "--cycle=xy",
                                       "--join=horizontal", "Ab", QString::fromUtf8("字")});
    ASSERT_EQ(spaced.exitCode, 0) << spaced.err.constData();
    // Options written with a space or with '=' must give identical bytes.
    EXPECT_EQ(spaced.out, joined.out);
    EXPECT_EQ(spaced.out,
              lf(engineArt({"Ab", QString::fromUtf8("字")}, WordArtEffect::Cycle, JointMode::Horizontal, font, 15)));

    const ToolResult vertical = wordart({"--join", "vertical", "--crlf", "--effect", "up-down", "A", "B"});
    ASSERT_EQ(vertical.exitCode, 0) << vertical.err.constData();
    // With --crlf the output keeps CR LF, so it is compared without lf().
    EXPECT_EQ(vertical.out, engineArt({"A", "B"}, WordArtEffect::UpDown, JointMode::Vertical).toUtf8());
}

TEST(WordArtTool, OutputFileIsCodePage936AndReplacesTheOldOne)
{
    const QString path = QDir(platform::testing::testRoot()).filePath(QStringLiteral("tool-art.txt"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old file is made much larger than the new art, so leftover bytes past the new content
    // would show in the comparison.
    old.write(QByteArray(100000, 'o'));
    old.close();
    const ToolResult run = wordart({"--output", path, "--effect", "follow", QString::fromUtf8("文A")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(run.out.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              platform::cp936::encode(engineArt({QString::fromUtf8("文A")}, WordArtEffect::Follow, JointMode::None)));
    // No other file whose name starts with tool-art.txt followed by more characters may be left
    // beside the output.
    EXPECT_EQ(QDir(platform::testing::testRoot()).entryList({QStringLiteral("tool-art.txt?*")}), QStringList());
}

TEST(WordArtTool, BadCommandLinesFailWithOneLine)
{
    // Each case is one command line the tool must reject: an unknown effect or join, these sizes,
    // multi-character or Chinese colours, Cycle without a usable string, an unknown option, no
    // arguments, or one empty argument.
    const QList<QStringList> cases = {
        {"--effect", "sparkle", "A"},
        {"--size", "4.3", "A"},
        {"--size=80", "A"},
        {"--size", "3.5", "A"},
        {"--fg", QString::fromUtf8("中"), "A"},
        {"--bg", "ab", "A"},
        {"--effect", "cycle", "A"},
        {"--effect=cycle", "--cycle=", "A"},
        {"--cycle", QString::fromUtf8("a中"), "A"},
        {"--join", "diagonal", "A", "B"},
        {"--frobnicate", "A"},
        {},
        {""},
    };
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const ToolResult run = wordart(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith("gmr-wordart: ")) << run.err.constData();
        // Exactly one newline means the whole error is a single line.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    }
}

// Joined letters in a family with no italic face for them and wider
// final forms than inside the word.
TEST(WordArtTool, JoinedScriptComesOutUprightAndSlanted)
{
    for (const QStringList &style : {QStringList{}, QStringList{"--italic"}, QStringList{"--bold", "--italic"}}) {
        SCOPED_TRACE(style.join(u' ').toStdString());
        const ToolResult run =
            wordart(QStringList{"--font", "Liberation Serif"} + style + QStringList{QString::fromUtf8("سلام لا")});
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        // '*' is the tool's foreground, so its presence means some ink was drawn.
        EXPECT_TRUE(run.out.contains('*'));
        EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();
    }
}

// One text past the limit, or texts joined past it, are refused in one line
// that names the limit --help states.
// A symbol font (the test's own, among the user's fonts) cannot draw
// Chinese or Arabic and Qt gives it no fallback: the words are drawn in the
// display font and standard error says so; words no installed font has are
// refused, never printed blank.
TEST(WordArtTool, WordsTheFontCannotDrawAreDrawnInAFallbackOrRefused)
{
    // The first call makes the fixture font visible to the child process; the second loads it in
    // this process for the engine.
    ASSERT_TRUE(testsupport::InstallSymbolFixtureFontForPrograms());
    ASSERT_TRUE(testsupport::LoadSymbolFixtureFont());
    const QString symbol = testsupport::kSymbolFixtureFamily;
    const ToolResult own = wordart({"--font", symbol, "--size", "21", "AB"});
    ASSERT_EQ(own.exitCode, 0) << own.err.constData();
    EXPECT_TRUE(own.err.isEmpty()) << own.err.constData();
    EXPECT_TRUE(own.out.contains('*'));

    for (const QString &text : {QString::fromUtf8("中文"), QString::fromUtf8("مرحبا")}) {
        SCOPED_TRACE(text.toStdString());
        const ToolResult run = wordart({"--font", symbol, "--size", "21", text});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        // The engine, given the same display font, draws what was printed.
        platform::Surface surface;
        surface.setFont(symbol, 21);
        WZGrid grid;
        const platform::TextFont drawn = RenderWordArtGrid(surface, text, grid, QStringLiteral("Courier New"));
        ASSERT_EQ(drawn.fallback, QStringLiteral("Courier New")); // the display font by default
        // The output with no --effect matches Striking art composed with "*" in the fallback font.
        EXPECT_EQ(run.out, lf(*ComposeWordArt(grid, text, WordArtEffect::Striking, "*", "#", QString())));
        EXPECT_TRUE(run.out.contains('*'));
        // The warning names the requested font, the characters it lacks and the family used
        // instead, on one line.
        EXPECT_EQ(QString::fromUtf8(run.err), QStringLiteral("gmr-wordart: font '%1' cannot draw %2; drawing them "
                                                             "with '%3'\n")
                                                  .arg(symbol, platform::DescribeCharacters(text), drawn.fallback));
    }

    for (const QString &font : {symbol, QStringLiteral("Liberation Sans")}) {
        SCOPED_TRACE(font.toStdString());
        const ToolResult refused = wordart({"--font", font, QStringLiteral("A") + testsupport::kTextNoFontHas});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.out.isEmpty());
        // The refusal quotes the characters and lists their code points. Nothing reaches standard
        // output.
        EXPECT_EQ(refused.err, "gmr-wordart: no installed font can draw '\xcd\xb8\xcd\xb9' (U+0378 U+0379)\n");
    }
}

TEST(WordArtTool, ArtPastTheStatedSizeIsRefused)
{
    const QString limit = QString::number(kWordArtMaxCells);
    // --help states the numeric cell limit, and every refusal below must repeat it.
    EXPECT_TRUE(QString::fromUtf8(wordart({"--help"}).out).contains(limit));
    const QString big(1000, QLatin1Char('W'));
    const QList<QStringList> cases = {
        {"--font", "Liberation Serif", "--size", "72", QString(60000, QLatin1Char('W'))},
        {"--font", "Liberation Serif", "--size", "72", "--join", "vertical", big, big},
    };
    for (const QStringList &arguments : cases) {
        const ToolResult run = wordart(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith("gmr-wordart: ")) << run.err.constData();
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(limit)) << run.err.constData();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    }
}

// Ten thousand words joined beside and below each other come out as the
// one word's art repeated (beside: the first join's row of blanks below).
TEST(WordArtTool, TenThousandWordsJoin)
{
    constexpr int kCount = 10000;
    const ToolResult one = wordart({"Hi"});
    ASSERT_EQ(one.exitCode, 0) << one.err.constData();
    QList<QByteArray> rows = one.out.split('\n');
    ASSERT_EQ(rows.takeLast(), QByteArray());
    ASSERT_GT(rows.size(), 3);
    QByteArray beside;
    for (const QByteArray &row : rows)
        beside += row.repeated(kCount) + '\n';
    // A horizontal join adds, on its first join, a row of blanks as wide as the first row. Later
    // joins only lengthen the existing rows.
    beside += QByteArray(rows[0].size(), ' ') + '\n';

    const QStringList words(kCount, QStringLiteral("Hi"));
    const ToolResult horizontal = wordart(QStringList{"--join", "horizontal"} + words);
    ASSERT_EQ(horizontal.exitCode, 0) << horizontal.err.constData();
    EXPECT_TRUE(horizontal.out == beside) << "beside: " << horizontal.out.size() << " bytes, not " << beside.size();
    const ToolResult vertical = wordart(QStringList{"--join", "vertical"} + words);
    ASSERT_EQ(vertical.exitCode, 0) << vertical.err.constData();
    // A vertical join is plain concatenation, so the output is the single art repeated.
    EXPECT_TRUE(vertical.out == one.out.repeated(kCount))
        << "below: " << vertical.out.size() << " bytes, not " << one.out.size() * kCount;
}

TEST(WordArtTool, HelpAndVersion)
{
    const ToolResult help = wordart({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char *option : {"--font", "--size", "--effect", "--cycle", "--join", "--crlf", "--output"})
        EXPECT_TRUE(help.out.contains(option)) << option;
    const ToolResult version = wordart({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The version line starts with the program name and a space.
    EXPECT_TRUE(version.out.startsWith("gmr-wordart ")) << version.out.constData();
}

} // namespace
} // namespace wordart
