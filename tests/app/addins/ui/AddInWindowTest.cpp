/*
 * Exercises the Add-In Manager window's listing, selection, mode switching, run, browse and
 * uninstall behaviour over descriptions written by the fixture. Each test queues one answer for
 * each message box it expects, then checks the shown texts, the recorded program starts and which
 * controls are enabled. The two radio buttons in chkCJ switch between the frame for the selected
 * add-in and the frame for a new one; edit mode locks the list, the Add button and Run until new
 * mode is chosen again. Screenshots of both modes are saved.
 */
#include "AddInWindowFixture.h"

#include <platform/testing/TestEnvironment.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include "Screenshots.h"

using namespace addins;
using namespace addins::testing;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {
void grab(QWidget &widget, const char *name)
{
    // Saves the rendered widget under the shared screenshot folder as the given name plus .png.
    widget.grab().save(testsupport::ScreenshotPath(QStringLiteral("%1.png").arg(QString::fromLatin1(name))));
}
} // namespace

TEST_F(AddInWindowTest, AnEmptyFolderOffersOnlyTheNewAddIn)
{
    openWindow();
    EXPECT_EQ(c().lblCJ0->text(), QStringLiteral("0 Add-In(s) found:"));
    EXPECT_EQ(c().lstCJ->count(), 0);
    EXPECT_TRUE(c().chkCJ[1]->isChecked());
    EXPECT_FALSE(c().chkCJ[0]->isEnabled());
    EXPECT_FALSE(c().btnCJ[5]->isEnabled());
    EXPECT_FALSE(c().Frame[0]->isEnabled());
    EXPECT_FALSE(c().btnCJ[1]->isEnabled());
    EXPECT_TRUE(c().Frame[1]->isEnabled());
    EXPECT_TRUE(c().btnCJ[3]->isEnabled());
    EXPECT_TRUE(c().lstCJ->isEnabled());
    EXPECT_TRUE(c().btnCJ[0]->isEnabled());
    EXPECT_EQ(window->size(), QSize(549, 381));
    // Opening an empty folder raises no dialog.
    EXPECT_TRUE(ui->calls().empty());
}

TEST_F(AddInWindowTest, ListsEveryDescriptionByNameAndFillsTheEditBoxesFromTheSelectedLine)
{
    describe("zeta.ini", "Zeta", "/opt/zeta", "2", "last");
    describe("Alpha.ini", "Alpha tool", "/opt/alpha", "1.0", "first one");
    // A file without the .ini extension is not listed.
    writeRaw("note.txt", "not listed");
    openWindow();

    ASSERT_EQ(c().lstCJ->count(), 2);
    // Lines use the file name without its extension, not the Name field, and are sorted by file
    // name.
    EXPECT_EQ(c().lstCJ->item(0)->text(), QStringLiteral("Alpha\t[Path: /opt/alpha]"));
    EXPECT_EQ(c().lstCJ->item(1)->text(), QStringLiteral("zeta\t[Path: /opt/zeta]"));
    EXPECT_EQ(c().lblCJ0->text(), QStringLiteral("2 Add-In(s) found:"));
    EXPECT_EQ(c().lstCJ->currentRow(), 0);
    // The list's tooltip repeats the selected line's text.
    EXPECT_EQ(c().lstCJ->toolTip(), c().lstCJ->item(0)->text());
    EXPECT_EQ(c().CJCName->text(), QStringLiteral("Alpha tool"));
    EXPECT_EQ(c().CJCVer->text(), QStringLiteral("1.0"));
    EXPECT_EQ(c().CJCPath->text(), QStringLiteral("/opt/alpha"));
    EXPECT_EQ(c().CJCDes->text(), QStringLiteral("first one"));
    EXPECT_TRUE(c().chkCJ[1]->isChecked());
    EXPECT_TRUE(c().btnCJ[5]->isEnabled());
    grab(*window, "addins-new-mode");

    c().lstCJ->setCurrentRow(1);
    // Changing the row reloads the record and the edit boxes.
    EXPECT_EQ(window->selectedRecord().Name, QStringLiteral("Zeta"));
    EXPECT_EQ(c().CJCPath->text(), QStringLiteral("/opt/zeta"));

    chooseEditMode();
    EXPECT_TRUE(c().Frame[0]->isEnabled());
    EXPECT_TRUE(c().cmdCJ[0]->isEnabled());
    EXPECT_FALSE(c().Frame[1]->isEnabled());
    EXPECT_FALSE(c().btnCJ[3]->isEnabled());
    EXPECT_FALSE(c().lstCJ->isEnabled());
    EXPECT_FALSE(c().btnCJ[0]->isEnabled());
    grab(*window, "addins-edit-mode");

    // Going back to new mode unlocks the list and disables the edit frame again.
    c().chkCJ[1]->click();
    EXPECT_TRUE(c().lstCJ->isEnabled());
    EXPECT_FALSE(c().Frame[0]->isEnabled());
}

TEST_F(AddInWindowTest, AnInvalidFileIsListedWithoutPathAndReportedAtEveryRebuild)
{
    // This file lacks the header line and the version and description fields, so it is rejected as
    // not standard.
    writeRaw("bad.ini", "[Name]=Bad\r\n[Path]=/bin/true\r\n");
    describe("good.ini", "Good", "/opt/good");
    // Both answers are queued before the window opens, because both messages appear during
    // openWindow.
    ui->answer(MsgAnswer::Ok).answer(MsgAnswer::Ok);
    openWindow();
    // The fixed message, and the file it is about.
    const QString invalid =
        QStringLiteral("The Add-In file is invalid! It is not the standard Add-In file of Glyphmoor.\r\n") + folder +
        QStringLiteral("/bad.ini");
    // Once while listing, once when line 0 is selected.
    expectMessages({invalid, invalid});
    EXPECT_EQ(ui->messages()[0].title, QStringLiteral("Glyphmoor - Error"));
    EXPECT_EQ(ui->messages()[0].icon, MsgIcon::Error);
    // The invalid file is still listed, with an empty path, and no record reaches the boxes.
    EXPECT_EQ(c().lstCJ->item(0)->text(), QStringLiteral("bad\t[Path: ]"));
    EXPECT_EQ(c().CJCName->text(), QString());

    // Running it cannot find a program.
    ui->answer(MsgAnswer::Ok);
    c().btnCJ[0]->click();
    // The name and the path are both empty, so the message ends right after the CRLF.
    EXPECT_EQ(ui->messages().back().text, QStringLiteral("Can not find the Add-In []\r\n"));
    EXPECT_TRUE(shell->calls().empty());

    // The next rebuild shows it again.
    ui->answer(MsgAnswer::Ok).answer(MsgAnswer::Ok);
    // Rebuilding lists and reselects again, so both reports repeat after the earlier messages.
    window->CJRefresh();
    expectMessages({invalid, invalid, QStringLiteral("Can not find the Add-In []\r\n"), invalid, invalid});
}

TEST_F(AddInWindowTest, RunStartsAnExecutableProgramWithoutArgumentsAndReportsEveryOtherCase)
{
    const QString tool = program("tool.sh", true);
    const QString plain = program("plain.sh", false);
    describe("a.ini", "Tool", tool);
    describe("b.ini", "Gone", inFolder("../gone.sh"));
    describe("c.ini", "Plain", plain);
    openWindow();

    c().btnCJ[0]->click();
    ASSERT_EQ(shell->calls().size(), 1u);
    EXPECT_EQ(shell->calls()[0].kind, platform::testing::ShellCallKind::StartProgram);
    EXPECT_EQ(shell->calls()[0].target, tool);
    // The program starts with no arguments at all.
    EXPECT_TRUE(shell->calls()[0].arguments.isEmpty());

    // A double-click on a line runs that line's add-in.
    QListWidgetItem *line = c().lstCJ->item(0);
    c().lstCJ->setCurrentItem(line);
    // The signal is emitted directly; the row is set first so that the double-click runs that same
    // line.
    emit c().lstCJ->itemDoubleClicked(line);
    EXPECT_EQ(shell->calls().size(), 2u);

    // A start the shell reports as failed gives the load error, not the missing-program message.
    shell->setResult(false);
    ui->answer(MsgAnswer::Ok);
    c().btnCJ[0]->click();
    EXPECT_EQ(ui->messages().back().text,
              QStringLiteral("Load Add-In Error! Can not run the Add-In or can not find the Add-In."));
    EXPECT_EQ(ui->messages().back().title, QStringLiteral("Glyphmoor - Information"));
    EXPECT_EQ(ui->messages().back().icon, MsgIcon::Information);
    shell->setResult(true);

    c().lstCJ->setCurrentRow(1);
    ui->answer(MsgAnswer::Ok);
    c().btnCJ[0]->click();
    EXPECT_EQ(ui->messages().back().text,
              QStringLiteral("Can not find the Add-In [Gone]\r\n") + inFolder("../gone.sh"));

    // A file that exists but is not executable gets the load error without a shell call, so the
    // count stays at three.
    c().lstCJ->setCurrentRow(2);
    ui->answer(MsgAnswer::Ok);
    c().btnCJ[0]->click();
    EXPECT_EQ(ui->messages().back().text,
              QStringLiteral("Load Add-In Error! Can not run the Add-In or can not find the Add-In."));
    EXPECT_EQ(shell->calls().size(), 3u);
    // Three messages: the failed start, the missing program and the non-executable one.
    EXPECT_EQ(ui->messages().size(), 3u);
}

TEST_F(AddInWindowTest, BrowsePutsTheChosenProgramIntoItsOwnFrame)
{
    describe("a.ini", "A", "/opt/a");
    openWindow();
    ui->openFile(QStringLiteral("/usr/bin/new"));
    // cmdCJ[1] fills only the new add-in's path box; the selected add-in's path is left alone.
    c().cmdCJ[1]->click();
    EXPECT_EQ(c().CJNPath->text(), QStringLiteral("/usr/bin/new"));
    EXPECT_EQ(c().CJCPath->text(), QStringLiteral("/opt/a"));
    // The dialog opens on its first filter: every file, since programs here
    // have no extension; "*.EXE" is still offered.
    const QStringList filters = platform::qtFiltersFromVb(ui->calls().back().detail);
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(filters[0], QStringLiteral("All files (*)"));
    EXPECT_TRUE(filters[1].startsWith(QStringLiteral("*.EXE ("))) << filters[1].toStdString();
    // The dialog starts with no file preset.
    EXPECT_EQ(ui->calls().back().initialFile, QString());

    chooseEditMode();
    // A cancelled browse leaves the edit path unchanged.
    ui->openFile(std::nullopt);
    c().cmdCJ[0]->click();
    EXPECT_EQ(c().CJCPath->text(), QStringLiteral("/opt/a"));
    ui->openFile(QStringLiteral("/usr/bin/other"));
    c().cmdCJ[0]->click();
    EXPECT_EQ(c().CJCPath->text(), QStringLiteral("/usr/bin/other"));
    // The edit browse leaves the new-path box as it was.
    EXPECT_EQ(c().CJNPath->text(), QStringLiteral("/usr/bin/new"));
}

TEST_F(AddInWindowTest, UninstallDeletesOnlyTheDescriptionAndSelectsTheLineBefore)
{
    const QString tool = program("keep.sh", true);
    describe("a.ini", "A", tool);
    describe("b.ini", "B", "/opt/b");
    describe("c.ini", "C", "/opt/c");
    openWindow();

    // Uninstalling the last row selects the row before it.
    c().lstCJ->setCurrentRow(2);
    ui->answer(MsgAnswer::No);
    c().btnCJ[5]->click();
    EXPECT_EQ(files().size(), 3);
    EXPECT_EQ(ui->messages().back().text, QStringLiteral("Are you sure to uninstall the selected Add-In file?"));
    EXPECT_EQ(ui->messages().back().buttons, MsgButtons::YesNo);

    ui->answer(MsgAnswer::Yes);
    c().btnCJ[5]->click();
    EXPECT_EQ(files(), QStringList({"a.ini", "b.ini"}));
    EXPECT_EQ(c().lstCJ->currentRow(), 1);
    EXPECT_EQ(c().CJCName->text(), QStringLiteral("B"));

    // Row 0 has no row before it, so after uninstalling it the new row 0 is selected.
    c().lstCJ->setCurrentRow(0);
    ui->answer(MsgAnswer::Yes);
    c().btnCJ[5]->click();
    EXPECT_EQ(files(), QStringList({"b.ini"}));
    EXPECT_EQ(c().lstCJ->currentRow(), 0);
    EXPECT_EQ(c().CJCName->text(), QStringLiteral("B"));
    // Only the description is deleted; the program it named stays.
    EXPECT_TRUE(QFile::exists(tool));

    // The last one leaves the empty state, edit mode included.
    chooseEditMode();
    ui->answer(MsgAnswer::Yes);
    c().btnCJ[5]->click();
    EXPECT_TRUE(files().isEmpty());
    EXPECT_EQ(c().lblCJ0->text(), QStringLiteral("0 Add-In(s) found:"));
    EXPECT_TRUE(c().chkCJ[1]->isChecked());
    EXPECT_FALSE(c().chkCJ[0]->isEnabled());
    EXPECT_FALSE(c().btnCJ[5]->isEnabled());
    EXPECT_EQ(c().CJCName->text(), QString());
    // With nothing left the selection falls back to a default record.
    EXPECT_EQ(window->selectedRecord(), AddInRecord{});
}
