// My Art Library inside the program: the main window's Add to MyFavorite
// and the question about unsaved edits when the program closes.

#include "ShellFixture.h"

#include "artlib/ui/frmMyArtLib.h"
#include "artlib/ui/modArtLib.h"

#include "common/SettingsTable.h"
#include "common/SharedSettings.h"
#include "shell/frmMain.h"
#include "shell/modMain.h"

#include <platform/Paths.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "FileSizeLimit.h"

namespace shell::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgIcon;

// Same reader as the fixture's: a missing file reads as "<missing>".
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // section(u'/', 0, -2) drops the last path part, so ".../lib/cat.txt" creates ".../lib" first.
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class ArtLibInProgram : public ShellTest {
protected:
    void SetUp() override
    {
        // The shell fixture's setup runs first; then the library setting is written and the module
        // registered, all before any test calls start().
        ShellTest::SetUp();
        ASSERT_TRUE(root_.isValid());
        common::WriteSetting(common::settings::MyArtLibPath, library());
        artlib::modArtLib();
    }

    QString library() const { return root_.path() + "/lib"; }
    QString art(const QString &name) const { return library() + "/" + name + ".txt"; }
    QString favorites() const { return library() + "/MyFavor/Favorite.txt"; }
    frmMain &main() { return *MainWindow(); }
    // Found among the main window's children, so it is valid only after start().
    artlib::frmMyArtLib &window() { return *main().findChild<artlib::frmMyArtLib *>(); }
    void click(const char *name) { main().findChild<QToolButton *>(QLatin1String(name))->click(); }
    void type(const QString &text)
    {
        // Unchecks Read Only directly, whatever its state, before typing at the end.
        window().chkMJReadOnly()->setChecked(false);
        window().textPicView()->moveCursor(QTextCursor::End);
        QTest::keyClicks(window().textPicView(), text);
    }

    QTemporaryDir root_;
};

TEST_F(ArtLibInProgram, TheSettingNamesTheLibraryAndItsViewFeedsTheFavorites)
{
    writeFile(art("cat"), "=^.^=\r\nmeow\r\n");
    FakeModuleWindow **conversion = addFake(common::ModuleKind::ImageConversion);
    start();
    EXPECT_EQ(common::Shared().gArtLibPath, library());
    EXPECT_EQ(window().parentWidget(), main().clientArea());
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().currentName(), "cat");

    // The Image Conversion window has no art view: nothing is added, no
    // empty file is made, and the user is told.
    (*conversion)->selection = "not art";
    // Child window 3 is brought forward. The answer is queued before the click so the scripted
    // message box has a reply.
    main().ShowChildWindow(3);
    ui_->answer(MsgAnswer::Ok);
    click("btnAddToFavor");
    EXPECT_FALSE(QFile::exists(favorites()));
    ASSERT_EQ(ui_->calls().size(), 1u);
    EXPECT_EQ(ui_->calls().front().text, "There is no art here to take!");

    main().ShowChildWindow(0);
    window().textPicView()->selectAll();
    click("btnAddToFavor");
    click("btnAddToFavor");
    // Each add appends the selection plus one extra CRLF, so two adds give the copy twice with a
    // blank line after each.
    EXPECT_EQ(readFile(favorites()), "=^.^=\r\nmeow\r\n\r\n=^.^=\r\nmeow\r\n\r\n");
    // Button 4 shows the favourites in the view, with CRLF read back as "\n". No new message was
    // raised.
    window().btnMyAL(4)->click();
    EXPECT_EQ(window().textPicView()->toPlainText(), "=^.^=\nmeow\n\n=^.^=\nmeow\n\n");
    EXPECT_EQ(ui_->calls().size(), 1u);

    // A favourites file that cannot be written to is reported.
    QDir(library() + "/MyFavor").removeRecursively();
    // A plain file now sits where the MyFavor folder was, so the favourites file cannot be opened
    // for writing.
    writeFile(library() + "/MyFavor", "a file where the folder was");
    ui_->answer(MsgAnswer::Ok);
    click("btnAddToFavor");
    ASSERT_EQ(ui_->messages().size(), 2u);
    EXPECT_EQ(ui_->messages().back().text, "Can not add to MyFavorite now!");
    EXPECT_EQ(ui_->messages().back().icon, MsgIcon::Error);
}

TEST_F(ArtLibInProgram, ClosingWithUnsavedEditsAsksFirst)
{
    // Each round ends with TearDown and SetUp, and endCalls_ is cleared by hand, so the second
    // answer starts from a fresh program.
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        SCOPED_TRACE(answer == MsgAnswer::Yes ? "Yes" : "No");
        writeFile(art("a"), "A\r\n");
        start();
        type("+");
        ui_->answer(answer);
        click("btnExit");
        ASSERT_FALSE(ui_->messages().empty());
        EXPECT_EQ(ui_->messages().back().text, "The art file content has been modified!\r\nSave it now?");
        // Yes saves the typed "+" as a new CRLF-ended line; No leaves the file untouched.
        EXPECT_EQ(readFile(art("a")), answer == MsgAnswer::Yes ? "A\r\n+\r\n" : "A\r\n");
        EXPECT_EQ(endCalls_, 1);
        endCalls_ = 0;
        TearDown();
        SetUp();
    }
}

TEST_F(ArtLibInProgram, CancelOnClosingKeepsTheProgramOpenWithTheEdit)
{
    writeFile(art("a"), "A\r\n");
    start();
    type("+");
    ui_->answer(MsgAnswer::Cancel);
    click("btnExit");

    ASSERT_EQ(ui_->messages().size(), 1u);
    EXPECT_EQ(ui_->messages()[0].text, "The art file content has been modified!\r\nSave it now?");
    EXPECT_EQ(ui_->messages()[0].buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_EQ(ui_->messages()[0].defaultAnswer, MsgAnswer::Yes);
    EXPECT_EQ(endCalls_, 0);
    EXPECT_TRUE(main().isVisible());
    // Cancel keeps both the typed text and the modified flag, and nothing is written.
    EXPECT_EQ(window().textPicView()->toPlainText(), "A\n+");
    EXPECT_TRUE(window().isModified());
    EXPECT_EQ(readFile(art("a")), "A\r\n");

    // Closing by the window's frame asks the same; No now ends the program
    // and drops the edit.
    ui_->answer(MsgAnswer::No);
    // Closing the main window's frame goes through the same question as the Exit button.
    main().close();
    EXPECT_EQ(ui_->messages().size(), 2u);
    EXPECT_EQ(endCalls_, 1);
    EXPECT_EQ(readFile(art("a")), "A\r\n");
}

TEST_F(ArtLibInProgram, ClosingWithoutEditsAsksNothing)
{
    writeFile(art("a"), "A\r\n");
    start();
    click("btnExit");
    EXPECT_TRUE(ui_->calls().empty());
    EXPECT_EQ(endCalls_, 1);
}

TEST_F(ArtLibInProgram, WhenTheEditCannotBeSavedTheProgramStaysOpen)
{
    writeFile(art("a"), "A\r\n");
    start();
    type("an edit that does not fit");
    {
        // While diskFull lives, the save cannot complete; the limit ends at the closing brace. Yes
        // answers the question and Ok the error box.
        const FileSizeLimit diskFull(4);
        ui_->answer(MsgAnswer::Yes).answer(MsgAnswer::Ok);
        click("btnExit");
    }

    ASSERT_EQ(ui_->messages().size(), 2u);
    // Only the start of the message is checked: the fixed text and the path, not the reason after
    // "failed: ".
    EXPECT_TRUE(ui_->messages()[1].text.startsWith("Can not read the art file!\r\nSaving " + art("a") + " failed: "));
    EXPECT_EQ(readFile(art("a")), "A\r\n");
    EXPECT_EQ(endCalls_, 0);
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(window().isModified());

    // With the limit gone, the same Yes now saves the whole edit and ends the program once.
    ui_->answer(MsgAnswer::Yes);
    click("btnExit");
    EXPECT_EQ(readFile(art("a")), "A\r\nan edit that does not fit\r\n");
    EXPECT_EQ(endCalls_, 1);
}

TEST(ArtLibDefaults, TheLibraryAndTheAddInsLiveInThePerUserDataFolder)
{
    // Both defaults sit under platform::Paths::windowsDir(), and the settings table's defaults for
    // the two keys match them.
    EXPECT_EQ(common::DefaultArtLibPath(), platform::Paths::windowsDir() + "/ArtLib");
    EXPECT_EQ(common::DefaultAddInPath(), platform::Paths::windowsDir() + "/AddIn");
    EXPECT_EQ(common::DefaultSetting(common::settings::MyArtLibPath), common::DefaultArtLibPath());
    EXPECT_EQ(common::DefaultSetting(common::settings::AddInPath), common::DefaultAddInPath());
}

} // namespace
} // namespace shell::testing
