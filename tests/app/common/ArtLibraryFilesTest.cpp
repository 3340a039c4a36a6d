/*
 * Tests the art library's file layer directly against a fresh temporary folder: listing, name
 * checks, conversion between view text and file text, saving, creating, renaming, removing and the
 * favorites file. The fixture creates the favorites folder in SetUp, and the helpers write and
 * read raw bytes with QFile so each check sees exactly what is on disk. FileSizeLimit scopes make
 * writes fail past a byte count, to show that a failed save or addition leaves files unchanged.
 */
#include "common/ArtLibraryFiles.h"

#include <platform/Cp936.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "FileSizeLimit.h"

using common::ArtLibraryFiles;

namespace {

// A file that cannot be opened reads as "<missing>", so it never equals an expected content, empty
// included.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Truncates so a rewrite replaces the old bytes; the ASSERT ends only this helper, not the test.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

class ArtLibraryFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // Tests that need the favorites folder gone remove it themselves.
        ASSERT_TRUE(QDir().mkpath(files_.favoritesFolder()));
    }
    QString path(const QString &name) const { return dir_.path() + u'/' + name; }

    // dir_ is declared before files_, so it is built first and files_ receives a valid path.
    QTemporaryDir dir_;
    ArtLibraryFiles files_{dir_.path()};
};

TEST_F(ArtLibraryFilesTest, ListsVisibleTxtFilesByNameWithoutTheirExtension)
{
    // Hidden, non-.txt and double-extension names are written next to valid ones; a folder named
    // folder.txt and the favorites file come below.
    for (const char *name : {"b.txt", "a.txt", "C.txt", "notes.html", "old.txt.bak", ".hidden.txt", "a b .txt"})
        writeBytes(path(QLatin1String(name)), "x");
    ASSERT_TRUE(QDir().mkpath(path("folder.txt")));
    writeBytes(files_.favoritesPath(), "fav\r\n");

    // Sorted by full file name without case: "a b .txt" precedes "a.txt" because a space sorts
    // before '.', and C follows b.
    EXPECT_EQ(files_.listNames(), QStringList({"a b ", "a", "b", "C"}));
    // A missing library folder gives an empty list rather than an error.
    EXPECT_TRUE(ArtLibraryFiles(path("missing")).listNames().isEmpty());
    EXPECT_EQ(files_.artFilePath("a"), path("a.txt"));
    EXPECT_EQ(files_.favoritesPath(), path("MyFavor/Favorite.txt"));
}

TEST_F(ArtLibraryFilesTest, ForbiddenCharactersAreTheNineOfTheSet)
{
    EXPECT_EQ(ArtLibraryFiles::ForbiddenChars(), "\\/:*?\"<>|");
    for (const QChar ch : ArtLibraryFiles::ForbiddenChars())
        EXPECT_TRUE(ArtLibraryFiles::HasForbiddenChar(QStringLiteral("my") + ch + "art")) << QString(ch).toStdString();
    for (const char *name : {"MyArt", "my art.v2", "[x] (y) #1", ""})
        EXPECT_FALSE(ArtLibraryFiles::HasForbiddenChar(QString::fromUtf8(name))) << name;
    EXPECT_FALSE(ArtLibraryFiles::HasForbiddenChar(QString::fromUtf8("\u4E2D\u6587")));
}

TEST_F(ArtLibraryFilesTest, FileFormOfViewTextEndsWithExactlyOneCrLfMore)
{
    // Every view text gets LF turned into CRLF and exactly one final CRLF, never a second one.
    const std::pair<QString, QString> cases[] = {
        {"", "\r\n"},
        {"ab", "ab\r\n"},
        {"a\nb", "a\r\nb\r\n"},
        {"a\n", "a\r\n"}, // already ends with a line end: no blank line added
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\n\n", "a\r\n\r\n"}, // a blank last line the user typed stays
    };
    for (const auto &[view, file] : cases)
        EXPECT_EQ(ArtLibraryFiles::FileTextOfView(view), file) << view.toStdString();
}

TEST_F(ArtLibraryFilesTest, SavingTheSameArtAgainAndAgainKeepsItsSize)
{
    // Art without a final newline, to trace the first save adding one.
    const QString art = QString::fromUtf8("\u4E2D#\n @@");
    ASSERT_TRUE(ArtLibraryFiles::SaveViewText(path("a.txt"), art));
    const QByteArray first = readBytes(path("a.txt"));
    EXPECT_EQ(first, platform::cp936::encode(QString::fromUtf8("\u4E2D#\r\n @@\r\n")));

    for (int round = 0; round < 3; ++round) {
        QString shown;
        ASSERT_TRUE(ArtLibraryFiles::ReadViewText(path("a.txt"), shown));
        // Reading turns CRLF into LF, so the shown text ends with "\n"; saving it again must
        // produce the first bytes.
        EXPECT_EQ(shown, art + "\n");
        ASSERT_TRUE(ArtLibraryFiles::SaveViewText(path("a.txt"), shown));
        EXPECT_EQ(readBytes(path("a.txt")), first) << round;
    }
}

TEST_F(ArtLibraryFilesTest, AFailedSaveLeavesTheOldFileAsItWas)
{
    writeBytes(path("a.txt"), "old art\r\n");
    {
        // 4 bytes hold none of the new text, so the save fails.
        const FileSizeLimit diskFull(4);
        EXPECT_FALSE(ArtLibraryFiles::SaveViewText(path("a.txt"), "much longer new art"));
    }
    EXPECT_EQ(readBytes(path("a.txt")), "old art\r\n");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList({"a.txt"})); // no scratch file left

    // Saving fails onto a directory, into a missing folder, or with an empty path.
    ASSERT_TRUE(QDir().mkpath(path("dir.txt")));
    EXPECT_FALSE(ArtLibraryFiles::SaveViewText(path("dir.txt"), "art"));
    EXPECT_FALSE(ArtLibraryFiles::SaveViewText(path("missing/a.txt"), "art"));
    EXPECT_FALSE(ArtLibraryFiles::SaveViewText(QString(), "art"));
    QString text = "kept";
    EXPECT_FALSE(ArtLibraryFiles::ReadViewText(path("dir.txt"), text));
    EXPECT_FALSE(ArtLibraryFiles::ReadViewText(path("none.txt"), text));
    // A failed read leaves the out-parameter untouched.
    EXPECT_EQ(text, "kept");
}

TEST_F(ArtLibraryFilesTest, ANewArtFileNeverEmptiesOneThatExists)
{
    EXPECT_TRUE(files_.createEmptyArtFile("new"));
    EXPECT_EQ(readBytes(path("new.txt")), "");

    writeBytes(path("taken.txt"), "art\r\n");
    EXPECT_TRUE(files_.artFileExists("taken"));
    // An existing name is refused and its content kept.
    EXPECT_FALSE(files_.createEmptyArtFile("taken"));
    EXPECT_EQ(readBytes(path("taken.txt")), "art\r\n");
    EXPECT_FALSE(ArtLibraryFiles(path("missing")).createEmptyArtFile("x"));
}

TEST_F(ArtLibraryFilesTest, FavoritesGrowByEachAdditionWithCrLf)
{
    EXPECT_TRUE(files_.ensureFavorites());
    EXPECT_EQ(readBytes(files_.favoritesPath()), "");
    const QString art = QString::fromUtf8("\u4E2D A\r\n:.");
    EXPECT_TRUE(files_.appendFavorite(art));
    EXPECT_TRUE(files_.appendFavorite(art));
    // Each addition is its CP936 bytes plus one CRLF, even though the art already contains a CRLF.
    const QByteArray once = platform::cp936::encode(art) + "\r\n";
    EXPECT_EQ(readBytes(files_.favoritesPath()), once + once);
    EXPECT_TRUE(files_.ensureFavorites()); // an existing file is left alone
    EXPECT_EQ(readBytes(files_.favoritesPath()), once + once);

    // Without the folder, both calls fail instead of creating it.
    QDir(files_.favoritesFolder()).removeRecursively();
    EXPECT_FALSE(files_.appendFavorite(art));
    EXPECT_FALSE(files_.ensureFavorites());
}

TEST_F(ArtLibraryFilesTest, AFailedAdditionLeavesTheFavoritesExactlyAsTheyWere)
{
    // "collected\r\n" is 11 bytes, so a 16-byte limit leaves room for 5 bytes, fewer than the
    // addition needs.
    writeBytes(files_.favoritesPath(), "collected\r\n");
    {
        // Room for part of the addition only: a fragment must not stay.
        const FileSizeLimit diskFull(16);
        EXPECT_FALSE(files_.appendFavorite("a selection that does not fit"));
    }
    EXPECT_EQ(readBytes(files_.favoritesPath()), "collected\r\n");
}

TEST_F(ArtLibraryFilesTest, RenameNeverReplacesAnotherEntry)
{
    writeBytes(path("a.txt"), "A");
    writeBytes(path("b.txt"), "B");

    // Both the rename and LinkThenUnlink refuse an existing target, and both files keep their
    // bytes.
    EXPECT_FALSE(files_.renameArtFile("a", "b"));
    EXPECT_FALSE(ArtLibraryFiles::LinkThenUnlink(path("a.txt"), path("b.txt")));
    EXPECT_FALSE(files_.renameArtFile("", "c"));
    EXPECT_FALSE(files_.renameArtFile("missing", "c"));
    EXPECT_EQ(readBytes(path("a.txt")), "A");
    EXPECT_EQ(readBytes(path("b.txt")), "B");

    EXPECT_TRUE(files_.renameArtFile("a", "c"));
    EXPECT_TRUE(ArtLibraryFiles::LinkThenUnlink(path("b.txt"), path("d.txt")));
    EXPECT_EQ(files_.listNames(), QStringList({"c", "d"}));
    EXPECT_EQ(readBytes(path("c.txt")), "A");
    EXPECT_EQ(readBytes(path("d.txt")), "B");
}

TEST_F(ArtLibraryFilesTest, RemoveTakesArtFilesOnly)
{
    writeBytes(path("a.txt"), "A");
    ASSERT_TRUE(QDir().mkpath(path("dir.txt")));
    EXPECT_TRUE(files_.removeArtFile("a"));
    EXPECT_FALSE(QFile::exists(path("a.txt")));
    // A second remove fails, and a directory named dir.txt is not removed.
    EXPECT_FALSE(files_.removeArtFile("a"));
    EXPECT_FALSE(files_.removeArtFile("dir"));
    EXPECT_TRUE(QDir(path("dir.txt")).exists());
}

TEST_F(ArtLibraryFilesTest, NamesTheListCouldNotShowOrASaveNotWriteAreRefusedBeforeAnyFileIsTouched)
{
    writeBytes(path("base.txt"), "base art\r\n");
    const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // In UTF-8 each U+827A takes 3 bytes, so 85 of them are 255 bytes before ".txt"; 252 'n' plus
    // ".txt" is 256.
    const QString refused[] = {
        QStringLiteral(".hidden"),  QStringLiteral("."),    QStringLiteral(".."),           QStringLiteral("a\rb"),
        QStringLiteral("a\nb"),     QStringLiteral("a\tb"), QString::fromUtf8("zz\0yy", 5), QStringLiteral("a/b"),
        QStringLiteral("../up"),    QStringLiteral("a\\b"), QStringLiteral("a:b"),          QString(),
        QString(85, QChar(0x827a)), // 255 bytes, and ".txt" passes the limit
        QString(252, u'n'),
    };
    for (const QString &name : refused) {
        EXPECT_FALSE(ArtLibraryFiles::IsAcceptableName(name)) << name.toStdString();
        EXPECT_FALSE(files_.createEmptyArtFile(name)) << name.toStdString();
        EXPECT_FALSE(files_.renameArtFile("base", name)) << name.toStdString();
    }
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(readBytes(path("base.txt")), "base art\r\n");

    // The longest names that fit are created, saved again, renamed and listed.
    const QString longest = QString(83, QChar(0x827a));
    const QString longestLatin = QString(251, u'n');
    for (const QString &name : {longest, longestLatin})
        EXPECT_TRUE(ArtLibraryFiles::IsAcceptableName(name)) << name.size();
    ASSERT_TRUE(files_.createEmptyArtFile(longest));
    EXPECT_TRUE(ArtLibraryFiles::SaveViewText(files_.artFilePath(longest), QStringLiteral("saved")));
    EXPECT_TRUE(ArtLibraryFiles::SaveViewText(files_.artFilePath(longest), QStringLiteral("saved again")));
    EXPECT_TRUE(files_.renameArtFile("base", longestLatin));
    // Names of 'n' sort before those made of U+827A.
    EXPECT_EQ(files_.listNames(), QStringList({longestLatin, longest}));
    EXPECT_EQ(readBytes(files_.artFilePath(longest)), "saved again\r\n");
}

} // namespace
