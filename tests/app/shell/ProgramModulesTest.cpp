// The program as app/main.cpp puts it together: every module window it
// registers, started for real. Modules that join later are covered without
// changing this test.

#include "ShellFixture.h"

#include "common/ModuleKind.h"
#include "common/SharedSettings.h"
#include "common/ui/ModuleRegistry.h"
#include "shell/frmMain.h"
#include "shell/modMain.h"

#include <platform/testing/TestEnvironment.h>

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <cstdlib>
#include <set>
#include <vector>

// app/main.cpp
void RegisterModuleWindows();
// Called directly by the command-line picture test with the path of a file that the test writes
// first.
void OpenCommandLinePicture(const QString &picture);

namespace shell::testing {
namespace {

// What a keyboard user works with: buttons, boxes, lists, sliders and
// anything else that takes the focus from Tab; not the parts inside a
// compound control (a combo box's text, a text view's scroll bars).
bool isControl(const QWidget *w)
{
    // Checks every ancestor first: a widget anywhere inside a combo box, spin box or scroll area
    // is part of that compound control, so it does not count on its own, even if it takes the
    // focus.
    for (const QWidget *up = w->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QComboBox *>(up) || qobject_cast<const QAbstractSpinBox *>(up) ||
            qobject_cast<const QAbstractScrollArea *>(up))
            return false;
    // Otherwise the usual interactive types count, and so does any other widget whose focus policy
    // includes Tab focus (TabFocus, StrongFocus or WheelFocus).
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractScrollArea *>(w) ||
           qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           (w->focusPolicy() & Qt::TabFocus);
}

// Tab stops at the checked button of an exclusive group; the arrow keys
// move within the group.
bool reachedOrInGroupOfReached(QWidget *w, const std::set<QWidget *> &reached)
{
    // A widget that the walk landed on counts directly.
    if (reached.count(w))
        return true;
    const auto *button = qobject_cast<const QAbstractButton *>(w);
    // Only auto-exclusive buttons can be covered by a sibling; any other widget that was not
    // reached fails.
    if (!button || !button->autoExclusive())
        return false;
    // Buttons share a group when both are auto-exclusive and have the same parent; for example,
    // three option buttons on one panel all pass when the walk reached only the checked one.
    for (QWidget *other : reached) {
        const auto *sibling = qobject_cast<const QAbstractButton *>(other);
        if (sibling && sibling->autoExclusive() && sibling->parentWidget() == w->parentWidget())
            return true;
    }
    return false;
}

// Builds the failure text from the class name, the object name and, for buttons, the quoted
// caption; a null widget reads as nothing, so a missing focus widget can still be reported.
std::string describe(const QWidget *w)
{
    if (!w)
        return "nothing";
    QString text = QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        text += QStringLiteral(" \"%1\"").arg(button->text());
    return text.toStdString();
}

class ProgramModules : public ShellTest {
protected:
    // Pairs a left-bar position with the window found for it: index is what leftButton needs, and
    // window is what the checks inspect.
    struct Module {
        int index;
        QWidget *window;
    };
    // The module windows of the left bar that the program has.
    std::vector<Module> modules()
    {
        std::vector<Module> out;
        // Left-bar slots with no module kind, or whose kind has no window in the running program,
        // are skipped, so the list holds only modules that can be clicked.
        for (int index = 0; index < common::kLeftBarButtons; ++index)
            if (const auto kind = common::ModuleAtLeftBarIndex(index))
                if (QWidget *window = main().moduleWindow(*kind))
                    out.push_back({index, window});
        return out;
    }
    void startActive()
    {
        RegisterModuleWindows();
        start();
        // The keyboard tests need the main window active, because key clicks and focus changes
        // only act in the active window; the wait keeps the Tab walks from running too early.
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    }
    // Presses Tab (Shift+Tab when backwards) from the module's left-bar
    // button until the focus comes back to it; the widgets that had the
    // focus on the way, in order. A control that keeps the focus fails.
    std::vector<QWidget *> walk(const Module &module, bool backwards)
    {
        // The walk starts and ends at the module's left-bar button, so one round covers the bar as
        // well as the module between the two visits.
        QWidget *start = leftButton(module.index);
        start->setFocus(Qt::TabFocusReason);
        std::vector<QWidget *> seen;
        // The 500 presses bound the loop, so a Tab chain that never comes back ends in a failure
        // instead of hanging the test.
        for (int step = 0; step < 500; ++step) {
            QWidget *at = QApplication::focusWidget();
            if (backwards)
                QTest::keyClick(at, Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::keyClick(at, Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            // If a press leaves the focus where it was, that widget swallowed the Tab.
            if (now == at) {
                ADD_FAILURE() << "the keyboard is trapped in " << describe(at);
                return seen;
            }
            // Coming back to the start ends the cycle; the start itself is not recorded.
            if (now == start)
                return seen;
            seen.push_back(now);
        }
        ADD_FAILURE() << "Tab never came back to the left bar";
        return seen;
    }

    frmMain &main() { return *shell::MainWindow(); }
    QPushButton *leftButton(int index)
    {
        // Left-bar buttons are found by object name, leftBtn followed by the index (for example
        // leftBtn3 for index 3); a missing one gives null.
        return main().findChild<QPushButton *>(QStringLiteral("leftBtn%1").arg(index));
    }
    // The module window in front of the client area.
    QWidget *front()
    {
        const QObjectList children = main().clientArea()->children();
        // Qt keeps children in stacking order, lowest first, so scanning from the end finds the
        // topmost visible widget of the client area.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (auto *w = qobject_cast<QWidget *>(*it); w && w->isVisible())
                return w;
        return nullptr;
    }
};

TEST_F(ProgramModules, OpensOnMyArtLibraryAndEveryLeftBarButtonShowsItsOwnWindow)
{
    RegisterModuleWindows();
    start();

    // The start page.
    ASSERT_TRUE(common::ModuleRegistry::find(common::ModuleKind::ArtLibrary));
    // The program opens on left-bar slot 0, with its button checked and the art library window on
    // top.
    EXPECT_EQ(common::Shared().gCurrentModule, 0);
    EXPECT_TRUE(leftButton(0)->isChecked());
    EXPECT_EQ(front(), main().moduleWindow(common::ModuleKind::ArtLibrary));

    std::set<QWidget *> seen;
    // Each slot in turn is clicked and must bring its own window to the top at the client area's
    // origin, check its button and record its index as the current module.
    for (int index = 0; index < common::kLeftBarButtons; ++index) {
        const std::optional<common::ModuleKind> kind = common::ModuleAtLeftBarIndex(index);
        if (!kind || !common::ModuleRegistry::find(*kind))
            continue; // a hidden button, or a module not in the program yet
        SCOPED_TRACE(kindName(*kind).toStdString());
        ASSERT_TRUE(leftButton(index)->isVisible());
        leftButton(index)->click();
        QWidget *window = main().moduleWindow(*kind);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(front(), window);
        EXPECT_EQ(window->parentWidget(), main().clientArea());
        EXPECT_EQ(window->pos(), QPoint(0, 0));
        EXPECT_TRUE(leftButton(index)->isChecked());
        EXPECT_EQ(common::Shared().gCurrentModule, index);
        // insert returns false for a window that is already in the set, so two buttons that show
        // one window fail here.
        EXPECT_TRUE(seen.insert(window).second) << "a window shown by two buttons";
    }
    // At least one module must have been checked, so an empty registry cannot pass.
    EXPECT_GE(seen.size(), 1u);
}

TEST_F(ProgramModules, APictureOnTheCommandLineOpensInTheImageConversionWindow)
{
    RegisterModuleWindows();
    start();
    const QString picture = programFolder_ + QStringLiteral("/given.png");
    // A real 7 by 5 picture is written into the program folder, so opening it reads an actual
    // file.
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture));

    // Opening the picture must switch to image conversion, bring its window to the front and check
    // its left-bar button.
    OpenCommandLinePicture(picture);
    QWidget *conversion = main().moduleWindow(common::ModuleKind::ImageConversion);
    ASSERT_NE(conversion, nullptr);
    EXPECT_EQ(front(), conversion);
    EXPECT_TRUE(leftButton(common::LeftBarIndex(common::ModuleKind::ImageConversion))->isChecked());
    auto *input = conversion->findChildren<QLineEdit *>().value(0);
    bool shown = false;
    // Any text box of the window may show the path; the first box's text goes into the failure
    // message only as a hint.
    for (QLineEdit *box : conversion->findChildren<QLineEdit *>())
        shown = shown || box->text() == picture;
    EXPECT_TRUE(shown) << (input ? input->text().toStdString() : "no text box");
}

TEST_F(ProgramModules, EachModuleShownAfterAnyOtherIsTheOnlyOneVisibleOrReachedByTab)
{
    ASSERT_NO_FATAL_FAILURE(startActive());
    const std::vector<Module> all = modules();
    // At least two modules are needed for a pair to exist.
    ASSERT_GE(all.size(), 2u);
    // Every ordered pair is tried, so each module is shown after each other one; with n modules
    // that makes n*(n-1) cases, for example 20 for 5 modules.
    for (const Module &before : all) {
        for (const Module &shown : all) {
            if (shown.window == before.window)
                continue;
            SCOPED_TRACE(describe(before.window) + " then " + describe(shown.window));
            leftButton(before.index)->click();
            leftButton(shown.index)->click();
            for (const Module &other : all) {
                if (other.window == shown.window)
                    continue;
                // The window shown before must be hidden, and none of its children may report
                // itself visible.
                EXPECT_TRUE(other.window->isHidden()) << describe(other.window);
                for (QWidget *w : other.window->findChildren<QWidget *>())
                    EXPECT_FALSE(w->isVisible()) << describe(w);
            }
            // Every widget that Tab reaches inside the client area must belong to the shown
            // window; widgets outside it, such as the left-bar buttons, are allowed.
            for (QWidget *reached : walk(shown, false))
                EXPECT_TRUE(!main().clientArea()->isAncestorOf(reached) || shown.window->isAncestorOf(reached))
                    << describe(reached);
        }
    }
}

TEST_F(ProgramModules, TheKeyboardAloneReachesEveryControlOfEveryModuleAndLeavesIt)
{
    ASSERT_NO_FATAL_FAILURE(startActive());
    // Clicks the module's button, then walks with Tab and with Shift+Tab separately; in each
    // direction every visible, enabled control of the window must be reached, either directly or
    // through its exclusive group.
    const auto walkBothWays = [this](const Module &module) {
        leftButton(module.index)->click();
        for (const bool backwards : {false, true}) {
            SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
            const std::vector<QWidget *> seen = walk(module, backwards);
            const std::set<QWidget *> reached(seen.begin(), seen.end());
            for (QWidget *w : module.window->findChildren<QWidget *>()) {
                if (w->isVisible() && w->isEnabled() && isControl(w)) {
                    EXPECT_TRUE(reachedOrInGroupOfReached(w, reached)) << describe(w) << " is out of reach";
                }
            }
        }
    };
    for (const Module &module : modules()) {
        SCOPED_TRACE(describe(module.window));
        walkBothWays(module);
        // For a person to look at: each module in the main window.
        const char *folder = std::getenv("GLYPHMOOR_GRAB_DIR");
        main().grab().save((folder ? QString::fromLocal8Bit(folder) : platform::testing::testRoot()) +
                           QStringLiteral("/module-%1.png").arg(module.index));
    }

    // The text views that take typing: the library's view without Read
    // Only, Free Draw's text view.
    const struct {
        common::ModuleKind kind;
        const char *button;
    } editable[] = {{common::ModuleKind::ArtLibrary, "Read Only"}, {common::ModuleKind::FreeDraw, "Text Mode"}};
    for (const auto &e : editable) {
        SCOPED_TRACE(e.button);
        QWidget *window = main().moduleWindow(e.kind);
        ASSERT_NE(window, nullptr);
        const Module module{common::LeftBarIndex(e.kind), window};
        leftButton(module.index)->click();
        QAbstractButton *button = nullptr;
        // The last button with a matching caption wins; if none matches, the case fails.
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
            if (b->text() == QLatin1String(e.button))
                button = b;
        ASSERT_NE(button, nullptr);
        button->click();
        walkBothWays(module);
    }
}

TEST_F(ProgramModules, EnterPressesTheFocusedButtonOfEveryModule)
{
    using platform::testing::UiCallKind;
    ASSERT_NO_FATAL_FAILURE(startActive());
    // A button per module whose press asks something, so that the press
    // shows.
    const struct {
        common::ModuleKind kind;
        const char *button;
        UiCallKind asks;
    } cases[] = {
        {common::ModuleKind::ArtLibrary, "Font Size", UiCallKind::InputBox},
        {common::ModuleKind::WordArt, "Clear", UiCallKind::MessageBox},
        {common::ModuleKind::FreeDraw, "Clear", UiCallKind::MessageBox},
        {common::ModuleKind::AsciiAnimation, "Open Style...", UiCallKind::OpenFile},
        {common::ModuleKind::AddInManager, "Clear", UiCallKind::MessageBox},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(kindName(c.kind).toStdString());
        QWidget *window = main().moduleWindow(c.kind);
        // Modules that are not in the program are skipped rather than failed.
        if (!window)
            continue; // not in the program yet
        leftButton(common::LeftBarIndex(c.kind))->click();
        QPushButton *button = nullptr;
        for (QPushButton *b : window->findChildren<QPushButton *>())
            if (b->text() == QLatin1String(c.button))
                button = b;
        ASSERT_NE(button, nullptr);
        // The button gets the focus directly, and the focus must stay on it, so that Return goes
        // to that button.
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        // The expected dialog gets its answer queued before the press: No for a message box, and
        // an empty result for an input box or a file choice.
        if (c.asks == UiCallKind::MessageBox)
            ui_->answer(platform::MsgAnswer::No);
        else if (c.asks == UiCallKind::InputBox)
            ui_->input(std::nullopt);
        else
            ui_->openFile(std::nullopt);
        // Counting the calls before and after shows that the Return press made exactly one dialog
        // call, and the kind of the last call shows which dialog it was.
        const std::size_t before = ui_->calls().size();
        QTest::keyClick(button, Qt::Key_Return);
        ASSERT_EQ(ui_->calls().size(), before + 1);
        EXPECT_EQ(ui_->calls().back().kind, c.asks);
    }
}

TEST_F(ProgramModules, CheckBoxesAndOptionButtonsSitOnThePanelColour)
{
    ASSERT_NO_FATAL_FAILURE(startActive());
    for (const Module &module : modules()) {
        SCOPED_TRACE(describe(module.window));
        leftButton(module.index)->click();
        // The whole main window is grabbed once per module, and pixels are then read at points
        // mapped into main-window coordinates.
        const QImage shown = main().grab().toImage();
        for (QAbstractButton *option : module.window->findChildren<QAbstractButton *>()) {
            if (!option->isVisible() || !(qobject_cast<QCheckBox *>(option) || qobject_cast<QRadioButton *>(option)))
                continue;
            // The top row of the control is its background, above the box
            // and the caption; beside it, where nothing else lies, is the
            // panel it sits on.
            QWidget *panel = option->parentWidget();
            const QRect place = option->geometry();
            // The sample point is two pixels to the right of the control on its top row; if that
            // point lies outside the parent or on another child, the left side is tried, and if
            // both are taken the control is skipped.
            QPoint beside(place.right() + 2, place.top());
            if (!panel->rect().contains(beside) || panel->childAt(beside))
                beside = QPoint(place.left() - 2, place.top());
            if (!panel->rect().contains(beside) || panel->childAt(beside))
                continue;
            // The control's own top-right pixel is compared by colour name, #rrggbb, so alpha does
            // not take part in the comparison.
            const QColor own = shown.pixelColor(option->mapTo(&main(), QPoint(option->width() - 1, 0)));
            EXPECT_EQ(own.name(), shown.pixelColor(panel->mapTo(&main(), beside)).name()) << describe(option);
        }
    }
}

} // namespace
} // namespace shell::testing
