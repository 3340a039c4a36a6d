// Closing the program while Word Art or Free Draw holds unsaved art: each
// asks, and Cancel keeps the program open with the art.

#include "ShellFixture.h"

#include "freedraw/ui/frmFreeDraw.h"
#include "shell/frmMain.h"
#include "shell/modMain.h"
#include "wordart/ui/frmWordArt.h"
#include "wordart/ui/WordArtControls.h"

#include <platform/SurfaceView.h>

#include <QPushButton>
#include <QTest>
#include <QToolButton>

// app/main.cpp
void RegisterModuleWindows();

namespace shell::testing {
namespace {

using platform::MsgAnswer;

// The tests compare the recorded message texts with these constants word for word, including the
// \r\n line break.
const QString kWordArtQuestion = "The Word Art in the Display Area has not been saved!\r\nSave it now?";
const QString kFreeDrawQuestion = "The drawing in Free Draw has not been saved!\r\nSave it now?";

class UnsavedWork : public ShellTest {
protected:
    frmMain &main() { return *shell::MainWindow(); }
    wordart::frmWordArt &wordArt() { return *main().findChild<wordart::frmWordArt *>(); }
    freedraw::frmFreeDraw &freeDraw() { return *main().findChild<freedraw::frmFreeDraw *>(); }

    // Makes both modules hold unsaved art. ShowChildWindow(1) brings Word Art to the front, and a
    // click on its first btnWZ button adds art. ShowChildWindow(2) brings Free Draw to the front,
    // and a click near the top-left of its canvas draws in it.
    void startWithUnsavedArt()
    {
        RegisterModuleWindows();
        start();
        main().ShowChildWindow(1);
        QTest::mouseClick(wordArt().controls().btnWZ[0], Qt::LeftButton);
        main().ShowChildWindow(2);
        auto *table = freeDraw().findChild<platform::SurfaceView *>(QStringLiteral("thTable"));
        QTest::mouseClick(table, Qt::LeftButton, {}, QPoint(4, 8));
        ASSERT_TRUE(wordArt().hasUnsavedArt());
        ASSERT_TRUE(freeDraw().hasUnsavedArt());
    }
    QStringList questions() const
    {
        QStringList asked;
        for (const auto &call : ui_->messages())
            asked << call.text;
        return asked;
    }
};

TEST_F(UnsavedWork, CancelAtAnyQuestionKeepsTheProgramOpen)
{
    startWithUnsavedArt();
    // Exit button: Word Art asks first and is cancelled.
    ui_->answer(MsgAnswer::Cancel);
    main().findChild<QToolButton *>(QStringLiteral("btnExit"))->click();
    EXPECT_EQ(questions(), QStringList({kWordArtQuestion}));
    EXPECT_EQ(endCalls_, 0);
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(log_.isEmpty());

    // The window's own close: Word Art's art dropped, Free Draw cancelled.
    ui_->answer(MsgAnswer::No).answer(MsgAnswer::Cancel);
    // Word Art asks again because its art was still unsaved after the cancel. close returns false
    // because Free Draw's Cancel refused the close.
    EXPECT_FALSE(main().close());
    EXPECT_EQ(questions(), QStringList({kWordArtQuestion, kWordArtQuestion, kFreeDrawQuestion}));
    EXPECT_EQ(endCalls_, 0);
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(freeDraw().hasUnsavedArt());
    // Every scripted answer was used, so no expected question was skipped.
    EXPECT_TRUE(ui_->scriptUsedUp());
}

TEST_F(UnsavedWork, NoToEveryQuestionEndsTheProgram)
{
    startWithUnsavedArt();
    ui_->answer(MsgAnswer::No).answer(MsgAnswer::No);
    // Both questions are answered No, so the close goes through and the end handler runs once.
    EXPECT_TRUE(main().close());
    EXPECT_EQ(questions(), QStringList({kWordArtQuestion, kFreeDrawQuestion}));
    EXPECT_EQ(endCalls_, 1);
    EXPECT_TRUE(ui_->scriptUsedUp());
}

} // namespace
} // namespace shell::testing
