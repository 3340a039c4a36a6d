// The layout every window uses: controls where they were drawn at the
// window's default size, following a larger window as each is told, never
// a window smaller than drawn, and a fixed dialog widened by a text longer
// than its control instead of cutting it.

#include "common/ui/CustomCssDialog.h"
#include "common/ui/GrowLayout.h"

#include "WindowTexts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The shared dialog with captions of the test's choosing.
class CaptionedDialog : public common::CustomCssDialog {
public:
    explicit CaptionedDialog(const QString &frameCaption)
        : CustomCssDialog(QStringLiteral("Size"), frameCaption, QStringLiteral("Size:"), nullptr)
    {
    }

protected:
    void confirmed() override {}
};

using common::Follow;
namespace follow = common::follow;

TEST(GrowLayout, KeepsTheDrawnPlacesAndFollowsALargerWindowAsEachControlIsTold)
{
    QWidget window;
    new common::GrowLayout(&window, QSize(200, 100));
    window.resize(200, 100);
    auto *list = common::Place(new QListWidget(&window), QRect(8, 8, 100, 60), follow::Fill);
    auto *caption = common::Place(new QLabel(QStringLiteral("Art"), &window), QRect(116, 8, 76, 16), follow::Right);
    auto *button = common::Place(new QPushButton(QStringLiteral("Go"), &window), QRect(116, 72, 76, 20), follow::Corner);
    auto *status = common::Place(new QLabel(&window), QRect(8, 72, 100, 20), follow::WiderDown);
    auto *frame = common::Place(new QGroupBox(QStringLiteral("Frame"), &window), QRect(116, 28, 76, 40),
                                Follow{0.5, 0.5, 0, 1});
    // Inside a frame the places count from its corner, not from inside its
    // title and border.
    auto *inside = common::Place(new QLabel(QStringLiteral("in"), frame), QRect(4, 4, 20, 12), follow::Down);
    window.show();
    QApplication::processEvents();

    const struct {
        QWidget *control;
        QRect drawn;
        QRect larger; // in a window 100 wider and 60 higher
    } cases[] = {
        {list, {8, 8, 100, 60}, {8, 8, 200, 120}},
        {caption, {116, 8, 76, 16}, {216, 8, 76, 16}},
        {button, {116, 72, 76, 20}, {216, 132, 76, 20}},
        {status, {8, 72, 100, 20}, {8, 132, 200, 20}},
        {frame, {116, 28, 76, 40}, {166, 28, 126, 100}},
        {inside, {4, 4, 20, 12}, {4, 64, 20, 12}},
    };
    EXPECT_EQ(window.minimumSize(), QSize(200, 100));
    for (const auto &c : cases)
        EXPECT_EQ(c.control->geometry(), c.drawn) << c.control->metaObject()->className();

    window.resize(300, 160);
    QApplication::processEvents();
    for (const auto &c : cases)
        EXPECT_EQ(c.control->geometry(), c.larger) << c.control->metaObject()->className();

    // Placed again, a control takes its new place (a frame that folds).
    common::Place(list, QRect(8, 8, 100, 30), follow::Wider);
    QApplication::processEvents();
    EXPECT_EQ(list->geometry(), QRect(8, 8, 200, 30));
    EXPECT_EQ(window.layout()->count(), 5);
}

TEST(GrowLayout, AFixedDialogGrowsForALongerCaptionAndCutsNothing)
{
    const QString longCaption =
        QStringLiteral("Please select a custom line height below, in the unit of your choice, then press OK");
    CaptionedDialog shortOne(QStringLiteral("Pick"));
    CaptionedDialog longOne(longCaption);
    EXPECT_EQ(shortOne.size(), QSize(300, 150));
    EXPECT_GT(longOne.width(), 300);
    EXPECT_EQ(longOne.height(), 150);
    longOne.show();
    QApplication::processEvents();
    QStringList cut;
    for (QWidget *w : testsupport::placedControls(longOne)) {
        cut << testsupport::cutTexts(w);
        if (w != &longOne) {
            EXPECT_LE(w->geometry().right(), longOne.width()) << testsupport::describeControl(w).toStdString();
        }
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    // The buttons keep to the right edge.
    EXPECT_EQ(longOne.width() - longOne.cancelButton()->geometry().right(),
              shortOne.width() - shortOne.cancelButton()->geometry().right());
}

} // namespace
