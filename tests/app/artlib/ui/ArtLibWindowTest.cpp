/*
 * Drives the art library window through its fixture. Each test writes .txt art files into the
 * library folder and calls start() to build the window. It then acts through press() with a button
 * index (0 New, 1 Delete, 2 Rename, 3 Font Size, 4 My Favorite), clickRow() and type(). Afterwards
 * it checks the list, the view, the files on disk and the dialogs recorded by the scripted Ui.
 * Replies must be queued with ui->input() and ui->answer() before the action that opens the
 * dialogs, in the order the window asks them.
 */
#include "ArtLibFixture.h"

#include <platform/Cp936.h>
#include <platform/Fonts.h>
#include <platform/Translations.h>
#include <platform/testing/TestEnvironment.h>

#include <cerrno>
#include <cstring>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "FileSizeLimit.h"
#include "Screenshots.h"

#include <vector>

namespace artlib::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// Text of the question asked before a modified entry is left; several tests compare the one
// recorded message against it.
const QString kSaveQuestion = "The art file content has been modified!\r\nSave it now?";

using MyArtLibrary = ArtLibTest;

// A first start with no library folder must create both the folder and its MyFavor subfolder, and
// open with nothing listed and the view locked.
TEST_F(MyArtLibrary, FirstRunMakesTheFoldersAndShowsAnEmptyListAndView)
{
    ASSERT_FALSE(QDir(library()).exists());
    start();

    EXPECT_TRUE(QDir(library()).exists());
    EXPECT_TRUE(QDir(library() + "/MyFavor").exists());
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(view(), "");
    EXPECT_EQ(w().currentName(), "");
    EXPECT_EQ(w().lblMJText()->text(), "Art File Content:");
    EXPECT_EQ(w().findChild<QLabel *>("lblMJName")->text(), "Art List:");
    const char *captions[] = {"New", "Delete", "Rename", "Font Size", "My Favorite"};
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(w().btnMyAL(index)->text(), captions[index]) << index;
    EXPECT_EQ(w().chkMJReadOnly()->text(), "Read Only");
    EXPECT_TRUE(w().chkMJReadOnly()->isChecked());
    EXPECT_TRUE(w().textPicView()->isReadOnly());
    EXPECT_EQ(w().size(), QSize(549, 385));
    // The view starts at 10 points while the remembered size reads 10.5; the Font Size test shows
    // 10.5 is what the first box offers.
    EXPECT_EQ(w().textPicView()->font().pixelSize(), platform::Fonts::pointsToPixels(10.0));
    EXPECT_EQ(w().rememberedFontSize(), 10.5f);
    EXPECT_EQ(w().palette().color(QPalette::Window), QColor(255, 255, 230));
    EXPECT_EQ(w().chkMJReadOnly()->palette().color(QPalette::Window), QColor(255, 255, 230));

    press(1); // Delete without a current entry does nothing
    EXPECT_TRUE(ui->calls().empty());
}

// Files are written out of order, next to an .html file with a listed base name and a favorites
// file, so the test shows that only .txt files in the library folder are listed, sorted.
TEST_F(MyArtLibrary, ListsTheArtFilesAndShowsTheFirstAtOnce)
{
    writeArt("b", "B art\r\n");
    // Stored as CP936 bytes with CRLF line ends; the view must show it decoded, with plain LF.
    writeArt("a", platform::cp936::encode(QString::fromUtf8("\u4E2D#\r\n@@\r\n")));
    writeArt("c", "");
    writeFile(library() + "/c.html", "<p>");
    QDir().mkpath(library() + "/MyFavor");
    writeFile(favorites(), "fav\r\n");
    start();

    EXPECT_EQ(listed(), QStringList({"a", "b", "c"}));
    // The first row is selected and shown without any click.
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(view(), QString::fromUtf8("\u4E2D#\n@@\n"));
    EXPECT_EQ(w().lblMJText()->text(), "a Content:");
    EXPECT_EQ(w().lstPicType()->toolTip(), "a");
    EXPECT_EQ(w().currentName(), "a");
    EXPECT_FALSE(w().isModified());

    clickRow(1);
    EXPECT_EQ(view(), "B art\n");
    EXPECT_EQ(w().lblMJText()->text(), "b Content:");
    EXPECT_EQ(w().lstPicType()->toolTip(), "b");
    EXPECT_EQ(w().currentName(), "b");
    // The lookup trims the name it is given, so "  b " finds row 1.
    EXPECT_EQ(w().FindMJNameInd("  b "), 1);
    EXPECT_EQ(w().FindMJNameInd("B"), 0); // case counts; none gives 0
    EXPECT_TRUE(ui->calls().empty());     // no edit, no question

    QDir(library()).removeRecursively(); // a file that vanished cannot be shown
    // The read failure raises one warning, which this Ok answers.
    ui->answer(MsgAnswer::Ok);
    clickRow(2);
    const auto failure = onlyMessage();
    EXPECT_EQ(failure.text, "Can not read the art file!\r\n" + artPath("c") + ": No such file or directory");
    EXPECT_EQ(failure.title, "Glyphmoor - Error");
    EXPECT_EQ(failure.icon, MsgIcon::Warning);
    EXPECT_EQ(view(), "B art\n"); // the view keeps what it had
    EXPECT_EQ(w().currentName(), "b");
    EXPECT_EQ(selectedRow(), 1);
}

// Runs once per answer, each round with freshly written files and a restarted window.
TEST_F(MyArtLibrary, SwitchingEntriesAsksToSaveTheEditYesSavesNoDrops)
{
    for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
        SCOPED_TRACE(answer == MsgAnswer::Yes ? "Yes" : "No");
        writeArt("a", "A\r\n");
        writeArt("b", "B\r\n");
        start();
        // Any typed text marks the view modified, which is what makes leaving the entry ask.
        type("!");
        EXPECT_TRUE(w().isModified());

        ui->answer(answer);
        clickRow(1);
        const auto question = onlyMessage();
        EXPECT_EQ(question.text, kSaveQuestion);
        EXPECT_EQ(question.title, "Glyphmoor - Information");
        EXPECT_EQ(question.icon, MsgIcon::Question);
        EXPECT_EQ(question.buttons, MsgButtons::YesNo);
        // Yes saves the view with a final CRLF, so "A\r\n" plus the typed "!" becomes
        // "A\r\n!\r\n"; No leaves the file as written.
        EXPECT_EQ(readFile(artPath("a")), answer == MsgAnswer::Yes ? "A\r\n!\r\n" : "A\r\n");
        EXPECT_EQ(view(), "B\n");
        EXPECT_FALSE(w().isModified());

        // Counts calls so far, so that any further question would show as growth.
        const std::size_t asked = ui->calls().size();
        clickRow(0); // nothing modified now: no question
        EXPECT_EQ(ui->calls().size(), asked);
        restart();
    }
}

TEST_F(MyArtLibrary, SavingAgainAndAgainDoesNotGrowTheArt)
{
    writeArt("a", "#\r\n");
    writeArt("b", "B\r\n");
    start();
    for (int round = 0; round < 3; ++round) {
        type(" ");
        // textCursor() works on the view's own document, so this removes the space just typed: the
        // view is marked modified while its text equals the file's.
        w().textPicView()->textCursor().deletePreviousChar(); // an edit that changes nothing
        // Each of the three Yes saves writes unchanged text; the file must stay "#\r\n" rather
        // than gain a CRLF per round.
        ui->answer(MsgAnswer::Yes);
        clickRow(1);
        clickRow(0);
    }
    EXPECT_EQ(readFile(artPath("a")), "#\r\n");
}

TEST_F(MyArtLibrary, ReadOnlyLocksTheViewSoNothingNeedsSaving)
{
    writeArt("a", "A\r\n");
    writeArt("b", "B\r\n");
    start();
    w().textPicView()->setFocus();
    // Keys sent to the locked view change nothing, so leaving the entry asks no question.
    QTest::keyClicks(w().textPicView(), "xyz");
    EXPECT_EQ(view(), "A\n");
    EXPECT_FALSE(w().isModified());
    clickRow(1);
    EXPECT_TRUE(ui->calls().empty());

    // Each click on the box flips the view's read-only state with it.
    w().chkMJReadOnly()->click();
    EXPECT_FALSE(w().textPicView()->isReadOnly());
    w().chkMJReadOnly()->click();
    EXPECT_TRUE(w().textPicView()->isReadOnly());
}

TEST_F(MyArtLibrary, NewRefusesBlankForbiddenAndExistingNames)
{
    writeArt("a", "A\r\n");
    writeArt("b", "B\r\n");
    start();
    clickRow(1);

    // One reply to the New box and the refusal it must cause; nullopt stands for Cancel, which is
    // refused like blanks.
    struct Case {
        std::optional<QString> answer;
        QString message;
        MsgIcon icon;
    } cases[] = {
        {std::nullopt, "The art file name can not be only blanks!", MsgIcon::Information}, // Cancel
        {"   ", "The art file name can not be only blanks!", MsgIcon::Information},
        {"x/y", "The chars below can not be included in the art file name.\r\n\\/:*?\"<>|", MsgIcon::Error},
        {"my|art", "The chars below can not be included in the art file name.\r\n\\/:*?\"<>|", MsgIcon::Error},
        {" a ", "The art file name has been existed! Please change your input.", MsgIcon::Information},
    };
    for (const Case &c : cases) {
        // Queues the typed name and an Ok for the refusal that follows it.
        ui->input(c.answer).answer(MsgAnswer::Ok);
        press(0);
        // The input box is the second-to-last call and the refusal the last.
        const auto box = ui->calls()[ui->calls().size() - 2];
        EXPECT_EQ(box.text, "Please enter the art file name, such as MyArt:");
        EXPECT_EQ(box.title, "Glyphmoor - New Art File");
        EXPECT_EQ(box.detail, "");
        const auto refused = onlyMessage();
        EXPECT_EQ(refused.text, c.message);
        EXPECT_EQ(refused.title, "Glyphmoor - Error");
        EXPECT_EQ(refused.icon, c.icon);
    }
    // The existing name selected its entry, which is shown and not emptied.
    EXPECT_EQ(readFile(artPath("a")), "A\r\n");
    // " a " was trimmed to the existing name a, which was selected rather than overwritten.
    EXPECT_EQ(w().currentName(), "a");
    EXPECT_EQ(view(), "A\n");
    EXPECT_EQ(listed(), QStringList({"a", "b"}));
    EXPECT_TRUE(w().chkMJReadOnly()->isChecked());
}

TEST_F(MyArtLibrary, NewMakesAnEmptyEditableEntryThatTheNextQuestionSavesInto)
{
    writeArt("a", "A\r\n");
    start();
    type("?");
    // The edit of the entry shown before is offered for saving first.
    ui->input(" MyArt ").answer(MsgAnswer::No);
    press(0);
    EXPECT_EQ(onlyMessage().text, kSaveQuestion);
    EXPECT_EQ(readFile(artPath("a")), "A\r\n");

    EXPECT_EQ(readFile(artPath("MyArt")), "");
    // a sorts before MyArt, so the order is not by character codes, where M would come first.
    EXPECT_EQ(listed(), QStringList({"a", "MyArt"}));
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_EQ(w().currentName(), "MyArt");
    EXPECT_EQ(w().lblMJText()->text(), "MyArt Content:");
    EXPECT_EQ(view(), "");
    // New unlocks the view and focuses it so typing goes straight into the new entry.
    EXPECT_FALSE(w().chkMJReadOnly()->isChecked());
    EXPECT_FALSE(w().textPicView()->isReadOnly());
    EXPECT_EQ(w().focusWidget(), w().textPicView());

    // The keys carry no line end; the save adds the single final CRLF.
    QTest::keyClicks(w().textPicView(), "@@");
    ui->answer(MsgAnswer::Yes);
    clickRow(0);
    EXPECT_EQ(onlyMessage().text, kSaveQuestion);
    EXPECT_EQ(readFile(artPath("MyArt")), "@@\r\n");
    EXPECT_EQ(view(), "A\n");
}

TEST_F(MyArtLibrary, DeleteShowsTheEntryBeforeTheDeletedLine)
{
    // Row to delete, names left afterwards, and the entry shown next; deleting the last row shows
    // b, the one before it.
    struct Case {
        int row;
        QStringList left;
        QString shown;
    } cases[] = {
        {0, {"b", "c"}, "b"}, // the first line: the new first entry
        {1, {"a", "c"}, "a"}, // the middle: the entry before it
        {2, {"a", "b"}, "b"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        for (const char *name : {"a", "b", "c"})
            writeArt(name, QByteArray(name) + "\r\n");
        start();
        clickRow(c.row);
        type("unsaved"); // the deleted text is not offered for saving
        const QString name = w().currentName();

        // Yes answers the delete question; no save question comes before it.
        ui->answer(MsgAnswer::Yes);
        press(1);
        const auto question = onlyMessage();
        EXPECT_EQ(question.text, "Are you sure to delete the art file " + name + " from My Art Library?");
        EXPECT_EQ(question.title, "Glyphmoor - Information");
        EXPECT_EQ(question.icon, MsgIcon::Question);
        EXPECT_EQ(question.buttons, MsgButtons::YesNo);
        EXPECT_EQ(question.defaultAnswer, MsgAnswer::No); // Enter keeps the file
        EXPECT_FALSE(QFile::exists(artPath(name)));
        EXPECT_EQ(listed(), c.left);
        EXPECT_EQ(w().currentName(), c.shown);
        EXPECT_EQ(view(), c.shown + "\n");
        EXPECT_FALSE(w().isModified());
        restart();
    }
}

TEST_F(MyArtLibrary, DeleteOfTheOnlyEntryLeavesNothingAndNoKeepsTheFile)
{
    writeArt("only", "art\r\n");
    start();
    // No keeps the file; the later Yes empties the library.
    ui->answer(MsgAnswer::No);
    press(1);
    EXPECT_EQ(readFile(artPath("only")), "art\r\n");

    ui->answer(MsgAnswer::Yes);
    press(1);
    EXPECT_FALSE(QFile::exists(artPath("only")));
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(view(), "");
    EXPECT_EQ(w().currentName(), "");
    const std::size_t asked = ui->calls().size();
    press(1); // a second Delete does nothing
    EXPECT_EQ(ui->calls().size(), asked);
}

TEST_F(MyArtLibrary, DeleteThatFailsSaysSoAndKeepsTheList)
{
    writeArt("a", "A\r\n");
    writeArt("b", "B\r\n");
    start();
    QFile::remove(artPath("a")); // gone behind the window's back
    // Yes confirms the delete; Ok answers the failure that follows.
    ui->answer(MsgAnswer::Yes).answer(MsgAnswer::Ok);
    press(1);
    // The failure is the last message because the delete question came first.
    const auto failure = ui->messages().back();
    EXPECT_EQ(failure.text, "Can not delete the art file you selected!");
    EXPECT_EQ(failure.title, "Glyphmoor - Information");
    EXPECT_EQ(failure.icon, MsgIcon::Warning);
    // The list is not reread from disk, so the vanished a stays listed and current.
    EXPECT_EQ(listed(), QStringList({"a", "b"}));
    EXPECT_EQ(w().currentName(), "a");
}

TEST_F(MyArtLibrary, RenameOntoAnExistingEntryFailsAndKeepsBothFiles)
{
    writeArt("a", "A\r\n");
    writeArt("b", "B\r\n");
    start();
    // " b " trims to the existing b, and the rename must refuse rather than replace b.
    ui->input(" b ").answer(MsgAnswer::Ok);
    press(2);
    // The first call is the rename input box.
    const auto box = ui->calls().front();
    EXPECT_EQ(box.text,
              "The current art file name is: a\r\nPlease enter the new name for this art file, e.g.: MyArtFile");
    EXPECT_EQ(box.title, "Glyphmoor - Rename the art file");
    EXPECT_EQ(box.detail, "");
    const auto failure = onlyMessage();
    EXPECT_EQ(failure.text, "Can not rename the art file!");
    EXPECT_EQ(failure.title, "Glyphmoor - Error");
    EXPECT_EQ(failure.icon, MsgIcon::Warning);
    EXPECT_EQ(readFile(artPath("a")), "A\r\n");
    EXPECT_EQ(readFile(artPath("b")), "B\r\n");
    EXPECT_EQ(listed(), QStringList({"a", "b"}));
    EXPECT_EQ(w().currentName(), "a");

    // Cancel and blanks give an Information message, a forbidden ':' gives an Error, and each
    // title follows its icon.
    const std::pair<std::optional<QString>, MsgIcon> refused[] = {
        {std::nullopt, MsgIcon::Information}, {"  ", MsgIcon::Information}, {"a:b", MsgIcon::Error}};
    for (const auto &[answer, icon] : refused) {
        ui->input(answer).answer(MsgAnswer::Ok);
        press(2);
        const auto message = onlyMessage();
        EXPECT_EQ(message.icon, icon);
        EXPECT_EQ(message.title, icon == MsgIcon::Error ? "Glyphmoor - Error" : "Glyphmoor - Information");
    }
    EXPECT_EQ(listed(), QStringList({"a", "b"}));
}

TEST_F(MyArtLibrary, NewAndRenameRefuseNamesTheListCouldNotShowAndStayOnTheEntry)
{
    writeArt("a", "A\r\n");
    writeArt("b", "B\r\n");
    start();
    clickRow(1);
    // Lists every entry, hidden ones included, so a file made under any refused name would change
    // the result.
    const auto everything = [this] {
        return QDir(library()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList before = everything();

    // Dot names, control characters, an embedded NUL kept by the explicit length of 5, and 85
    // copies of one CJK character too long for a file name.
    const QString names[] = {QStringLiteral(".secret"), QStringLiteral(".."),          QStringLiteral(".hidden"),
                             QStringLiteral("a\tb"),    QStringLiteral("line\nbreak"), QString::fromUtf8("zz\0yy", 5),
                             QString(85, QChar(0x827a))};
    // Both New (0) and Rename (2) must refuse every name.
    for (const int button : {0, 2}) {
        for (const QString &name : names) {
            ui->input(name).answer(MsgAnswer::Ok);
            press(button);
            const auto refused = onlyMessage();
            EXPECT_EQ(refused.text, "The art file name is invalid!") << name.toStdString();
            EXPECT_EQ(refused.title, "Glyphmoor - Information");
            EXPECT_EQ(refused.icon, MsgIcon::Information);
            // Nothing is created or renamed, and entry b stays shown, selected and locked.
            EXPECT_EQ(everything(), before) << name.toStdString();
            EXPECT_EQ(w().currentName(), "b");
            EXPECT_EQ(selectedRow(), 1);
            EXPECT_EQ(view(), "B\n");
            EXPECT_EQ(w().lblMJText()->text(), "b Content:");
            EXPECT_TRUE(w().chkMJReadOnly()->isChecked());
        }
    }
}

// Another program creates the target name while the user types it.
class RacingUi : public platform::testing::ScriptedUi {
public:
    // Holds the full path of the file to create while the rename box is open.
    explicit RacingUi(QString appearing) : appearing_(std::move(appearing)) {}
    std::optional<QString> inputBox(QWidget *parent, const QString &prompt, const QString &title,
                                    const QString &defaultText) override
    {
        // Writes the target file each time an input box opens, then returns the scripted reply, so
        // the file exists by the time the typed name comes back.
        QFile file(appearing_);
        if (file.open(QIODevice::WriteOnly))
            file.write("theirs\r\n");
        return ScriptedUi::inputBox(parent, prompt, title, defaultText);
    }

private:
    QString appearing_;
};

TEST_F(MyArtLibrary, RenameRacingANewlyCreatedFileDoesNotReplaceIt)
{
    writeArt("a", "A\r\n");
    // Installed before the window is made: it talks through the Ui it was given.
    auto racing = std::make_unique<RacingUi>(artPath("b"));
    // The pointer is kept before ownership moves into install(), so the test can still script
    // replies through it.
    RacingUi *raw = racing.get();
    platform::Ui::install(std::move(racing));
    ui = raw;
    start();
    // The rename target "b" is the file RacingUi has just created.
    ui->input("b").answer(MsgAnswer::Ok);
    press(2);
    EXPECT_EQ(onlyMessage().text, "Can not rename the art file!");
    EXPECT_EQ(readFile(artPath("a")), "A\r\n");
    // b keeps the content written by the other program, and a keeps its own.
    EXPECT_EQ(readFile(artPath("b")), "theirs\r\n");
}

TEST_F(MyArtLibrary, RenameMovesTheEntryAndItsPendingEdit)
{
    writeArt("a", "A\r\n");
    writeArt("m", "M\r\n");
    start();
    type("+");
    // Rename to z, then Yes to the save question asked afterwards.
    ui->input("z").answer(MsgAnswer::Yes);
    press(2);
    // The edit is offered for the renamed file; the old name stays gone.
    EXPECT_EQ(onlyMessage().text, kSaveQuestion);
    EXPECT_FALSE(QFile::exists(artPath("a")));
    // The pending edit lands in the renamed file.
    EXPECT_EQ(readFile(artPath("z")), "A\r\n+\r\n");
    EXPECT_EQ(listed(), QStringList({"m", "z"}));
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_EQ(w().currentName(), "z");
    EXPECT_EQ(w().lblMJText()->text(), "z Content:");
    EXPECT_EQ(view(), "A\n+\n");
}

TEST_F(MyArtLibrary, FontSizeTakesNumbersFromOneToSeventyTwoOnly)
{
    start();
    // Reply, default text the box offers (the previous remembered size), remembered size after,
    // view point size after, and whether a refusal message appears.
    struct Case {
        std::optional<QString> answer;
        QString offered;
        float remembered;
        double viewSize;
        bool refused;
    } cases[] = {
        {"12", "10.5", 12.0f, 12.0, false}, {"big", "12", 12.0f, 12.0, false},
        {std::nullopt, "12", 12.0f, 12.0, false}, // Cancel
        {" 7.5 ", "12", 7.5f, 7.5, false},        {"0", "7.5", 7.5f, 7.5, true},
        {"100", "7.5", 7.5f, 7.5, true},          {"0.5", "7.5", 7.5f, 7.5, true},
        {"-3", "7.5", 7.5f, 7.5, true},           {"1", "7.5", 1.0f, 1.0, false},
        {"72", "1", 72.0f, 72.0, false},
    };
    // "big" is no number and shows no message, so only the box is recorded and 12 stays; " 7.5 "
    // is trimmed and taken; 0, 100, 0.5 and -3 are refused; 1 and 72 are the accepted bounds.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer.value_or("Cancel").toStdString());
        ui->input(c.answer);
        if (c.refused)
            ui->answer(MsgAnswer::Ok);
        const std::size_t before = ui->calls().size();
        press(3);
        // One call for the box, plus one for a refusal.
        ASSERT_EQ(ui->calls().size(), before + (c.refused ? 2 : 1));
        const auto box = ui->calls()[before];
        EXPECT_EQ(box.text, "Please input the font size(1-72):");
        EXPECT_EQ(box.title, "Set font size");
        EXPECT_EQ(box.detail, c.offered);
        if (c.refused) {
            const auto said = ui->calls().back();
            EXPECT_EQ(said.text, "The font size must be a number from 1 to 72!");
            EXPECT_EQ(said.title, "Glyphmoor - Information");
            EXPECT_EQ(said.icon, MsgIcon::Information);
        }
        EXPECT_EQ(w().rememberedFontSize(), c.remembered);
        EXPECT_EQ(w().textPicView()->font().pixelSize(), platform::Fonts::pointsToPixels(c.viewSize));
    }
    EXPECT_FALSE(w().isModified());
    // Every queued reply was consumed, so no case skipped a dialog.
    EXPECT_TRUE(ui->scriptUsedUp());
}

TEST_F(MyArtLibrary, MyFavoriteShowsTheFavoritesAfterTheSaveQuestion)
{
    writeArt("a", "A\r\n");
    start();
    ASSERT_FALSE(QFile::exists(favorites()));
    type("1");
    ui->answer(MsgAnswer::Yes);
    // My Favorite first asks about a's edit; Yes saves it.
    press(4);
    EXPECT_EQ(onlyMessage().text, kSaveQuestion);
    EXPECT_EQ(readFile(artPath("a")), "A\r\n1\r\n");
    EXPECT_EQ(readFile(favorites()), ""); // created empty
    EXPECT_EQ(w().lblMJText()->text(), "My Favorite Content:");
    // No row is selected, yet the current entry stays a.
    EXPECT_EQ(selectedRow(), -1);
    EXPECT_EQ(w().currentName(), "a"); // Delete and Rename still act on a
    EXPECT_EQ(view(), "");

    // Edits of the favourites are offered for the favourites file.
    type("fav");
    // Tabbing into the list, which makes its first line current, chooses
    // nothing.
    w().activateWindow();
    // The window has to be active for setFocus to move focus; processEvents then delivers the
    // focus change.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    w().lstPicType()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w().lstPicType()->hasFocus());
    EXPECT_EQ(w().lblMJText()->text(), "My Favorite Content:");
    EXPECT_EQ(selectedRow(), -1);
    ui->answer(MsgAnswer::Yes);
    // Clicking row 0 is a real choice, so the favorites edit is offered for saving.
    clickRow(0);
    EXPECT_EQ(onlyMessage().text, kSaveQuestion);
    EXPECT_EQ(readFile(favorites()), "fav\r\n");
    EXPECT_EQ(view(), "A\n1\n");
}

TEST_F(MyArtLibrary, AnOldCopyOfTheFavoritesNeverOverwritesLaterAdditions)
{
    writeArt("a", "A\r\n");
    QDir().mkpath(library() + "/MyFavor");
    writeFile(favorites(), "one\r\n");
    start();
    // Favorites are shown, holding "one" from the file.
    press(4);
    type("edit");
    common::ArtLibraryFiles(library()).appendFavorite("two"); // Add to MyFavorite meanwhile

    // Yes to the save question, Ok to the failure that follows.
    ui->answer(MsgAnswer::Yes).answer(MsgAnswer::Ok);
    clickRow(0);
    EXPECT_EQ(ui->messages().back().text, "Can not read the art file!\r\nSaving " + favorites() +
                                              " failed: the file has changed since it was shown");
    // Both lines stay, so the shown copy did not overwrite the addition.
    EXPECT_EQ(readFile(favorites()), "one\r\ntwo\r\n");
    EXPECT_EQ(view(), "one\nedit"); // the edit is still there to copy
    EXPECT_EQ(selectedRow(), -1);
}

TEST_F(MyArtLibrary, ASaveThatFailsKeepsTheOldFileAndTheEdit)
{
    writeArt("a", "old\r\n");
    writeArt("b", "B\r\n");
    start();
    type("new text that is longer");
    {
        // While diskFull lives, writes past 4 bytes fail; its scope closes after the click,
        // lifting the limit.
        const FileSizeLimit diskFull(4);
        ui->answer(MsgAnswer::Yes).answer(MsgAnswer::Ok);
        clickRow(1);
    }
    // The save question, then the failure.
    const auto messages = ui->messages();
    ASSERT_EQ(messages.size(), 2u);
    // The fixed message, then what failed and why (a full disk, here the
    // file size limit that stands in for one).
    EXPECT_EQ(messages[1].text, "Can not read the art file!\r\nSaving " + artPath("a") + " failed: " +
                                    QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(messages[1].title, "Glyphmoor - Error");
    EXPECT_EQ(messages[1].icon, MsgIcon::Warning);
    EXPECT_EQ(readFile(artPath("a")), "old\r\n");
    EXPECT_EQ(view(), "old\nnew text that is longer");
    EXPECT_TRUE(w().isModified());
    EXPECT_EQ(w().currentName(), "a");
    EXPECT_EQ(selectedRow(), 0);
    // Only the two art files remain, so the failed save left no extra file.
    EXPECT_EQ(QDir(library()).entryList(QDir::Files), QStringList({"a.txt", "b.txt"}));

    ui->answer(MsgAnswer::Yes); // with room again the same edit is saved
    clickRow(1);
    EXPECT_EQ(readFile(artPath("a")), "old\r\nnew text that is longer\r\n");
}

TEST_F(MyArtLibrary, TheButtonRowGivesEveryCaptionRoom)
{
    start();
    // Controls in left-to-right order: My Favorite, Read Only, then New to Font Size.
    std::vector<QWidget *> row{w().btnMyAL(4), w().chkMJReadOnly()};
    for (const int index : {0, 1, 2, 3})
        row.push_back(w().btnMyAL(index));
    for (std::size_t i = 0; i < row.size(); ++i) {
        QWidget *control = row[i];
        const auto *button = qobject_cast<QAbstractButton *>(control);
        SCOPED_TRACE(button->text().toStdString());
        // Each control is at least as wide as its caption plus 8 pixels.
        EXPECT_GE(control->width(), control->fontMetrics().horizontalAdvance(button->text()) + 8);
        if (qobject_cast<QCheckBox *>(control)) {
            EXPECT_GE(control->width(), control->sizeHint().width());
        }
        if (i > 0) {
            // Each control starts right of the previous one's right edge.
            EXPECT_GT(control->x(), row[i - 1]->geometry().right()) << "overlaps the control before it";
        }
        EXPECT_LE(control->geometry().right(), w().textPicView()->geometry().right());
    }
    // New and the buttons after it sit under the view.
    EXPECT_GE(w().btnMyAL(0)->x(), w().textPicView()->x());
}

TEST_F(MyArtLibrary, PictureOfTheWindowWithAnEntryShown)
{
    writeArt("Cat", "  /\\_/\\\r\n ( o.o )\r\n  > ^ <\r\n");
    writeArt("House", "   /\\\r\n  /  \\\r\n  |[]|\r\n");
    start();
    const QString path = testsupport::ScreenshotPath(QStringLiteral("artlib-window.png"));
    // grab() renders the window, so the saved image must have the window's 549 by 385 size.
    ASSERT_TRUE(w().grab().save(path));
    EXPECT_EQ(QImage(path).size(), QSize(549, 385));
}

TEST_F(MyArtLibrary, InChineseTheLibrarySpeaksChineseAndKeepsItsFilesAsTheyAre)
{
    // At least one translation must load, or the Chinese captions below could not appear.
    ASSERT_GT(platform::InstallTranslations(QLocale(QStringLiteral("zh_CN"))), 0);
    writeArt("Cat", "  /\\_/\\\r\n");
    start();
    EXPECT_EQ(w().findChild<QLabel *>("lblMJName")->text(), QStringLiteral("字符画列表："));
    EXPECT_EQ(w().lblMJText()->text(), QStringLiteral("Cat 的内容："));
    EXPECT_EQ(w().btnMyAL(4)->text(), QStringLiteral("我的收藏"));
    EXPECT_EQ(w().chkMJReadOnly()->text(), QStringLiteral("只读"));
    ASSERT_TRUE(w().grab().save(testsupport::ScreenshotPath(QStringLiteral("artlib-zh_CN.png"))));

    // Only a name is queued: with no edit, New asks no save question, leaving exactly one call.
    ui->input("MyArt");
    press(0);
    ASSERT_EQ(ui->calls().size(), 1u);
    EXPECT_EQ(ui->calls()[0].title, QStringLiteral("Glyphmoor - 新建字符画文件"));
    // The typed x makes My Favorite ask the translated save question first.
    type("x");
    ui->answer(MsgAnswer::Yes);
    press(4);
    EXPECT_EQ(onlyMessage().text, QStringLiteral("字符画文件的内容已修改！\r\n现在保存吗？"));
    // Files and folders keep their names and contents in every language.
    EXPECT_EQ(readFile(artPath("MyArt")), "x\r\n");
    EXPECT_EQ(readFile(favorites()), "");
    EXPECT_EQ(w().lblMJText()->text(), QStringLiteral("我的收藏内容："));

    // No to the translated delete question keeps MyArt.
    ui->answer(MsgAnswer::No);
    press(1);
    EXPECT_EQ(onlyMessage().text, QStringLiteral("确定要从我的字符画库中删除字符画文件 MyArt 吗？"));
    EXPECT_TRUE(QFile::exists(artPath("MyArt")));
}

} // namespace
} // namespace artlib::testing
