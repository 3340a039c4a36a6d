// The tools in a shell, as users put them in pipes: a reader that goes
// away, descriptors named as files, names that are not UTF-8, outputs that
// cannot be written, words from standard input, and the mistakes on a
// command line that must be named and must leave nothing behind.

#include "ToolRun.h"

#include "tools/common/ToolNames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

namespace {

struct ShellRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

class ToolPipesAndNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = MakeToolFolder(QStringLiteral("pipes-and-names"));
        ASSERT_FALSE(dir_.isEmpty());
        ASSERT_TRUE(QDir().mkpath(dir_ + QStringLiteral("/tmp")));
    }
    // By rm: Qt cannot remove names that are not UTF-8.
    void TearDown() override { QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), dir_}); }

    // `script` in bash, in the test's folder, the tools named by
    // $CONVERT, $ANIMATE, $WORDART, $REGSVR and $GLYPHMOOR, in
    // ToolEnvironment().
    ShellRun shell(const QString &script, const QStringList &unset = {}) const
    {
        QProcess bash;
        QProcessEnvironment env = ToolEnvironment();
        for (const QString &name : unset)
            env.remove(name);
        env.insert(QStringLiteral("CONVERT"), QStringLiteral(GMR_CONVERT_PATH));
        env.insert(QStringLiteral("ANIMATE"), QStringLiteral(GMR_ANIMATE_PATH));
        env.insert(QStringLiteral("WORDART"), QStringLiteral(GMR_WORDART_PATH));
        env.insert(QStringLiteral("REGSVR"), QStringLiteral(GMR_REGSVR_PATH));
        env.insert(QStringLiteral("GLYPHMOOR"), QStringLiteral(GLYPHMOOR_PROGRAM_PATH));
        // Temporary files of the tools' own, to see that none is left.
        env.insert(QStringLiteral("TMPDIR"), dir_ + QStringLiteral("/tmp"));
        bash.setProcessEnvironment(env);
        bash.setWorkingDirectory(dir_);
        bash.start(QStringLiteral("bash"), {QStringLiteral("-c"), script});
        bash.closeWriteChannel();
        if (!bash.waitForFinished(120000)) {
            bash.kill();
            bash.waitForFinished();
            ADD_FAILURE() << "did not end: " << script.toStdString();
        }
        return {bash.exitCode(), bash.readAllStandardOutput(), bash.readAllStandardError()};
    }

    QString dir_;
};

// A reader that has what it wanted and goes away (head, a pager that was
// quit) ends the writer as a closed pipe ends any writer: nothing said, the
// status of SIGPIPE. Also when SIGPIPE was ignored and the write failed
// with EPIPE instead.
TEST_F(ToolPipesAndNamesTest, AClosedPipeEndsEveryToolQuietly)
{
    QImage big(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            big.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    SavePicture(big, dir_ + QStringLiteral("/big.bmp"));
    // Each writes megabytes, far past what a pipe holds.
    const char *writers[] = {
        R"("$CONVERT" -s 1000x500 --format html in.bmp -)",
        R"("$CONVERT" -s 1000x500 --format html in.bmp /dev/stdout)",
        R"("$CONVERT" -s 1000x500 --format bmp in.bmp -)",
        R"("$ANIMATE" - big.bmp big.bmp big.bmp)",
        R"("$WORDART" --size 72 $(printf 'W%.0s ' {1..150}))",
    };
    for (const char *writer : writers) {
        for (const char *pipeSignal : {"", "trap '' PIPE; "}) {
            SCOPED_TRACE(std::string(pipeSignal) + writer);
            const ShellRun run = shell(QString::fromLatin1(pipeSignal) + QString::fromLatin1(writer) +
                                       QStringLiteral(" 2>err | head -c1 >/dev/null; echo ${PIPESTATUS[0]}; cat err"));
            EXPECT_EQ(run.out, "141\n") << "then its standard error";
        }
    }
    EXPECT_TRUE(QDir(dir_ + QStringLiteral("/tmp")).isEmpty());
}

// /dev/stdout, /proc/self/fd/1 and /dev/fd/3 are the descriptors they
// name: into a pipe they give what "-" gives.
TEST_F(ToolPipesAndNamesTest, DescriptorsNamedAsFilesAreWrittenInto)
{
    const ShellRun expected = shell(QStringLiteral(R"("$CONVERT" -s 8x4 --format txt in.bmp -)"));
    ASSERT_EQ(expected.exitCode, 0) << expected.err.constData();
    ASSERT_FALSE(expected.out.isEmpty());
    for (const char *output : {"/dev/stdout", "/proc/self/fd/1", "/dev/fd/3 3>&1 >/dev/null"}) {
        SCOPED_TRACE(output);
        const ShellRun run = shell(QStringLiteral(R"("$CONVERT" -s 8x4 --format txt in.bmp %1 | cat)")
                                       .arg(QString::fromLatin1(output)));
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        EXPECT_EQ(run.out, expected.out);
    }
    struct Case {
        const char *intoPipe;
        const char *intoFile; // writes out.x
    };
    const Case cases[] = {
        {R"("$CONVERT" -s 8x4 --format bmp in.bmp /dev/stdout | cat)", R"("$CONVERT" -s 8x4 in.bmp out.x.bmp)"},
        {R"("$ANIMATE" /dev/stdout in.bmp | cat)", R"("$ANIMATE" out.x in.bmp)"},
        {R"("$WORDART" --output /dev/stdout Hi | cat)", R"("$WORDART" --output out.x Hi)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.intoPipe);
        const ShellRun pipe = shell(QString::fromLatin1(c.intoPipe));
        const ShellRun file = shell(QString::fromLatin1(c.intoFile) + QStringLiteral(" && cat out.x*"));
        EXPECT_EQ(pipe.exitCode, 0) << pipe.err.constData();
        EXPECT_EQ(file.exitCode, 0) << file.err.constData();
        EXPECT_FALSE(pipe.out.isEmpty());
        EXPECT_EQ(pipe.out, file.out);
        shell(QStringLiteral("rm -f out.x*"));
    }
}

// A name is bytes: one that is not UTF-8 is read by its bytes and written
// with them, never with U+FFFD in their place.
TEST_F(ToolPipesAndNamesTest, NamesThatAreNotUtf8AreKeptByteForByte)
{
    ASSERT_EQ(shell(QStringLiteral(R"(cp in.bmp $'pic\xff.bmp')")).exitCode, 0);
    const char *runs[] = {
        R"("$CONVERT" -q --format txt $'pic\xff.bmp' $'art\xfe.txt' && test -s $'art\xfe.txt')",
        R"("$CONVERT" -q -d $'out\xfd' $'pic\xff.bmp' && test -s $'out\xfd/pic\xff.html')",
        R"("$ANIMATE" -q $'page\xfc.html' $'pic\xff.bmp' && test -s $'page\xfc.html')",
        R"("$WORDART" --output $'words\xfb.txt' Hi && test -s $'words\xfb.txt')",
    };
    for (const char *run : runs) {
        SCOPED_TRACE(run);
        const ShellRun result = shell(QString::fromLatin1(run));
        EXPECT_EQ(result.exitCode, 0) << result.err.constData();
    }
    const ShellRun replaced = shell(QStringLiteral(R"(find . | grep -c $'\xef\xbf\xbd')"));
    EXPECT_EQ(replaced.out, "0\n");
    const ShellRun missing = shell(QStringLiteral(R"("$CONVERT" $'none\xff.bmp' out.txt)"));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("no such file")) << missing.err.constData();
}

// Each mistake is named in one line and leaves no file or folder: the
// script prints what it finds left behind.
TEST_F(ToolPipesAndNamesTest, MistakesAreNamedAndLeaveNothing)
{
    struct Case {
        const char *script;
        const char *says;
    };
    const Case cases[] = {
        {R"("$CONVERT" in.bmp -out2.html)",
         "gmr-convert: unknown option '-out2.html' (a file whose name begins with '-' goes after '--': "
         "gmr-convert [options] -- -out2.html)\n"},
        {R"("$WORDART" --bogus Hi)", "gmr-wordart: unknown option '--bogus' (see --help)\n"},
        {R"("$CONVERT" -dash.png missing.bmp; s=$?; ls -d ash.png 2>/dev/null; exit $s)", "no such file"},
        {R"sh(printf AB > t.txt; "$CONVERT" --text-file t.txt in.bmp t.txt; s=$?; [ "$(cat t.txt)" = AB ] || echo replaced; exit $s)sh",
         "the output is the custom-text file"},
        {R"("$WORDART" --output '' Hi)", "--output needs a file name"},
        {R"("$CONVERT" --mode gray --gray-chars '' in.bmp o.txt)", "--gray-chars needs 1 to 256 characters"},
        {R"("$ANIMATE" --gray-chars '' o.html in.bmp)", "--gray-chars needs 8 to 256 characters"},
        {R"("$CONVERT" --mode gray --gray-chars $'ab\xff' in.bmp o.txt)", "--gray-chars is not valid UTF-8"},
        {R"("$ANIMATE" --gray-chars $'abcdefgh\xff' o.html in.bmp)", "--gray-chars is not valid UTF-8"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.script);
        const ShellRun run = shell(QString::fromLatin1(c.script));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.constData();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(QFileInfo::exists(dir_ + QStringLiteral("/o.txt")) ||
                     QFileInfo::exists(dir_ + QStringLiteral("/o.html")));
    }
}

// As for ls: output that cannot be written is a failure, the answers to
// --help and --version too.
TEST_F(ToolPipesAndNamesTest, OutputThatCannotBeWrittenIsAnError)
{
    const char *runs[] = {
        R"("$CONVERT" --help)",     R"("$CONVERT" --version)",     R"("$ANIMATE" --help)",
        R"("$WORDART" --version)",  R"("$REGSVR" --help)",         R"("$GLYPHMOOR" --help)",
        R"("$GLYPHMOOR" --version)", R"("$CONVERT" -s 8x4 --format txt in.bmp -)", R"("$WORDART" Hi)",
        R"("$CONVERT" -s 8x4 --format txt in.bmp /dev/stdout)",
    };
    for (const char *run : runs) {
        SCOPED_TRACE(run);
        const ShellRun result = shell(QString::fromLatin1(run) + QStringLiteral(" > /dev/full"));
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains("No space left on device")) << result.err.constData();
    }
}

TEST_F(ToolPipesAndNamesTest, EveryToolGivesItsVersionInOneForm)
{
    for (const char *tool : {"CONVERT", "ANIMATE", "WORDART", "REGSVR"}) {
        SCOPED_TRACE(tool);
        const ShellRun run = shell(QStringLiteral(R"("$%1" --version)").arg(QString::fromLatin1(tool)));
        EXPECT_EQ(run.exitCode, 0);
        static const QRegularExpression form(QStringLiteral("^gmr-[a-z]+ \\(Glyphmoor\\) [0-9]+\\.[0-9]+\\.[0-9]+\\n$"));
        EXPECT_TRUE(form.match(QString::fromUtf8(run.out)).hasMatch()) << run.out.constData();
    }
}

// With no TEXT the words come from standard input, a line a TEXT, unless
// it is a terminal (which would wait unseen).
TEST_F(ToolPipesAndNamesTest, WordArtReadsItsWordsFromStandardInput)
{
    struct Case {
        const char *piped;
        const char *given;
    };
    const Case cases[] = {
        {R"(echo Hi | "$WORDART")", R"("$WORDART" Hi)"},
        {R"(printf 'A\r\n\nB' | "$WORDART")", R"("$WORDART" A B)"},
        {R"(printf 'A\nB\n' | "$WORDART" --join vertical)", R"("$WORDART" --join vertical A B)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.piped);
        const ShellRun piped = shell(QString::fromLatin1(c.piped));
        const ShellRun given = shell(QString::fromLatin1(c.given));
        EXPECT_EQ(piped.exitCode, 0) << piped.err.constData();
        EXPECT_FALSE(piped.out.isEmpty());
        EXPECT_EQ(piped.out, given.out);
    }
    for (const char *none : {R"("$WORDART" < /dev/null)", R"(script -qec "$WORDART" /dev/null < /dev/null)"}) {
        SCOPED_TRACE(none);
        const ShellRun run = shell(QString::fromLatin1(none));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE((run.err + run.out).contains("no words given")) << run.err.constData();
    }
}

// A tab or line break in the custom text is one blank in every format, as
// the lines of a text file are joined.
TEST_F(ToolPipesAndNamesTest, TabsAndLineBreaksInTheCustomTextAreBlanks)
{
    for (const char *format : {"html", "rtf", "ansi"}) {
        SCOPED_TRACE(format);
        const QString convert = QStringLiteral(R"("$CONVERT" -s 8x4 --format %1 --text )").arg(QString::fromLatin1(format));
        const ShellRun raw = shell(convert + QStringLiteral(R"($'A\tB\r\nC\rD\nE' in.bmp -)"));
        const ShellRun blank = shell(convert + QStringLiteral(R"('A B C D E' in.bmp -)"));
        EXPECT_EQ(raw.exitCode, 0) << raw.err.constData();
        EXPECT_FALSE(raw.out.isEmpty());
        EXPECT_EQ(raw.out, blank.out);
    }
    const ShellRun file = shell(QStringLiteral(
        R"(printf 'A\tB' > t1; printf 'A B' > t2; for t in t1 t2; do "$CONVERT" -s 8x4 --text-file $t in.bmp -; done)"));
    const qsizetype half = file.out.size() / 2;
    EXPECT_EQ(file.out.left(half), file.out.mid(half));
}

// Without a display, a bad command line gets the usage, as with one,
// instead of an abort while the window system is looked for.
TEST_F(ToolPipesAndNamesTest, TheProgramAnswersABadCommandLineWithoutADisplay)
{
    const QStringList noDisplay = {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")};
    for (const char *arguments : {"--bogus", "-platform offscreen --bogus", "a.jpg b.jpg"}) {
        SCOPED_TRACE(arguments);
        const ShellRun run = shell(QStringLiteral(R"("$GLYPHMOOR" %1)").arg(QString::fromLatin1(arguments)), noDisplay);
        EXPECT_EQ(run.exitCode, 2) << run.err.constData();
        EXPECT_TRUE(run.err.startsWith("Glyphmoor: ")) << run.err.constData();
        EXPECT_TRUE(run.err.contains("Usage: Glyphmoor [PICTURE]"));
    }
}

// Argument bytes and the names made of them: every byte string comes back
// whole, and two names never become one.
TEST(ToolNames, ArgumentsKeepTheirBytes)
{
    const QByteArray names[] = {
        "plain.png", "caf\xc3\xa9.png", "\xff", "a\xc3", "\xe0\x80\x80", "\xed\xa0\x80x", "\xf4\x90\x80\x80",
        "\xc0\xaf", "\xf0\x9f\x98\x80\xfe",
    };
    QStringList decoded;
    for (const QByteArray &name : names) {
        SCOPED_TRACE(name.toHex().toStdString());
        const QString text = tools::DecodeArgument(name.constData());
        EXPECT_EQ(tools::NativeName(text), name);
        EXPECT_EQ(tools::HasRawBytes(text), !QByteArrayView(name).isValidUtf8());
        EXPECT_FALSE(decoded.contains(text));
        decoded.append(text);
    }
    EXPECT_EQ(tools::DecodeArgument("caf\xc3\xa9"), QStringLiteral("café"));
}

} // namespace
