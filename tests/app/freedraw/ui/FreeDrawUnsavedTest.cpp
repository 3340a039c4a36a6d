// What counts as unsaved art in Free Draw, and the questions that keep it
// from being wiped or dropped unasked.

#include "FreeDrawWindowFixture.h"

#include <QFile>

using namespace freedraw;
using namespace freedraw::testing;
using platform::MsgAnswer;
using platform::MsgButtons;

namespace {

// The question that Create and Clear both ask; the tests compare it word for word.
const char *const kClearQuestion = "Are you sure to clear the canvas and text?";
// Asked by SaveBeforeClose with Yes, No and Cancel buttons, Yes being the default.
const char *const kCloseQuestion = "The drawing in Free Draw has not been saved!\r\nSave it now?";

// On a failed open, the ASSERT ends only this helper and not the test.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Create on a canvas with nothing drawn rebuilds it with no question. After a paint it asks the
// clear question: No keeps the '#', and Yes blanks the canvas and clears the unsaved state.
TEST_F(FreeDrawWindowTest, CreateAsksAsClearDoesOnlyWhileTheArtIsUnsaved)
{
    EXPECT_FALSE(window->hasUnsavedArt());
    click(frmFreeDraw::BtnCreate); // nothing drawn: no question
    EXPECT_TRUE(ui->messages().empty());

    QTest::mouseClick(table(), Qt::LeftButton, {}, cellCentre(0, 0));
    EXPECT_TRUE(window->hasUnsavedArt());
    ui->answer(MsgAnswer::No);
    click(frmFreeDraw::BtnCreate);
    EXPECT_EQ(cell(0, 0), "#");
    ui->answer(MsgAnswer::Yes);
    click(frmFreeDraw::BtnCreate);
    EXPECT_EQ(cell(0, 0), " ");
    EXPECT_FALSE(window->hasUnsavedArt());
    ASSERT_EQ(ui->messages().size(), 2u);
    for (const auto &asked : ui->messages()) {
        EXPECT_EQ(asked.text, kClearQuestion);
        EXPECT_EQ(asked.title, "Glyphmoor - Information");
        EXPECT_EQ(asked.icon, platform::MsgIcon::Question);
        EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
    }
    // scriptUsedUp checks that both queued answers were consumed, so each click after painting did
    // ask.
    EXPECT_TRUE(ui->scriptUsedUp());
}

TEST_F(FreeDrawWindowTest, PaintingAndTypingAreUnsavedUntilSavedOrImported)
{
    // Painting, then saving.
    QTest::mouseClick(table(), Qt::LeftButton, {}, cellCentre(3, 2));
    ui->saveFile(path("art.txt"));
    click(frmFreeDraw::BtnSave);
    EXPECT_FALSE(window->hasUnsavedArt());

    // The mode switches copy the art but change nothing.
    click(frmFreeDraw::BtnMode);
    EXPECT_FALSE(window->hasUnsavedArt());
    QTest::keyClicks(window->textBox(), "abc");
    EXPECT_TRUE(window->hasUnsavedArt());
    click(frmFreeDraw::BtnMode);
    EXPECT_TRUE(window->hasUnsavedArt());

    // An import gives the file's art, nothing of the user's.
    writeBytes(path("in.txt"), "ab\r\ncd");
    ui->openFile(path("in.txt"));
    click(frmFreeDraw::BtnImport);
    EXPECT_FALSE(window->hasUnsavedArt());
    click(frmFreeDraw::BtnMode);
    click(frmFreeDraw::BtnMode);
    EXPECT_FALSE(window->hasUnsavedArt());
    // None of these steps showed a dialog.
    EXPECT_TRUE(ui->messages().empty());
}

// Each case starts from a new scripted UI and window, so no answer from one case reaches the next.
// Yes opens the save dialog: a path saves and lets the close go ahead, while a cancelled dialog
// keeps the window open. No closes without saving. Cancel keeps the window open.
TEST_F(FreeDrawWindowTest, BeforeClosingUnsavedArtIsSavedDroppedOrKept)
{
    struct Case {
        const char *name;
        MsgAnswer answer;
        std::optional<QString> saveAs; // the save dialog's answer, when asked
        bool closes;
        bool written;
    };
    const Case cases[] = {
        {"Yes saves", MsgAnswer::Yes, path("kept.txt"), true, true},
        {"Yes, save dialog cancelled", MsgAnswer::Yes, std::nullopt, false, false},
        {"No drops", MsgAnswer::No, {}, true, false},
        {"Cancel keeps", MsgAnswer::Cancel, {}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path("kept.txt"));
        // The old window is dropped before a new scripted UI is installed and a new window is
        // opened on it.
        window.reset();
        ui = platform::testing::ScriptedUi::installNew();
        openWindow();
        EXPECT_TRUE(window->SaveBeforeClose()); // nothing drawn: nothing asked
        EXPECT_TRUE(ui->calls().empty());

        QTest::mouseClick(table(), Qt::LeftButton, {}, cellCentre(1, 0));
        ui->answer(c.answer);
        // The save dialog appears only after a Yes, so only then is its answer queued. Queuing it
        // in the other cases would leave scriptUsedUp false.
        if (c.answer == MsgAnswer::Yes)
            ui->saveFile(c.saveAs);
        EXPECT_EQ(window->SaveBeforeClose(), c.closes);
        ASSERT_FALSE(ui->messages().empty());
        EXPECT_EQ(ui->messages().front().text, kCloseQuestion);
        EXPECT_EQ(ui->messages().front().buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(ui->messages().front().defaultAnswer, MsgAnswer::Yes);
        EXPECT_EQ(QFile::exists(path("kept.txt")), c.written);
        EXPECT_TRUE(ui->scriptUsedUp());
        // The art stays unsaved exactly when no file was written.
        EXPECT_EQ(window->hasUnsavedArt(), !c.written);
    }
}
