/*
 * Tests the add-in description format from lines up to files. Parse gets lines already read and is
 * checked field by field against a table of cases. Read is checked for code page 936 text, mixed
 * line ends and its Valid, Unreadable and NoHeader results. Write is checked for exact bytes, for
 * replacing an older file and for a missing folder or a full disk. Files go under the test root,
 * and the Write tests read back through Read, so the two must agree.
 */
#include "addins/engine/AddInFile.h"

#include <platform/Cp936.h>
#include <platform/testing/TestEnvironment.h>

#include <QDir>
#include <QFile>

#include "FileSizeLimit.h"

#include <gtest/gtest.h>

using addins::AddInFile;
using addins::AddInReadStatus;
using addins::AddInRecord;

namespace {

// Passed to Parse and Read as the program folder; the {app.path} case expects this text in place
// of the token.
const QString kProgramFolder = QStringLiteral("/opt/gm");

// One row of the Parse table. The lines are given as already read, without line ends, and what
// labels the row in a failure trace.
struct ParseCase {
    const char *what;
    QStringList lines;
    AddInRecord expected;
};

// Sets valid, which every row expects whenever the header appears, even when Name and Path stay
// empty.
AddInRecord valid(const QString &name, const QString &version, const QString &path, const QString &description)
{
    return {name, version, path, description, true};
}

// Parse finds this text in exact case anywhere in a line, as the rows below show.
const QString kHeader = QStringLiteral("%Glyphmoor AddIn File");

std::vector<ParseCase> parseCases()
{
    // Parse drops as many characters from the line's start as the key is long, wherever the key
    // sits. So "xx[Name]=abc" loses seven and leaves "]=abc", and "  [Name]=  spaced  " is trimmed
    // first, keeping "  spaced".
    return {
        {"as the program writes it",
         {kHeader, "[Name]=Paint", "[Version]=1.2", "[Path]=/usr/bin/paint", "[Description]=Draws things"},
         valid("Paint", "1.2", "/usr/bin/paint", "Draws things")},
        {"header in the middle of a line",
         {"made by hand %Glyphmoor AddIn File v2", "[Name]=A", "[Path]=/bin/a"},
         valid("A", "", "/bin/a", "")},
        {"lines before the header are ignored",
         {"[Name]=Early", "[Path]=/early", kHeader, "[Version]=3"},
         valid("", "3", "", "")},
        {"keys are matched in exact case",
         {kHeader, "[name]=lower", "[PATH]=/x", "[Description]=kept"},
         valid("", "", "", "kept")},
        {"a line with two keys sets both, each cut by its own key's length",
         {kHeader, "[Name]=a[Path]=b"},
         valid("a[Path]=b", "", "a[Path]=b", "")},
        {"a key not at the start still cuts the key's length", {kHeader, "xx[Name]=abc"}, valid("]=abc", "", "", "")},
        {"later keys replace earlier ones",
         {kHeader, "[Name]=first", "[Name]=second", "[Version]=1", "[Version]="},
         valid("second", "", "", "")},
        {"{app.path} is the program folder, every time, with backslashes made separators",
         {kHeader, "[Path]={app.path}\\tools\\x.exe;{app.path}\\y"},
         valid("", "", "/opt/gm/tools/x.exe;/opt/gm/y", "")},
        {"{app.path} in another case is left alone",
         {kHeader, "[Path]={APP.PATH}\\x"},
         valid("", "", "{APP.PATH}\\x", "")},
        {"blanks around lines are trimmed, blanks after the key kept",
         {"   %Glyphmoor AddIn File   ", "  [Name]=  spaced  ", "\t[Version]=2\t", "", "   "},
         valid("  spaced", "2", "", "")},
        {"no header: empty and invalid though keys are present",
         {"%glyphmoor addin file", "[Name]=x", "[Path]=/x"},
         AddInRecord{}},
        {"no lines at all", {}, AddInRecord{}},
    };
}

QString testFile(const QString &name) { return QDir(platform::testing::testRoot()).filePath(name); }

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(AddInFile, ParsesDescriptionTexts)
{
    for (const ParseCase &c : parseCases()) {
        // Labels any failing expectation with the row's description, since all rows share one
        // loop.
        SCOPED_TRACE(c.what);
        const AddInRecord record = AddInFile::Parse(c.lines, kProgramFolder);
        // Each field is compared on its own so that a failure names the field that differs.
        EXPECT_EQ(record.Name, c.expected.Name);
        EXPECT_EQ(record.Version, c.expected.Version);
        EXPECT_EQ(record.Path, c.expected.Path);
        EXPECT_EQ(record.Description, c.expected.Description);
        EXPECT_EQ(record.valid, c.expected.valid);
    }
}

TEST(AddInFile, ReadsCodePage936WithEitherLineEndAndReportsWhatFailed)
{
    // Characters outside Latin-1 show that the file is decoded as code page 936 and not as plain
    // bytes.
    const QString name = QStringLiteral("字符画工具");
    const QString crlf = testFile(QStringLiteral("crlf.ini"));
    {
        QFile file(crlf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The Path line ends in a bare LF while the others end in CRLF, so one file checks both
        // line ends. "/a b/c" checks that a blank inside a value survives.
        file.write(platform::cp936::encode(QStringLiteral("%Glyphmoor AddIn File\r\n[Name]=") + name +
                                           QStringLiteral("\r\n[Path]=/a b/c\n[Description]=说明\r\n")));
    }
    const auto read = AddInFile::Read(crlf, kProgramFolder);
    EXPECT_EQ(read.status, AddInReadStatus::Valid);
    EXPECT_EQ(read.record, valid(name, "", "/a b/c", QStringLiteral("说明")));

    // A file that does not exist reads as Unreadable with an empty record.
    const auto missing = AddInFile::Read(testFile(QStringLiteral("absent.ini")), kProgramFolder);
    EXPECT_EQ(missing.status, AddInReadStatus::Unreadable);
    EXPECT_EQ(missing.record, AddInRecord{});

    const QString plain = testFile(QStringLiteral("plain.ini"));
    {
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Keys without the header line make Read report NoHeader and drop the keys' values.
        file.write("[Name]=x\r\n[Path]=/x\r\n");
    }
    const auto noHeader = AddInFile::Read(plain, kProgramFolder);
    EXPECT_EQ(noHeader.status, AddInReadStatus::NoHeader);
    EXPECT_EQ(noHeader.record, AddInRecord{});
}

TEST(AddInFile, WritesFiveCrLfLinesInCodePage936AndReadsThemBack)
{
    // Per the parse rules above, reading back the Description line would also set Name, so this
    // record is checked by its exact bytes.
    const AddInRecord record = valid(QStringLiteral("画图"), "1.0", "/usr/bin/x", QStringLiteral("a [Name]= b"));
    const QString path = testFile(QStringLiteral("written.ini"));
    ASSERT_TRUE(AddInFile::Write(path, record));
    // Header, Name, Version, Path and Description in that order, each line ending in CRLF.
    EXPECT_EQ(bytesOf(path), platform::cp936::encode(QStringLiteral("%Glyphmoor AddIn File\r\n[Name]=画图\r\n"
                                                                    "[Version]=1.0\r\n[Path]=/usr/bin/x\r\n"
                                                                    "[Description]=a [Name]= b\r\n")));
    // Replacing keeps one file, with the new text only.
    const AddInRecord shorter = valid("n", "", "/p", "");
    // A shorter record replaces a longer one. Reading it back must match exactly, with no tail of
    // the old text.
    ASSERT_TRUE(AddInFile::Write(path, shorter));
    EXPECT_EQ(AddInFile::Read(path, kProgramFolder).record, shorter);
    // Only written.ini itself may match, hidden files included, so no temporary copy is left
    // beside it.
    EXPECT_EQ(QDir(platform::testing::testRoot())
                  .entryList({QStringLiteral("written.ini*")}, QDir::Files | QDir::Hidden)
                  .size(),
              1);
}

TEST(AddInFile, AFailedWriteLeavesTheOldFile)
{
    // Write fails when the target's folder does not exist, and it creates no file there.
    const QString missingFolder = testFile(QStringLiteral("no-such-folder/x.ini"));
    EXPECT_FALSE(AddInFile::Write(missingFolder, valid("x", "", "/x", "")));
    EXPECT_FALSE(QFile::exists(missingFolder));

    // A name that fits the file system but leaves no room for a suffix:
    // the replacement still works (through a short temporary name), and a
    // full disk still keeps the old file.
    const QString longPath = testFile(QString(248, u'n') + QStringLiteral(".ini"));
    // 248 characters plus ".ini" make a 252-character name.
    QFile old(longPath);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    {
        // The limit holds only inside this block, and the write under it must fail.
        const FileSizeLimit diskFull(4);
        EXPECT_FALSE(AddInFile::Write(longPath, valid("x", "", "/x", "")));
    }
    // The failed write kept the old three bytes exactly.
    EXPECT_EQ(bytesOf(longPath), QByteArray("old"));
    ASSERT_TRUE(AddInFile::Write(longPath, valid("x", "", "/x", "")));
    // The first two lines are enough to show that the new content replaced "old".
    EXPECT_TRUE(bytesOf(longPath).startsWith("%Glyphmoor AddIn File\r\n[Name]=x\r\n"));
    // No ".part" file, hidden or not, may stay in the test root after both the failed and the
    // successful write.
    EXPECT_TRUE(
        QDir(platform::testing::testRoot()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden).isEmpty());
}
