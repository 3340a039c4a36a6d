/*
 * Checks the add-in folder helpers and the program check against real files made under the test
 * root. The folder lists only regular files ending in .ini, in any case, and skips hidden files,
 * other extensions and directories; a missing or empty folder lists nothing. Name lookup trims the
 * wanted name but matches case exactly. Name acceptance refuses anything that could leave the
 * folder, hide the file or break a file name. CheckProgram sorts a path into missing, not
 * executable or ready.
 */
#include "addins/engine/AddInFolder.h"
#include "addins/engine/ProgramCheck.h"

#include <platform/testing/TestEnvironment.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using addins::AddInFolder;
using addins::CheckProgram;
using addins::ProgramState;

namespace {
QString makeFolder(const QString &name)
{
    // Builds the folder under the test root; mkpath also succeeds when the folder already exists.
    const QString path = QDir(platform::testing::testRoot()).filePath(name);
    QDir().mkpath(path);
    return path;
}

// The default gives the owner read and write but no execute right, which is what makes a touched
// file count as not executable.
void touch(const QString &path, QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Permissions are set after the empty file is created and closed.
    file.setPermissions(permissions);
}
} // namespace

TEST(AddInFolder, ListsDescriptionFilesByNameOnly)
{
    const QString path = makeFolder(QStringLiteral("listing"));
    for (const char *name : {"b.ini", "a.INI", "c.txt", ".hidden.ini", "c.ini.bak"})
        touch(path + u'/' + QString::fromLatin1(name));
    // A directory whose name ends in .ini must still not be listed.
    QDir().mkpath(path + QStringLiteral("/folder.ini"));
    const AddInFolder folder(path);
    EXPECT_EQ(folder.List(), QStringList({"a.INI", "b.ini"}));
    EXPECT_EQ(folder.DescriptionPath(QStringLiteral("x y")), path + QStringLiteral("/x y.ini"));
    EXPECT_EQ(AddInFolder(makeFolder(QStringLiteral("empty"))).List(), QStringList());
    EXPECT_EQ(AddInFolder(path + QStringLiteral("/missing")).List(), QStringList());
}

TEST(AddInFolder, FindsANameTrimmedInExactCaseOrGivesLineZero)
{
    const QStringList files{"alpha.ini", " beta .ini", "Gamma.ini", "beta.ini"};
    // " beta .ini" comes first and matches "beta" once trimmed, so it wins with index 1 over the
    // exact "beta.ini" at 3.
    EXPECT_EQ(AddInFolder::FindNameIndex(files, QStringLiteral("beta")), 1);
    EXPECT_EQ(AddInFolder::FindNameIndex(files, QStringLiteral("  Gamma ")), 2);
    // A miss returns 0, the same value a match on the first entry gives.
    EXPECT_EQ(AddInFolder::FindNameIndex(files, QStringLiteral("gamma")), 0);
    EXPECT_EQ(AddInFolder::FindNameIndex({}, QStringLiteral("x")), 0);
    // A name without the .ini extension yields an empty list name.
    EXPECT_EQ(AddInFolder::ListName(QStringLiteral("abc")), QString());
}

TEST(AddInFolder, RefusesNamesThatLeaveTheFolderOrHideTheFile)
{
    for (const char *name :
         {"../x", "a/b", "a\\b", ".", "..", ".hidden", "a:b", "a*", "a?", "a\"b", "a<b", "a>b", "a|b", "tab\there", ""})
        EXPECT_FALSE(AddInFolder::IsAcceptableName(QString::fromUtf8(name))) << name;
    for (const char *name : {"Paint", "my tool 2", "a.b", "字符画"})
        EXPECT_TRUE(AddInFolder::IsAcceptableName(QString::fromUtf8(name))) << name;
    // The same rule as the art library's: a file name of at most 255 bytes.
    EXPECT_TRUE(AddInFolder::IsAcceptableName(QString(83, QChar(0x827a))));
    EXPECT_FALSE(AddInFolder::IsAcceptableName(QString(85, QChar(0x827a))));
    EXPECT_FALSE(AddInFolder::IsAcceptableName(QStringLiteral("a\rb")));
}

TEST(ProgramCheck, TellsMissingNotExecutableAndReady)
{
    const QString path = makeFolder(QStringLiteral("programs"));
    touch(path + QStringLiteral("/plain"));
    touch(path + QStringLiteral("/tool"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(CheckProgram(QString()), ProgramState::Missing);
    EXPECT_EQ(CheckProgram(path + QStringLiteral("/absent")), ProgramState::Missing);
    // A directory counts as missing, not as not executable.
    EXPECT_EQ(CheckProgram(path), ProgramState::Missing);
    EXPECT_EQ(CheckProgram(path + QStringLiteral("/plain")), ProgramState::NotExecutable);
    EXPECT_EQ(CheckProgram(path + QStringLiteral("/tool")), ProgramState::Ready);
}
