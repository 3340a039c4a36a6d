// Unsaved Word Art: what counts as unsaved, and the question before the
// program closes.

#include "WordArtWindowFixture.h"

#include <platform/Cp936.h>

#include <QFile>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace wordart::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;

// The exact text the close question must show; the \r\n line break is part of the comparison.
const char *const kCloseQuestion = "The Word Art in the Display Area has not been saved!\r\nSave it now?";

TEST_F(WordArtWindowTest, ArtIsUnsavedFromMakeUntilSavedOrCleared)
{
    EXPECT_FALSE(window->hasUnsavedArt());
    // True means the window may close. With no art made it returns true without asking, which the
    // message count at the end also proves.
    EXPECT_TRUE(window->SaveBeforeClose()); // nothing made: nothing asked
    pressMake();
    EXPECT_TRUE(window->hasUnsavedArt());
    ui->saveFile(pathInTestFolder(QStringLiteral("art.txt")));
    // The save answer queued above is used by the Save button; a completed save clears the unsaved
    // state.
    QTest::mouseClick(c().btnWZ[1], Qt::LeftButton);
    EXPECT_FALSE(window->hasUnsavedArt());

    pressMake();
    EXPECT_TRUE(window->hasUnsavedArt());
    // No to the Clear question keeps both the art and its unsaved state; only Yes clears them.
    ui->answer(MsgAnswer::No);
    QTest::mouseClick(c().btnWZ[2], Qt::LeftButton);
    EXPECT_TRUE(window->hasUnsavedArt());
    ui->answer(MsgAnswer::Yes);
    QTest::mouseClick(c().btnWZ[2], Qt::LeftButton);
    EXPECT_FALSE(window->hasUnsavedArt());
    EXPECT_TRUE(window->SaveBeforeClose());
    EXPECT_EQ(ui->messages().size(), 2u); // the two Clear questions only
}

TEST_F(WordArtWindowTest, BeforeClosingUnsavedArtIsSavedDroppedOrKept)
{
    // One row per answer to the close question. saveAs is queued only for Yes, where nullopt
    // stands for a cancelled save dialog; closes is SaveBeforeClose's expected result, and written
    // says whether kept.txt must exist afterwards.
    struct Case {
        const char *name;
        MsgAnswer answer;
        std::optional<QString> saveAs; // the save dialog's answer, when asked
        bool closes;
        bool written;
    };
    const QString kept = pathInTestFolder(QStringLiteral("kept.txt"));
    const Case cases[] = {
        {"Yes saves", MsgAnswer::Yes, kept, true, true},
        {"Yes, save dialog cancelled", MsgAnswer::Yes, std::nullopt, false, false},
        {"No drops", MsgAnswer::No, {}, true, false},
        {"Cancel keeps", MsgAnswer::Cancel, {}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removing kept.txt first makes each case's written check depend on that case alone, not
        // on the file an earlier Yes case saved.
        QFile::remove(kept);
        pressMake();
        const QString art = window->displayText();
        ui->answer(c.answer);
        if (c.answer == MsgAnswer::Yes)
            ui->saveFile(c.saveAs);
        // Counting messages before the call lets the next check prove that each case asks exactly
        // one question, whatever earlier cases logged.
        const std::size_t before = ui->messages().size();
        EXPECT_EQ(window->SaveBeforeClose(), c.closes);
        ASSERT_EQ(ui->messages().size(), before + 1);
        const auto asked = ui->messages().back();
        EXPECT_EQ(asked.text, kCloseQuestion);
        EXPECT_EQ(asked.title, "Glyphmoor - Information");
        EXPECT_EQ(asked.buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(asked.defaultAnswer, MsgAnswer::Yes);
        EXPECT_EQ(QFile::exists(kept), c.written);
        if (c.written) {
            EXPECT_EQ(readFile(kept), platform::cp936::encode(art));
        }
        EXPECT_EQ(window->displayText(), art); // closing never changes the art
        // Every answer queued for the case must be used, so a Yes case has to reach the save
        // dialog.
        EXPECT_TRUE(ui->scriptUsedUp());
    }
}

} // namespace
} // namespace wordart::testing
