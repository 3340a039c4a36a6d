// Every writer of the program on a nearly full disk and with each failing
// step of a replacement: the write is reported as failed, the old file
// keeps every byte, and no temporary file is left beside it.

#include "addins/engine/AddInFile.h"
#include "animation/engine/ImageListFile.h"
#include "animation/engine/StyleFile.h"
#include "common/ArtLibraryFiles.h"

#include <gmr/Component.h>
#include <gmr/Create.h>
#include <gmr/clsINI.h>
#include <platform/SettingsStore.h>
#include <platform/TextFile.h>
#include <platform/testing/TestEnvironment.h>

#include "FileSizeLimit.h"
#include "WriteFault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Describes one program writer. The test drives it through a single call on a prepared path and
// judges it only by the bool it returns and the bytes left on disk.
struct Writer {
    const char *what;
    // Where it writes in folder; empty for the settings file, "<registry>"
    // for the component registry.
    const char *fileName;
    std::function<bool(const QString &path)> write;
    // Appends instead of replacing, so the replacement steps do not apply.
    bool appends = false;
};

// Every target starts out with these bytes. A failed write must leave them exactly as they are,
// and a later successful write must change them.
const QByteArray kOld = QByteArrayLiteral("[Old]\r\nkept=every byte of it\r\n");

// Nine writers, one for each file format the program writes. Each lambda receives the path that
// prepare filled and returns the writer's own success flag.
std::vector<Writer> writers()
{
    return {
        {"text export (Free Draw, Word Art)", "art.txt",
         [](const QString &p) { return platform::TextFile::writeAtomically(p, QStringLiteral("new art\r\n")); }},
        {"art library save", "entry.txt",
         [](const QString &p) { return common::ArtLibraryFiles::SaveViewText(p, QStringLiteral("new art")); }},
        {"favourites addition", "MyFavor/Favorite.txt",
         [](const QString &p) {
             // The favourites file lies in a subfolder of the library, so the library is opened
             // two folders up: folder_/MyFavor/Favorite.txt gives folder_.
             return common::ArtLibraryFiles(QFileInfo(QFileInfo(p).path()).path())
                 .appendFavorite(QStringLiteral("more art"));
         },
         true},
        {"add-in description", "tool.ini",
         [](const QString &p) {
             return addins::AddInFile::Write(p, {QStringLiteral("tool"), QStringLiteral("1"),
                                                 QStringLiteral("/bin/true"), QStringLiteral("a tool"), true});
         }},
        {"animation image list", "list.txt",
         [](const QString &p) {
             return animation::ImageListFile::write(p, {QStringLiteral("/pictures/a.png"), QStringLiteral("/b.gif")});
         }},
        {"animation style", "style.ini",
         [](const QString &p) { return animation::StyleFile::write(p, animation::TextAreaStyle{}); }},
        {"INI key", "file.ini",
         [](const QString &p) {
             return gmr::create<gmr::clsINI>()->SaveSetting(QStringLiteral("New"), QStringLiteral("key"),
                                                            QStringLiteral("a value"), p);
         }},
        {"component registry", "<registry>", [](const QString &) { return DllRegisterServer() == gmr::S_OK; }},
        {"settings store", "",
         [](const QString &) {
             return platform::SettingsStore::set(QStringLiteral("OptionGeneral"), QStringLiteral("DisplayFont"),
                                                 QStringLiteral("Lucida Console"));
         }},
    };
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // An unreadable or removed file yields a marker that differs from kOld, so losing the file
    // fails the comparison instead of passing as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class FullDisk : public ::testing::Test {
protected:
    QString prepare(const Writer &writer)
    {
        const QString name = QLatin1String(writer.fileName);
        // Settings and registry live at their own fixed paths outside folder_, which is why
        // TearDown removes those two. Every other file goes into the temporary folder.
        const QString path = name.isEmpty()          ? platform::SettingsStore::filePath()
                             : name == u"<registry>" ? gmr::componentRegistryPath()
                                                     : folder_.filePath(name);
        // Creates any subfolder the file name carries, such as MyFavor, before the old content is
        // written.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(kOld);
        return path;
    }
    static QStringList besides(const QString &path)
    {
        // Lists every file beside the target, hidden and system ones included, so a leftover
        // temporary file shows up whatever its name.
        return QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    // QTemporaryDir removes folder_ by itself, but the settings and registry files lie outside it.
    // Deleting them keeps the next test from starting with this one's content.
    void TearDown() override
    {
        QFile::remove(platform::SettingsStore::filePath());
        QFile::remove(gmr::componentRegistryPath());
    }

    // Created under the test root, so every writer's files stay inside the test's private folder.
    QTemporaryDir folder_{platform::testing::testRoot() + QStringLiteral("/full-disk-XXXXXX")};
};

TEST_F(FullDisk, EveryWriterReportsTheFailureAndKeepsTheOldFile)
{
    // prepare truncates and rewrites kOld for each writer, so one writer's result never becomes
    // the next one's starting file.
    for (const Writer &writer : writers()) {
        const QString path = prepare(writer);
        const QStringList before = besides(path);
        {
            // The inner block ends nearlyFull's lifetime before the checks, so the comparisons and
            // the retry below run without the limit.
            const FileSizeLimit nearlyFull(8);
            EXPECT_FALSE(writer.write(path)) << writer.what;
        }
        EXPECT_EQ(bytesOf(path), kOld) << writer.what;
        // Comparing the folder listing before and after catches a temporary file left beside the
        // target.
        EXPECT_EQ(besides(path), before) << writer.what;
        // Room again: the same write goes through.
        EXPECT_TRUE(writer.write(path)) << writer.what;
        // Differing from kOld shows that the retry really replaced the content rather than leaving
        // the file untouched.
        EXPECT_NE(bytesOf(path), kOld) << writer.what;
    }
}

// Each replacement step is made to fail in turn for every writer, so three rounds cover each
// writer that replaces.
TEST_F(FullDisk, AFailingSyncCloseOrRenameIsReportedByEveryReplacingWriter)
{
    for (const auto step :
         {platform::AtomicFile::Step::Sync, platform::AtomicFile::Step::Close, platform::AtomicFile::Step::Rename}) {
        for (const Writer &writer : writers()) {
            // Only the favourites addition is marked appends, so it is the one writer left out of
            // this test.
            if (writer.appends)
                continue;
            const QString path = prepare(writer);
            const QStringList before = besides(path);
            // The fault lives until the end of this iteration, so it covers this writer's single
            // call and nothing after it.
            const WriteFault fault(step);
            // The step's number tells which of the three failures a message comes from, since the
            // writer's name alone repeats across rounds.
            EXPECT_FALSE(writer.write(path)) << writer.what << " step " << static_cast<int>(step);
            EXPECT_EQ(bytesOf(path), kOld) << writer.what;
            EXPECT_EQ(besides(path), before) << writer.what;
        }
    }
}

} // namespace
