/*
 * Tests the shared gmr::Common helpers for folders, paths, file availability, bounded random
 * numbers, folder dialogs and event pumping, plus the XPStyle initializer. Each CommonTest fixture
 * gets the instance gmr::shared returns and a fresh temporary folder. tree() lists everything
 * under that folder, so a test can assert exactly what a call created and what it left alone. The
 * permission test forks a child that drops to an unprivileged user when run as root and reports
 * through its exit status. The dialog test queues answers in a ScriptedUi, which are used in call
 * order, and inspects the recorded calls afterwards.
 */
#include <gmr/Common.h>
#include <gmr/Create.h>
#include <gmr/XPStyle.h>

#include <platform/WindowHandles.h>
#include <platform/testing/ScriptedUi.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStyle>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::testing::ScriptedUi;
using platform::testing::UiCallKind;

// Ends of the signed 32-bit range, used to push GetRandomNumber spans past what fits and to the
// widest span that still fits.
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

class CommonTest : public ::testing::Test {
protected:
    // Bound to the instance gmr::shared returns rather than a fresh object per test; the fixture
    // never owns it.
    gmr::Common &common_ = gmr::shared<gmr::Common>();
    // Made per test and removed with its contents when the fixture is destroyed, so each test
    // starts from an empty folder.
    QTemporaryDir dir_;

    // Absolute path of a name inside the temporary folder, whether or not it exists yet.
    QString at(const QString &relative) const { return dir_.filePath(relative); }

    // Every entry below the temporary folder, relative to it.
    QStringList tree() const
    {
        QStringList found;
        const QDir root(dir_.path());
        // Held in a std::function so the lambda can call itself; it fills found depth-first, each
        // folder before its contents.
        std::function<void(const QString &)> walk = [&](const QString &folder) {
            // Hidden includes dot entries, and sorting by name makes the list order stable, e.g.
            // "file" falls between "a/b/c/" and "x/".
            const auto entries =
                QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
            for (const QFileInfo &info : entries) {
                // Folders get a trailing slash so a test can tell a created folder from a file of
                // the same name.
                found << root.relativeFilePath(info.filePath()) + (info.isDir() ? "/" : "");
                if (info.isDir())
                    walk(info.filePath());
            }
        };
        walk(dir_.path());
        return found;
    }
};

// Creates an empty file or truncates an existing one; an ASSERT in a void helper only leaves the
// helper, so the calling test keeps running after it.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST_F(CommonTest, MakeDirCreatesEveryMissingFolderAlongThePath)
{
    // Three missing levels at once, each listed as its own folder.
    common_.MakeDir(at("a/b/c"));
    EXPECT_EQ(tree(), (QStringList{"a/", "a/b/", "a/b/c/"}));

    common_.MakeDir(at("a/b/c")); // twice changes nothing
    common_.MakeDir(at("x/"));    // a trailing separator adds nothing
    common_.MakeDir(at("y//z"));  // a doubled separator is harmless
    EXPECT_EQ(tree(), (QStringList{"a/", "a/b/", "a/b/c/", "x/", "y/", "y/z/"}));

    touch(at("file"));
    common_.MakeDir(at("file/sub/deeper")); // a file in the way: errors ignored
    // An empty path and the root itself must neither throw nor add anything, and the root must
    // still be a folder afterwards.
    common_.MakeDir(QString());
    common_.MakeDir("/");
    common_.MakeDir("//");
    // "file" has no trailing slash, so it is still a plain file and nothing was created below it.
    EXPECT_EQ(tree(), (QStringList{"a/", "a/b/", "a/b/c/", "file", "x/", "y/", "y/z/"}));
    EXPECT_TRUE(QFileInfo("/").isDir());
}

TEST_F(CommonTest, MakeDirTakesARelativePathFromTheCurrentFolder)
{
    const QString previous = QDir::currentPath();
    // Relative paths resolve against the current folder, so it is pointed at the temporary folder
    // for the two calls.
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    common_.MakeDir("rel/one/two");
    common_.MakeDir("./dot/three/");
    // Restored before any EXPECT so a failed check cannot leave later tests in the wrong folder.
    QDir::setCurrent(previous);
    EXPECT_EQ(tree(), (QStringList{"dot/", "dot/three/", "rel/", "rel/one/", "rel/one/two/"}));
}

TEST_F(CommonTest, DealDirMakesEachPairOfSeparatorsOne)
{
    // Pairs are taken left to right without overlap: three slashes are one pair plus one leftover,
    // giving two, and five give three. Both slash and backslash count, but only two of the same
    // character make a pair.
    const struct {
        const char *in;
        const char *out;
    } cases[] = {
        {"", ""},
        {"/home/u/ArtLib", "/home/u/ArtLib"},
        {"//ArtLib", "/ArtLib"},
        {"a//b", "a/b"},
        {"///", "//"},
        {"////", "//"},
        {"/////", "///"},
        {"a//b//c/", "a/b/c/"},
        {R"(C:\\ArtLib)", R"(C:\ArtLib)"},
        {R"(a\\\b)", R"(a\\b)"},
        {R"(\\\\)", R"(\\)"},
        {R"(/\/\)", R"(/\/\)"}, // alternating separators are no pair
        {R"(\\//)", R"(\/)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(common_.DealDir(c.in), c.out) << "input " << c.in;
}

// A name counts as available if the file exists or can be created in an existing folder, and a
// created probe file must be removed again. Folders and names in missing folders are false, and a
// pattern is true only when it matches an existing file.
TEST_F(CommonTest, AvailFileTellsWhetherAFileIsThereOrCouldBe)
{
    touch(at("exists.txt"));
    touch(at("pic001.bmp"));
    QDir(dir_.path()).mkdir("folder");

    const struct {
        const char *name;
        bool expected;
    } cases[] = {
        {"exists.txt", true},       {"new.txt", true}, // creatable, and removed again
        {"missing/new.txt", false}, {"folder", false},    {"folder/", false},
        {"pic*.bmp", true},         {"pic00?.bmp", true}, {"*.gif", false}, // a pattern is never created
        {"missing/*.bmp", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(common_.AvailFile(at(c.name)), c.expected) << c.name;

    // An empty name gives false.
    EXPECT_FALSE(common_.AvailFile(QString()));
    // Only the three prepared entries remain, so probing new.txt left nothing behind.
    EXPECT_EQ(tree(), (QStringList{"exists.txt", "folder/", "pic001.bmp"}));
}

// Root may write anywhere, so under root (as in CI) the check runs in a
// child process that has dropped to an unprivileged user.
TEST_F(CommonTest, AvailFileIsFalseInAFolderWithoutTheRightToWrite)
{
    // Made in the system temp folder with explicit permissions, because the unprivileged child
    // must be able to enter it.
    QTemporaryDir shared(QDir::tempPath() + QStringLiteral("/gmr-avail-XXXXXX"));
    ASSERT_TRUE(shared.isValid());
    const QString open = shared.filePath(QStringLiteral("open"));
    const QString locked = shared.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(open) && QDir().mkdir(locked));
    const auto all =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // Others get read and execute only; without them the dropped user could not reach either
    // subfolder.
    QFile::setPermissions(shared.path(), all | QFile::WriteOwner);
    // Writable by everyone, so the unprivileged user may create a file there.
    QFile::setPermissions(open, all | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
    // No write bit for anyone; root would still succeed here, hence the fork below.
    QFile::setPermissions(locked, all);

    auto check = [&] {
        // The unprivileged user can write where it may, and not in locked.
        return common_.AvailFile(open + QStringLiteral("/new.txt")) &&
               !common_.AvailFile(locked + QStringLiteral("/new.txt"));
    };
    // A non-root run lacks write permission on locked already, so it can check directly.
    if (::geteuid() != 0) {
        EXPECT_TRUE(check());
    } else {
        constexpr uid_t kNobody = 65534;
        // The child inherits common_ and the paths, and leaves with _exit so exit handlers do not
        // run a second time in the copy.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // setgid must come before setuid, since after dropping the user id the process may no
            // longer change its group; geteuid confirms the drop took effect.
            const bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 && ::geteuid() == kNobody;
            ::_exit(dropped ? (check() ? 0 : 1) : 2);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // Exit code 0 means the check passed, 1 that it failed, 2 that privileges could not be
        // dropped.
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the check failed, 2: could not drop privileges";
    }
    QFile::setPermissions(locked, all | QFile::WriteOwner);
}

TEST_F(CommonTest, GetRandomNumberStaysInRangeAndVaries)
{
    // The upper bound is exclusive, so a span of one always gives Min.
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(common_.GetRandomNumber(5, 6), 5);
    // An empty span gives Min itself.
    EXPECT_EQ(common_.GetRandomNumber(7, 7), 7);

    // Many calls in one clock tick must still give different numbers.
    std::set<std::int32_t> seen;
    // 1000 draws over the five values -2..2.
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t n = common_.GetRandomNumber(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LE(n, 2);
        seen.insert(n);
    }
    // Every value from -2 to 2 turned up, and the exclusive top 3 never did.
    EXPECT_EQ(seen.size(), 5u);

    for (int i = 0; i < 200; ++i) {
        // 0..kIntMax still fits in 32 bits, and kIntMax itself is never reached.
        const std::int32_t wide = common_.GetRandomNumber(0, kIntMax);
        ASSERT_GE(wide, 0);
        ASSERT_LT(wide, kIntMax);
        // Max below Min: the truncated offset counts down from Min.
        const std::int32_t down = common_.GetRandomNumber(10, 0);
        // Results lie in 1..10: Min is included and Max excluded, as in the upward case.
        ASSERT_GT(down, 0);
        ASSERT_LE(down, 10);
    }
}

TEST_F(CommonTest, GetRandomNumberGivesZeroWhenTheSpanOverflows)
{
    // Each span Max - Min leaves 32 bits and gives 0 instead of a wrapped number, e.g. -1..kIntMax
    // is kIntMax + 1 and kIntMin..0 is 2^31.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {kIntMin, kIntMax}, {-1, kIntMax}, {kIntMax, kIntMin}, {kIntMax, -2}, {kIntMin, 0}};
    for (const auto &[min, max] : cases)
        EXPECT_EQ(common_.GetRandomNumber(min, max), 0) << min << ".." << max;
    // The widest span that still fits.
    const std::int32_t edge = common_.GetRandomNumber(kIntMin, -1);
    // kIntMin..-1 spans exactly kIntMax, so results run from kIntMin up to -2.
    EXPECT_GE(edge, kIntMin);
    EXPECT_LT(edge, -1);
}

TEST_F(CommonTest, BrowseForFolderAsksTheUiWithTheOwnerWindow)
{
    // The three queued answers are a cancelled dialog, the root, and a path with a space; a cancel
    // comes back as an empty string.
    ScriptedUi *ui = ScriptedUi::installNew();
    ui->folder(std::nullopt).folder(QStringLiteral("/")).folder(QStringLiteral("/home/user/Art Lib"));
    QWidget owner;
    // Only this value maps back to owner; 0 and handle + 1000 find no window, so their dialogs get
    // no parent.
    const std::int32_t handle = platform::WindowHandles::handleOf(&owner);

    EXPECT_EQ(common_.BrowseForFolder(handle, "Choose the art folder"), "");
    EXPECT_EQ(common_.BrowseForFolder(0, "Root"), "/");
    EXPECT_EQ(common_.BrowseForFolder(handle + 1000, "Unknown owner"), "/home/user/Art Lib");

    ASSERT_EQ(ui->calls().size(), 3u);
    EXPECT_EQ(ui->calls()[0].kind, UiCallKind::Folder);
    EXPECT_EQ(ui->calls()[0].parent, &owner);
    EXPECT_EQ(ui->calls()[0].text, "Choose the art folder");
    EXPECT_EQ(ui->calls()[1].parent, nullptr);
    EXPECT_EQ(ui->calls()[2].parent, nullptr);
    // All queued answers were taken, so exactly three dialogs were shown.
    EXPECT_TRUE(ui->scriptUsedUp());
}

TEST_F(CommonTest, DoEventsRunsWaitingEventsAndReturnsWhenThereAreNone)
{
    // Must return at once when nothing is queued rather than wait for an event.
    common_.DoEventsE(); // nothing waiting
    bool ran = false;
    // Queued on the application object, so the lambda runs only when events are processed; the
    // check right after shows invokeMethod did not run it directly.
    QMetaObject::invokeMethod(
        qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
    EXPECT_FALSE(ran);
    common_.DoEventsE();
    EXPECT_TRUE(ran);
}

TEST(XPStyleTest, InitCommonControlsAppliesTheStyleOnce)
{
    // The style is a QApplication-wide setting, so it is compared by pointer across the two calls.
    gmr::XPStyle &style = gmr::shared<gmr::XPStyle>();
    ASSERT_TRUE(style.InitCommonControlsVB());
    QStyle *applied = QApplication::style();
    // Compared in lower case so the check does not depend on how the style capitalises its name.
    EXPECT_EQ(applied->name().toLower(), "fusion");
    EXPECT_TRUE(style.InitCommonControlsVB());
    EXPECT_EQ(QApplication::style(), applied); // not replaced by a second call
}

} // namespace
