/*
 * Tests AtomicFile::replace, which writes new content under a temporary name in the target's
 * folder and renames it over the target. It also tests SettingsStore, whose INI file Qt's
 * QSettings must read the same way. WriteFault and FileSizeLimit force a failure at one step or
 * cap the file size. After any failure the old content must remain, no temporary may be left
 * behind, and lastError must give the cause. Other tests cover long names, kept modes, symbolic
 * links, loops and targets that are not regular files. They also check that a settings change
 * rewrites only its own key's line.
 */
#include <platform/AtomicFile.h>
#include <platform/SettingsStore.h>
#include <platform/TextFile.h>
#include <platform/testing/TestEnvironment.h>

#include "FileSizeLimit.h"
#include "WriteFault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

using platform::AtomicFile;
using platform::SettingsStore;

namespace {

class FileReplacement : public ::testing::Test {
protected:
    // Gives a path inside the fixture's own temporary folder, which QTemporaryDir deletes together
    // with the fixture.
    QString file(const QString &name) const { return folder_.filePath(name); }
    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        // An unreadable file gives a marker that matches no expected content, not even empty
        // content.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    static void put(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // Lists hidden entries too, so a leftover dot-named temporary file is caught.
    QStringList everything() const
    {
        return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder_{platform::testing::testRoot() + QStringLiteral("/replace-XXXXXX")};
};

TEST_F(FileReplacement, AFailureAtAnyStepKeepsTheOldFileAndLeavesNothingBehind)
{
    const QString target = file(QStringLiteral("art.txt"));
    put(target, "old text\r\n");
    // Each WriteFault breaks a single step, and only for the scope of that loop pass.
    for (const auto step : {AtomicFile::Step::Create, AtomicFile::Step::Write, AtomicFile::Step::Sync,
                            AtomicFile::Step::Close, AtomicFile::Step::Rename}) {
        const WriteFault fault(step);
        EXPECT_FALSE(AtomicFile::replace(target, "new text\r\n")) << static_cast<int>(step);
        EXPECT_EQ(bytesOf(target), "old text\r\n") << static_cast<int>(step);
        EXPECT_EQ(everything(), QStringList{QStringLiteral("art.txt")}) << static_cast<int>(step);
    }
    {
        // A 4-byte limit makes writing the 10-byte content fail. Once the limit's scope ends, the
        // same replace succeeds.
        const FileSizeLimit diskFull(4);
        EXPECT_FALSE(AtomicFile::replace(target, "new text\r\n"));
    }
    EXPECT_EQ(bytesOf(target), "old text\r\n");
    EXPECT_TRUE(AtomicFile::replace(target, "new text\r\n"));
    EXPECT_EQ(bytesOf(target), "new text\r\n");
    EXPECT_EQ(everything(), QStringList{QStringLiteral("art.txt")});
}

TEST_F(FileReplacement, NamesUpToTheFileSystemLimitAreReplacedThroughAShortTemporaryName)
{
    // 83 CJK characters and ".txt" make 253 bytes: no room for a suffix.
    for (const QString &name :
         {QString(251, u'n') + QStringLiteral(".txt"), QString(83, QChar(0x827a)) + QStringLiteral(".txt")}) {
        // The ASCII name is 251 + 4 = 255 bytes. Neither name leaves room for a suffix, so the
        // temporary must be a short hidden name in the same folder.
        const QString target = file(name);
        ASSERT_TRUE(AtomicFile::replace(target, "first")) << name.size();
        ASSERT_TRUE(AtomicFile::replace(target, "second")) << name.size();
        EXPECT_EQ(bytesOf(target), "second");
        EXPECT_TRUE(AtomicFile::temporaryTemplate(target).startsWith(folder_.path() + QStringLiteral("/.")));
        EXPECT_EQ(everything(), QStringList{name});
        QFile::remove(target);
    }
    // For a short name the template is the target's own name followed by ".XXXXXX.part".
    EXPECT_EQ(AtomicFile::temporaryTemplate(file(QStringLiteral("a.txt"))), file(QStringLiteral("a.txt.XXXXXX.part")));
}

TEST_F(FileReplacement, KeepsTheModeWritesThroughLinksAndRefusesWhatIsNotAFile)
{
    const QString target = file(QStringLiteral("private.ini"));
    put(target, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0600), 0);
    // An existing file's permission bits must survive replacement.
    ASSERT_TRUE(AtomicFile::replace(target, "new"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A new file gets the user's default, as the shell would give it.
    const mode_t mask = ::umask(022);
    // With umask 022 the usual 0666 becomes 0644; the old mask is restored right after.
    ASSERT_TRUE(AtomicFile::replace(file(QStringLiteral("fresh.ini")), "x"));
    ::umask(mask);
    ASSERT_EQ(::stat(QFile::encodeName(file(QStringLiteral("fresh.ini"))).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);

    const QString link = file(QStringLiteral("link.ini"));
    ASSERT_TRUE(QFile::link(target, link));
    // Writing through a link changes its target's content and leaves the link itself a link.
    ASSERT_TRUE(AtomicFile::replace(link, "through the link"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(bytesOf(target), "through the link");

    const QString fifo = file(QStringLiteral("fifo.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A FIFO, a folder, a path in a missing folder and an empty path must all be refused.
    EXPECT_FALSE(AtomicFile::replace(fifo, "x"));
    EXPECT_FALSE(AtomicFile::replace(folder_.path(), "x"));
    EXPECT_FALSE(AtomicFile::replace(file(QStringLiteral("no folder/x.ini")), "x"));
    EXPECT_FALSE(AtomicFile::replace(QString(), "x"));
}

TEST_F(FileReplacement, LinksThatLeadNowhereAreWrittenThroughAndLoopsRefused)
{
    // A link to a file that does not exist yet creates that file, through
    // a chain of links too, and every link stays a link.
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("sub")));
    // Link targets are relative to the link's folder: chain.html leads to dang.html, which leads
    // to sub/new.html, which does not exist yet.
    ASSERT_EQ(::symlink("sub/new.html", QFile::encodeName(file(QStringLiteral("dang.html"))).constData()), 0);
    ASSERT_EQ(::symlink("dang.html", QFile::encodeName(file(QStringLiteral("chain.html"))).constData()), 0);
    ASSERT_TRUE(AtomicFile::replace(file(QStringLiteral("chain.html")), "made"));
    EXPECT_EQ(bytesOf(file(QStringLiteral("sub/new.html"))), "made");
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("dang.html"))).isSymLink());
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("chain.html"))).isSymLink());

    // One whose folder is missing, and a loop: refused, the links kept.
    struct Case {
        const char *link;
        const char *target;
        const char *cause;
    };
    const Case cases[] = {
        {"nowhere.html", "missing/x.html", "No such file or directory"},
        {"loop-a.html", "loop-b.html", "Too many levels of symbolic links"},
        {"self.html", "self.html", "Too many levels of symbolic links"},
    };
    // loop-b points at loop-a, and the loop-a case then points back at loop-b; self.html points at
    // itself.
    ASSERT_EQ(::symlink("loop-a.html", QFile::encodeName(file(QStringLiteral("loop-b.html"))).constData()), 0);
    for (const Case &c : cases) {
        const QString link = file(QString::fromLatin1(c.link));
        ASSERT_EQ(::symlink(c.target, QFile::encodeName(link).constData()), 0) << c.link;
        EXPECT_FALSE(AtomicFile::replace(link, "x")) << c.link;
        // lastError must carry the system's error text for the failed path.
        EXPECT_EQ(AtomicFile::lastError(), QString::fromLatin1(c.cause)) << c.link;
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << c.link;
    }
    // The dangling link's missing folder must not have been created along the way.
    EXPECT_FALSE(QDir(file(QStringLiteral("missing"))).exists());
}

TEST_F(FileReplacement, AFailureTellsItsCause)
{
    const QString target = file(QStringLiteral("art.txt"));
    {
        const FileSizeLimit diskFull(4);
        EXPECT_FALSE(AtomicFile::replace(target, "more than four bytes"));
    }
    // The size cap shows up as EFBIG, compared through strerror so the expected text matches the C
    // library's own wording.
    EXPECT_EQ(AtomicFile::lastError(), QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_FALSE(AtomicFile::replace(folder_.path(), "x"));
    EXPECT_EQ(AtomicFile::lastError(), QStringLiteral("Is a directory"));
    EXPECT_TRUE(AtomicFile::replace(target, "x"));
    // A success clears the error left by the earlier failure.
    EXPECT_EQ(AtomicFile::lastError(), QString());
}

class SettingsFile : public FileReplacement {
protected:
    // The real settings file is removed before and after each test, so every test starts from no
    // file.
    void SetUp() override { QFile::remove(SettingsStore::filePath()); }
    void TearDown() override { QFile::remove(SettingsStore::filePath()); }

    // Qt's own reader on a copy under a fresh name, so that nothing it
    // cached earlier answers instead of the file.
    QString readByQt(const char *key)
    {
        // copies_ gives each read a new file name.
        const QString copy = file(QStringLiteral("copy%1.conf").arg(++copies_));
        EXPECT_TRUE(QFile::copy(SettingsStore::filePath(), copy));
        return QSettings(copy, QSettings::IniFormat).value(QLatin1String(key), QStringLiteral("<absent>")).toString();
    }
    int copies_ = 0;
};

TEST_F(SettingsFile, ValuesReadBackTheSameHereAndInQtsReader)
{
    // The values cover INI trouble spots: blanks at either end, separators, quotes, a backslash, a
    // leading @, control characters and the empty string. Each must read back unchanged both here
    // and in Qt's reader.
    const QString values[] = {
        QStringLiteral("Courier New"),
        QString::fromUtf8("宋体"),
        QStringLiteral("  blanks around  "),
        QStringLiteral("a,b;c=d#e"),
        QStringLiteral("quote \" and \\ backslash"),
        QStringLiteral("@at the start"),
        QStringLiteral("tab\there\nline\r\x01"
                       "1f"),
        QStringLiteral("gmr-protected-1:AbC+/dE=="),
        QString(),
    };
    for (const QString &value : values) {
        ASSERT_TRUE(SettingsStore::set("OptionProxy", "Password", value));
        EXPECT_EQ(SettingsStore::get("OptionProxy", "Password", "<absent>"), value) << value.toStdString();
        EXPECT_EQ(readByQt("OptionProxy/Password"), value) << value.toStdString();
    }
}

TEST_F(SettingsFile, ReadsWhatQtWroteAndChangesOnlyTheLineOfItsKey)
{
    // QSettings writes this file in its own format, including a list value, before it is copied in
    // as the settings file.
    const QString written = file(QStringLiteral("qt.conf"));
    {
        QSettings qt(written, QSettings::IniFormat);
        qt.setValue("OptionGeneral/MyArtLibPath", QStringLiteral("/home/u/My Art, old"));
        qt.setValue("OptionGeneral/DisplayFont", QString::fromUtf8("  宋体 "));
        qt.setValue("OptionProxy/Password", QStringLiteral("@x=1;2"));
        qt.setValue("Other/Kept", QStringList{QStringLiteral("a"), QStringLiteral("b")});
    }
    QDir().mkpath(QFileInfo(SettingsStore::filePath()).path());
    ASSERT_TRUE(QFile::copy(written, SettingsStore::filePath()));
    EXPECT_EQ(SettingsStore::get("OptionGeneral", "MyArtLibPath", ""), "/home/u/My Art, old");
    EXPECT_EQ(SettingsStore::get("OptionGeneral", "DisplayFont", ""), QString::fromUtf8("  宋体 "));
    EXPECT_EQ(SettingsStore::get("OptionProxy", "Password", ""), "@x=1;2");
    // A key that is absent gives the default passed in.
    EXPECT_EQ(SettingsStore::get("OptionProxy", "State", "0"), "0");

    const QByteArray before = bytesOf(SettingsStore::filePath());
    ASSERT_TRUE(SettingsStore::set("OptionProxy", "State", "1"));
    ASSERT_TRUE(SettingsStore::set("OptionGeneral", "DisplayFont", "Courier New"));
    // Every other line, byte for byte and in its place; the changed key
    // keeps its line and the new one joins its section.
    QList<QByteArray> expected = before.split('\n');
    // DisplayFont's line is replaced in place. The new State line goes right after Password in its
    // section, and the ++i skips past the inserted line. Both new values are written in double
    // quotes.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (expected[i].startsWith("DisplayFont="))
            expected[i] = "DisplayFont=\"Courier New\"";
        else if (expected[i].startsWith("Password="))
            expected.insert(++i, "State=\"1\"");
    }
    EXPECT_EQ(bytesOf(SettingsStore::filePath()).split('\n'), expected);
    EXPECT_EQ(readByQt("OptionProxy/State"), "1");
    EXPECT_EQ(readByQt("OptionGeneral/DisplayFont"), "Courier New");
    EXPECT_EQ(QSettings(written, QSettings::IniFormat).value("Other/Kept").toStringList(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

} // namespace
