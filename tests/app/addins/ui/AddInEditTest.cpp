/*
 * Drives the Add-In Manager's add, clear, save and save-as buttons through the shared window
 * fixture and compares the description files they leave on disk byte for byte. Each test queues
 * the dialog answers it needs before clicking, then reads the recorded messages and the folder
 * listing. The described helper builds the exact bytes the program is expected to write: a header
 * and four fields on CRLF-ended lines, encoded in CP936, so any change in order, line ending or
 * encoding fails the comparison. The last test repeats parts of the flow under a Chinese
 * translation to show that only the messages change, not the files.
 */
#include "AddInWindowFixture.h"

#include "addins/engine/AddInFile.h"

#include <platform/Cp936.h>
#include <platform/Translations.h>
#include <platform/testing/TestEnvironment.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "FileSizeLimit.h"
#include "Screenshots.h"

using namespace addins;
using namespace addins::testing;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {
QByteArray described(const QString &name, const QString &version, const QString &path, const QString &description)
{
    // Field order here is Name, Version, Path, Description, which differs from the parameter order
    // of the fixture's describe (name, path, version).
    return platform::cp936::encode(QStringLiteral("%Glyphmoor AddIn File\r\n[Name]=") + name +
                                   QStringLiteral("\r\n[Version]=") + version + QStringLiteral("\r\n[Path]=") + path +
                                   QStringLiteral("\r\n[Description]=") + description + QStringLiteral("\r\n"));
}
} // namespace

TEST_F(AddInWindowTest, AddRefusesBlankAndInvalidNamesBeforeTouchingAnyFile)
{
    openWindow();
    const QString tool = program("tool.sh", true);
    struct Refusal {
        const char *name;
        QString path;
        QString message;
    };
    const QString blank = QStringLiteral("Both the Add-In name and path can not be blank!");
    const QString invalid = QStringLiteral("The Add-In name or path is invalid!");
    // Blank is judged after trimming, so three spaces count as blank; the last entry points into a
    // folder that does not exist.
    const std::vector<Refusal> refusals = {
        {"", tool, blank},
        {"   ", tool, blank},
        {"Tool", QStringLiteral("  "), blank},
        {"../x", tool, invalid},
        {"sub/x", tool, invalid},
        {"a\\b", tool, invalid},
        {".", tool, invalid},
        {"..", tool, invalid},
        {"a*", tool, invalid},
        {"Tool", inFolder("../missing-folder/tool"), invalid},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.name);
        typeNew(QString::fromLatin1(r.name), r.path);
        // One OK answer is queued per refusal, matching the single information box each click
        // should raise.
        ui->answer(MsgAnswer::Ok);
        c().btnCJ[3]->click();
        ASSERT_FALSE(ui->messages().empty());
        EXPECT_EQ(ui->messages().back().text, r.message);
        EXPECT_EQ(ui->messages().back().title, QStringLiteral("Glyphmoor - Information"));
        EXPECT_EQ(ui->messages().back().icon, MsgIcon::Information);
        // The folder is still empty after every refusal.
        EXPECT_TRUE(files().isEmpty());
    }
    // Exactly one message per refusal, so no click raised a second dialog.
    EXPECT_EQ(ui->messages().size(), refusals.size());
    // Neither the add-in folder's parent nor the test root gained an x.ini, so "../x" was not
    // written through.
    EXPECT_FALSE(QFile::exists(inFolder("../x.ini")));
    EXPECT_FALSE(QFile::exists(QDir(platform::testing::testRoot()).filePath(QStringLiteral("x.ini"))));
    EXPECT_EQ(c().lstCJ->count(), 0);
}

TEST_F(AddInWindowTest, AddWritesTheDescriptionAndAsksBeforeReplacingOne)
{
    openWindow();
    // Leading and trailing spaces are trimmed from both name and path before the file is named and
    // written.
    typeNew(QStringLiteral(" 画图 "), QStringLiteral(" /usr/bin/paint "), QStringLiteral("1.0"),
            QStringLiteral("Paints"));
    c().btnCJ[3]->click();
    EXPECT_EQ(files(), QStringList({QStringLiteral("画图.ini")}));
    EXPECT_EQ(bytesOf(inFolder(QStringLiteral("画图.ini"))),
              described(QStringLiteral("画图"), "1.0", "/usr/bin/paint", "Paints"));
    EXPECT_EQ(c().lstCJ->item(0)->text(), QStringLiteral("画图\t[Path: /usr/bin/paint]"));
    EXPECT_EQ(c().lstCJ->currentRow(), 0);
    EXPECT_TRUE(c().chkCJ[0]->isEnabled());
    // A fresh name is written without any file dialog.
    EXPECT_TRUE(ui->calls().empty());

    const QByteArray before = bytesOf(inFolder(QStringLiteral("画图.ini")));
    // The description is left out here, so after the overwrite the file carries an empty
    // description field.
    typeNew(QStringLiteral("画图"), QStringLiteral("/usr/bin/other"), QStringLiteral("2.0"));
    // Declining the overwrite question must leave the earlier bytes untouched.
    ui->answer(MsgAnswer::No);
    c().btnCJ[3]->click();
    EXPECT_EQ(ui->messages().back().text, QStringLiteral("The Add-In file [画图] is existed, overwrite it?"));
    EXPECT_EQ(ui->messages().back().icon, MsgIcon::Question);
    EXPECT_EQ(ui->messages().back().buttons, MsgButtons::YesNo);
    EXPECT_EQ(bytesOf(inFolder(QStringLiteral("画图.ini"))), before);

    ui->answer(MsgAnswer::Yes);
    c().btnCJ[3]->click();
    EXPECT_EQ(bytesOf(inFolder(QStringLiteral("画图.ini"))),
              described(QStringLiteral("画图"), "2.0", "/usr/bin/other", ""));
    EXPECT_EQ(files().size(), 1);
}

TEST_F(AddInWindowTest, AddKeepsTheSelectedAddInSelected)
{
    describe("m.ini", "m", "/opt/m");
    openWindow();
    typeNew(QStringLiteral("a"), QStringLiteral("/opt/a"));
    c().btnCJ[3]->click();
    // The new "a" sorts before "m", so the selected line moves from row 0 to row 1 while still
    // showing m.
    EXPECT_EQ(files(), QStringList({"a.ini", "m.ini"}));
    EXPECT_EQ(c().lstCJ->currentRow(), 1);
    EXPECT_EQ(c().CJCName->text(), QStringLiteral("m"));
}

TEST_F(AddInWindowTest, ClearAsksFirst)
{
    openWindow();
    typeNew(QStringLiteral("n"), QStringLiteral("/p"), QStringLiteral("v"), QStringLiteral("d"));
    // Two answers are queued: the first click is declined and changes nothing, the second clears
    // all four boxes.
    ui->answer(MsgAnswer::No).answer(MsgAnswer::Yes);
    c().btnCJ[4]->click();
    EXPECT_EQ(c().CJNName->text(), QStringLiteral("n"));
    c().btnCJ[4]->click();
    for (const QLineEdit *box : {c().CJNName, c().CJNVer, c().CJNPath, c().CJNDes})
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(ui->messages().back().text, QStringLiteral("Are you sure to clear the information?"));
}

TEST_F(AddInWindowTest, SaveUnderTheSameOrANewNameLeavesExactlyOneDescription)
{
    describe("a.ini", "a", "/opt/a", "1");
    describe("m.ini", "m", "/opt/m", "1");
    openWindow();
    // Edit mode starts on row 0, the add-in "a".
    chooseEditMode();
    // Saved as "2" once trimmed.
    setEditBox(c().CJCVer, QStringLiteral(" 2 "));
    c().btnCJ[1]->click();
    EXPECT_EQ(files(), QStringList({"a.ini", "m.ini"}));
    EXPECT_EQ(bytesOf(inFolder("a.ini")), described("a", "2", "/opt/a", ""));

    // Renaming writes z.ini and removes a.ini, so the folder still holds one description per
    // add-in; the selection follows z to row 1 after sorting.
    setEditBox(c().CJCName, QStringLiteral("z"));
    c().btnCJ[1]->click();
    EXPECT_EQ(files(), QStringList({"m.ini", "z.ini"}));
    EXPECT_EQ(bytesOf(inFolder("z.ini")), described("z", "2", "/opt/a", ""));
    EXPECT_EQ(c().lstCJ->currentRow(), 1);
    EXPECT_EQ(window->selectedRecord().Name, QStringLiteral("z"));
    EXPECT_TRUE(ui->calls().empty());
}

TEST_F(AddInWindowTest, SaveOntoAnotherAddInsNameAsksAndNoTouchesNeither)
{
    describe("a.ini", "a", "/opt/a");
    describe("b.ini", "b", "/opt/b");
    const QByteArray a = bytesOf(inFolder("a.ini"));
    const QByteArray b = bytesOf(inFolder("b.ini"));
    openWindow();
    chooseEditMode();
    setEditBox(c().CJCName, QStringLiteral("b"));
    // Declined: neither a.ini nor b.ini changes.
    ui->answer(MsgAnswer::No);
    c().btnCJ[1]->click();
    EXPECT_EQ(ui->messages().back().text, QStringLiteral("The Add-In file [b] is existed, overwrite it?"));
    EXPECT_EQ(bytesOf(inFolder("a.ini")), a);
    EXPECT_EQ(bytesOf(inFolder("b.ini")), b);

    ui->answer(MsgAnswer::Yes);
    // Accepted: a.ini is removed and b.ini takes a's path under the name b; the version is empty
    // because a was described without one.
    c().btnCJ[1]->click();
    EXPECT_EQ(files(), QStringList({"b.ini"}));
    EXPECT_EQ(bytesOf(inFolder("b.ini")), described("b", "", "/opt/a", ""));
}

TEST_F(AddInWindowTest, SaveRefusesAnUnsafeNameAndAFailedWriteKeepsTheOldDescription)
{
    describe("a.ini", "a", "/opt/a");
    const QByteArray a = bytesOf(inFolder("a.ini"));
    openWindow();
    chooseEditMode();
    // "../x" fails the name check before any overwrite question, so one OK answer is enough.
    setEditBox(c().CJCName, QStringLiteral("../x"));
    ui->answer(MsgAnswer::Ok);
    c().btnCJ[1]->click();
    EXPECT_EQ(ui->messages().back().text, QStringLiteral("The Add-In name or path is invalid!"));
    EXPECT_FALSE(QFile::exists(inFolder("../x.ini")));

    // A disk that refuses the write: the old descriptions stay (a name
    // that leaves no room for a suffix is replaced like any other).
    const QString longName(248, u'n');
    describe(longName + QStringLiteral(".ini"), longName, "/opt/long");
    const QByteArray other = bytesOf(inFolder(longName + QStringLiteral(".ini")));
    setEditBox(c().CJCName, longName);
    // Yes answers the overwrite question for the existing long-named file, OK answers the write
    // error that follows.
    ui->answer(MsgAnswer::Yes).answer(MsgAnswer::Ok);
    {
        // The block ends diskFull's life right after the one click, so the reads below run without
        // it.
        const FileSizeLimit diskFull(4);
        c().btnCJ[1]->click();
    }
    EXPECT_EQ(ui->messages().back().text, QStringLiteral("Write Add-In configure file error!"));
    EXPECT_EQ(ui->messages().back().icon, MsgIcon::Error);
    EXPECT_EQ(ui->messages().back().buttons, MsgButtons::OkCancel);
    EXPECT_EQ(ui->messages().back().title, QStringLiteral("Glyphmoor - Error"));
    EXPECT_EQ(files(), QStringList({"a.ini", longName + QStringLiteral(".ini")}));
    EXPECT_EQ(bytesOf(inFolder("a.ini")), a);
    EXPECT_EQ(bytesOf(inFolder(longName + QStringLiteral(".ini"))), other);
    // After the failed write the window still holds the record it was editing.
    EXPECT_EQ(window->selectedRecord().Name, QStringLiteral("a"));
}

TEST_F(AddInWindowTest, SaveAsWritesTheRecordAsLastReadAndAsksBeforeReplacing)
{
    describe("a.ini", "a", "/opt/a", "1", "d");
    openWindow();
    chooseEditMode();
    setEditBox(c().CJCVer, QStringLiteral("typed, not saved"));
    // The target sits in the test root, outside the add-in folder, and is named without an
    // extension.
    const QString target = QDir(platform::testing::testRoot()).filePath(QStringLiteral("copy-%1").arg(folder.size()));

    // Spaces around the chosen name are trimmed and ".INI" is appended when no extension is given;
    // the record written is the one read from a.ini, not the unsaved version typed above.
    ui->saveFile(QStringLiteral(" ") + target + QStringLiteral(" "));
    c().btnCJ[2]->click();
    EXPECT_EQ(ui->calls().back().detail, QStringLiteral("*.INI(Glyphmoor Add-In)|*.INI"));
    EXPECT_EQ(bytesOf(target + QStringLiteral(".INI")), described("a", "1", "/opt/a", "d"));

    // A name already ending in .ini, in either case, gets no second extension.
    ui->saveFile(target + QStringLiteral(".ini"));
    c().btnCJ[2]->click();
    EXPECT_TRUE(QFile::exists(target + QStringLiteral(".ini")));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral(".ini.INI")));

    // Emptied so that a declined overwrite can be told apart from a rewrite.
    QFile(target + QStringLiteral(".ini")).resize(0);
    ui->saveFile(target + QStringLiteral(".ini")).answer(MsgAnswer::No);
    c().btnCJ[2]->click();
    EXPECT_EQ(ui->messages().back().text,
              QStringLiteral("The file ") + target + QStringLiteral(".ini is existed, overwrite it?"));
    EXPECT_EQ(bytesOf(target + QStringLiteral(".ini")), QByteArray());
    ui->saveFile(target + QStringLiteral(".ini")).answer(MsgAnswer::Yes);
    c().btnCJ[2]->click();
    EXPECT_EQ(bytesOf(target + QStringLiteral(".ini")), described("a", "1", "/opt/a", "d"));

    // A cancelled dialog leaves the add-in folder as it was.
    ui->saveFile(std::nullopt);
    c().btnCJ[2]->click();
    EXPECT_EQ(files(), QStringList({"a.ini"}));
}

TEST_F(AddInWindowTest, InChineseTheManagerSpeaksChineseAndWritesWhatEnglishWrites)
{
    // A positive result is required before any Chinese text is checked.
    ASSERT_GT(platform::InstallTranslations(QLocale(QStringLiteral("zh_CN"))), 0);
    const QString gone = inFolder("../gone.sh");
    describe("a.ini", "Gone", gone);
    openWindow();
    // The count and the path label are translated; the file name and path stay as they are.
    EXPECT_EQ(c().lblCJ0->text(), QStringLiteral("找到 1 个插件："));
    EXPECT_EQ(c().lstCJ->item(0)->text(), QStringLiteral("a\t[路径：") + gone + u']');
    EXPECT_EQ(c().chkCJ[1]->text(), QStringLiteral("添加新插件"));
    EXPECT_EQ(c().btnCJ[2]->text(), QStringLiteral("另存为"));
    window->grab().save(testsupport::ScreenshotPath(QStringLiteral("addins-zh_CN.png")));

    ui->answer(MsgAnswer::Ok);
    c().btnCJ[0]->click();
    // The path points beside the add-in folder at a file never created, so Run reports the add-in
    // missing.
    EXPECT_EQ(ui->messages().back().text, QStringLiteral("找不到插件 [Gone]\r\n") + gone);

    // A description is the same file in every language.
    const QString tool = program("tool.sh", true);
    typeNew(QStringLiteral("画图"), tool, "1.0", "Paints");
    c().btnCJ[3]->click();
    // The bytes match the English helper, so the translation never reaches the file.
    EXPECT_EQ(bytesOf(inFolder("画图.ini")), described(QStringLiteral("画图"), "1.0", tool, "Paints"));
    ui->answer(MsgAnswer::No);
    c().btnCJ[3]->click();
    EXPECT_EQ(ui->messages().back().text, QStringLiteral("插件文件 [画图] 已存在，要覆盖它吗？"));

    // Save As shows its filter's description in Chinese and keeps the pattern.
    c().lstCJ->setCurrentRow(1);
    chooseEditMode();
    // Cancelling the dialog still records the filter it was shown, which is all this step checks.
    ui->saveFile(std::nullopt);
    c().btnCJ[2]->click();
    EXPECT_EQ(ui->calls().back().detail, QStringLiteral("*.INI(Glyphmoor 插件)|*.INI"));
}
