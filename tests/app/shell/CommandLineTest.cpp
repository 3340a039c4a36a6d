#include "shell/CommandLine.h"

#include <QDir>

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(CommandLine, APictureOptionsAndMistakes)
{
    const QString cwd = QDir::currentPath();
    struct Case {
        QStringList arguments;
        QString picture;
        bool quitAfterStart;
        bool error;
    };
    const Case cases[] = {
        {{}, QString(), false, false},
        {{"/pics/cat.jpg"}, "/pics/cat.jpg", false, false},
        {{"cat.jpg"}, cwd + "/cat.jpg", false, false},         // a file manager's relative name
        {{"--", "-odd.jpg"}, cwd + "/-odd.jpg", false, false}, // a name that looks like an option
        {{"--quit-after-start"}, QString(), true, false},
        {{"--bogus"}, QString(), false, true},
        {{"a.jpg", "b.jpg"}, cwd + "/a.jpg", false, true}, // one picture at a time
    };
    for (const Case &c : cases) {
        const CommandLine line = ReadCommandLine(QStringList{"Glyphmoor"} + c.arguments);
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(line.picture, c.picture);
        EXPECT_EQ(line.quitAfterStart, c.quitAfterStart);
        EXPECT_EQ(!line.error.isEmpty(), c.error) << line.error.toStdString();
    }
}

TEST(CommandLine, VersionAndHelpAreAnsweredBeforeAnyWindow)
{
    char program[] = "Glyphmoor";
    char version[] = "--version";
    char help[] = "-h";
    char picture[] = "cat.jpg";
    char *versionArgs[] = {program, picture, version};
    char *helpArgs[] = {program, help};
    char *plainArgs[] = {program, picture};
    testing::internal::CaptureStdout();
    EXPECT_EQ(AnswerInfoOptions(3, versionArgs), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), VersionText().toStdString());
    EXPECT_TRUE(VersionText().startsWith("Glyphmoor 2."));
    testing::internal::CaptureStdout();
    EXPECT_EQ(AnswerInfoOptions(2, helpArgs), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Usage: Glyphmoor [PICTURE]"), std::string::npos);
    EXPECT_FALSE(AnswerInfoOptions(2, plainArgs));
}

// Read before the application exists, the command line must leave to Qt
// what Qt takes (else a valid start is refused) and nothing more (else a
// mistake slips through to abort on a missing display).
TEST(CommandLine, QtsOwnOptionsAreLeftToQt)
{
    struct Case {
        QStringList arguments;
        QStringList left;
    };
    const Case cases[] = {
        {{"-platform", "offscreen", "cat.jpg"}, {"cat.jpg"}},
        {{"--platform", "xcb", "-reverse", "-style=Fusion", "-qwindowtitle", "T"}, {}},
        {{"-stylesheet", "a.qss", "-widgetcount", "--quit-after-start"}, {"--quit-after-start"}},
        {{"--bogus", "-platform"}, {"--bogus", "-platform"}}, // a value missing is no Qt option
        {{"--", "-platform", "x"}, {"--", "-platform", "x"}}, // after --, file names
        {{"-plat", "x"}, {"-plat", "x"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(WithoutQtOptions(QStringList{"Glyphmoor"} + c.arguments), QStringList{"Glyphmoor"} + c.left);
    }
}

} // namespace
} // namespace shell
