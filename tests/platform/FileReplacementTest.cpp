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

#include <sys/stat.h>
#include <unistd.h>

using platform::AtomicFile;
using platform::SettingsStore;

namespace {

class FileReplacement : public ::testing::Test {
protected:
    QString file(const QString &name) const { return folder_.filePath(name); }
    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    static void put(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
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
    for (const auto step : {AtomicFile::Step::Create, AtomicFile::Step::Write, AtomicFile::Step::Sync,
                            AtomicFile::Step::Close, AtomicFile::Step::Rename}) {
        const WriteFault fault(step);
        EXPECT_FALSE(AtomicFile::replace(target, "new text\r\n")) << static_cast<int>(step);
        EXPECT_EQ(bytesOf(target), "old text\r\n") << static_cast<int>(step);
        EXPECT_EQ(everything(), QStringList{QStringLiteral("art.txt")}) << static_cast<int>(step);
    }
    {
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
        const QString target = file(name);
        ASSERT_TRUE(AtomicFile::replace(target, "first")) << name.size();
        ASSERT_TRUE(AtomicFile::replace(target, "second")) << name.size();
        EXPECT_EQ(bytesOf(target), "second");
        EXPECT_TRUE(AtomicFile::temporaryTemplate(target).startsWith(folder_.path() + QStringLiteral("/.")));
        EXPECT_EQ(everything(), QStringList{name});
        QFile::remove(target);
    }
    EXPECT_EQ(AtomicFile::temporaryTemplate(file(QStringLiteral("a.txt"))), file(QStringLiteral("a.txt.XXXXXX.part")));
}

TEST_F(FileReplacement, KeepsTheModeWritesThroughLinksAndRefusesWhatIsNotAFile)
{
    const QString target = file(QStringLiteral("private.ini"));
    put(target, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0600), 0);
    ASSERT_TRUE(AtomicFile::replace(target, "new"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A new file gets the user's default, as the shell would give it.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(AtomicFile::replace(file(QStringLiteral("fresh.ini")), "x"));
    ::umask(mask);
    ASSERT_EQ(::stat(QFile::encodeName(file(QStringLiteral("fresh.ini"))).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);

    const QString link = file(QStringLiteral("link.ini"));
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(AtomicFile::replace(link, "through the link"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(bytesOf(target), "through the link");

    const QString fifo = file(QStringLiteral("fifo.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(AtomicFile::replace(fifo, "x"));
    EXPECT_FALSE(AtomicFile::replace(folder_.path(), "x"));
    EXPECT_FALSE(AtomicFile::replace(file(QStringLiteral("no folder/x.ini")), "x"));
    EXPECT_FALSE(AtomicFile::replace(QString(), "x"));
}

class SettingsFile : public FileReplacement {
protected:
    void SetUp() override { QFile::remove(SettingsStore::filePath()); }
    void TearDown() override { QFile::remove(SettingsStore::filePath()); }

    // Qt's own reader on a copy under a fresh name, so that nothing it
    // cached earlier answers instead of the file.
    QString readByQt(const char *key)
    {
        const QString copy = file(QStringLiteral("copy%1.conf").arg(++copies_));
        EXPECT_TRUE(QFile::copy(SettingsStore::filePath(), copy));
        return QSettings(copy, QSettings::IniFormat).value(QLatin1String(key), QStringLiteral("<absent>")).toString();
    }
    int copies_ = 0;
};

TEST_F(SettingsFile, ValuesReadBackTheSameHereAndInQtsReader)
{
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
    EXPECT_EQ(SettingsStore::get("OptionProxy", "State", "0"), "0");

    const QByteArray before = bytesOf(SettingsStore::filePath());
    ASSERT_TRUE(SettingsStore::set("OptionProxy", "State", "1"));
    ASSERT_TRUE(SettingsStore::set("OptionGeneral", "DisplayFont", "Courier New"));
    // Every other line, byte for byte and in its place; the changed key
    // keeps its line and the new one joins its section.
    QList<QByteArray> expected = before.split('\n');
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
