/*
 * Tests the custom CSS size and line-height dialogs on their own, through the CustomCssMemory that
 * keeps confirmed values, and through the conversion window's custom list entries. The dialogs are
 * modal, so each test queues its actions with whenDialogShows before the call that opens a dialog.
 * Those queued actions then run inside the dialog's own event loop and end it with OK, Cancel or
 * close. The number is set through the scroll bar, whose position runs opposite to the number.
 */
#include "ImgConvWindowFixture.h"

#include "common/ui/CustomCssMemory.h"
#include "common/ui/frmImgConvCustomLineHeight.h"
#include "common/ui/frmImgConvCustomSize.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <functional>

using namespace conversion;
using namespace conversion::testing;

namespace {

// The scroll bar's top is 100: position p means the number 100 - p.
void setNumber(common::CustomCssDialog &dialog, int number) { dialog.scrollBar()->setValue(100 - number); }

// Acts on the custom dialog once it is shown modally.
void whenDialogShows(std::function<void(common::CustomCssDialog &)> act)
{
    // A zero-delay single shot runs on the next pass of the event loop, which is the modal loop
    // started by the call that follows. It must therefore be queued before the call that shows the
    // dialog.
    QTimer::singleShot(0, [act] {
        // The active modal widget is the dialog just opened; the cast gives null for any other
        // kind of widget, and the assertion reports that.
        auto *dialog = qobject_cast<common::CustomCssDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no custom dialog shown";
        act(*dialog);
    });
}

} // namespace

TEST(CustomSizeDialog, NumberAndUnitMakeTheResult)
{
    common::frmImgConvCustomSize dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Custom CSS Font Size Selection"));
    EXPECT_TRUE(dialog.CancelFS);
    EXPECT_TRUE(dialog.percentOption()->isChecked());
    dialog.pixelsOption()->click();
    // Scroll value 88 gives the number 100 - 88 = 12, and with pixels chosen the result reads
    // 12px.
    setNumber(dialog, 12);
    EXPECT_EQ(dialog.FSNum, 12);
    EXPECT_EQ(dialog.FSize, QStringLiteral("12px"));
    EXPECT_EQ(dialog.resultBox()->text(), QStringLiteral("12px"));
    // Changing the unit keeps the number and replaces only the suffix.
    dialog.pointOption()->click();
    EXPECT_EQ(dialog.resultBox()->text(), QStringLiteral("12pt"));
    // The up arrow adds one.
    dialog.scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // The single-step subtraction lowers the scroll value from 88 to 87, so the number goes from
    // 12 to 13.
    EXPECT_EQ(dialog.FSize, QStringLiteral("13pt"));
    dialog.okButton()->click();
    // The cancel flag starts true, and OK is what clears it.
    EXPECT_FALSE(dialog.CancelFS);
}

TEST(CustomSizeDialog, CancelAndTheCloseBoxLeaveTheCancelPropertySet)
{
    common::frmImgConvCustomLineHeight cancelled;
    EXPECT_EQ(cancelled.windowTitle(), QStringLiteral("Custom Line Height Selection"));
    // preset sets the number and the unit together and checks the matching unit option.
    cancelled.preset(40, QStringLiteral("px"));
    EXPECT_TRUE(cancelled.pixelsOption()->isChecked());
    EXPECT_EQ(cancelled.resultBox()->text(), QStringLiteral("40px"));
    cancelled.cancelButton()->click();
    EXPECT_TRUE(cancelled.CancelFLH);

    common::frmImgConvCustomLineHeight closed;
    // Closing through the window's close box counts as cancelling, the same as the Cancel button.
    closed.show();
    closed.close();
    EXPECT_TRUE(closed.CancelFLH);
}

TEST(CustomSizeDialog, TheWindowRemembersOnlyWhatOkConfirmed)
{
    common::CustomCssMemory memory;
    whenDialogShows([](common::CustomCssDialog &d) {
        EXPECT_EQ(d.FSize, QStringLiteral("60%"));
        setNumber(d, 25);
        d.pixelsOption()->click();
        d.okButton()->click();
    });
    // askSize returns the confirmed result, and the number behind it stays in LastCustomSize.
    EXPECT_EQ(memory.askSize(nullptr), QStringLiteral("25px"));
    EXPECT_EQ(memory.LastCustomSize.FSNum, 25);

    // The next dialog opens on the last confirmed value and unit. Cancel returns that value
    // unchanged, not the 90 set just before cancelling.
    whenDialogShows([](common::CustomCssDialog &d) {
        EXPECT_EQ(d.FSize, QStringLiteral("25px"));
        EXPECT_TRUE(d.pixelsOption()->isChecked());
        setNumber(d, 90);
        d.cancelButton()->click();
    });
    EXPECT_EQ(memory.askSize(nullptr), QStringLiteral("25px"));

    // The line height starts from its own 1pt, untouched by the size confirmed above; closing the
    // dialog returns it.
    whenDialogShows([](common::CustomCssDialog &d) {
        EXPECT_EQ(d.FSize, QStringLiteral("1pt"));
        setNumber(d, 7);
        d.close();
    });
    EXPECT_EQ(memory.askLineHeight(nullptr), QStringLiteral("1pt"));
}

TEST_F(ImgConvWindowTest, CustomEntriesUseTheDialogsAndHtmlReopensTheLineHeightOne)
{
    // This is queued before the choice because choosing the custom entry opens the dialog at once.
    // The number 45 with the default percent unit gives 45%.
    whenDialogShows([](common::CustomCssDialog &d) {
        setNumber(d, 45);
        d.okButton()->click();
    });
    choose(c().cFSize, QStringLiteral("CSS - Custom..."));
    EXPECT_EQ(window->state().FontSize, QStringLiteral("45%"));
    EXPECT_TRUE(window->state().CssSize);
    EXPECT_EQ(c().cFSize->toolTip(), QStringLiteral("Font-Size:[CSS - Custom...(45%)]"));

    // Back to an ordinary size so that HTML does not ask for the size again.
    choose(c().cFSize, QStringLiteral("-1"));
    // Pressing OK without changes confirms the line-height dialog's starting value of 1pt.
    whenDialogShows([](common::CustomCssDialog &d) { d.okButton()->click(); });
    choose(c().cFLineHeight, QStringLiteral("CSS - Custom..."));
    EXPECT_EQ(window->state().LineHeight, QStringLiteral("1pt"));
    EXPECT_EQ(c().cFLineHeight->toolTip(), QStringLiteral("Font Line Height:[CSS - Custom...(1pt)]"));

    // RTF sets the line height to 0. Returning to HTML with the custom entry still selected opens
    // the line-height dialog again, so its handler is queued before that switch.
    chooseStyle(QStringLiteral("RTF"));
    EXPECT_EQ(window->state().LineHeight, QStringLiteral("0"));
    whenDialogShows([](common::CustomCssDialog &d) {
        setNumber(d, 3);
        d.pixelsOption()->click();
        d.okButton()->click();
    });
    chooseStyle(QStringLiteral("HTML"));
    EXPECT_EQ(window->state().LineHeight, QStringLiteral("3px"));
}
