/*
 * Tests the Free Draw window as a user meets it. It covers control placement and the start state,
 * painting by press and drag, the keys and pickers that set the pencil's character, focus order,
 * the size fields with Create and the scroll bars, Clear, the mode switch, and how characters the
 * display font lacks are drawn in a fallback font or refused. Each test drives the fixture's
 * offscreen window with QTest events and reads results from the cell table, labels, dialogs and
 * drawing surface.
 */
#include "FixtureFonts.h"
#include "FreeDrawWindowFixture.h"

#include <platform/testing/TestEnvironment.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include "Screenshots.h"

#include <vector>

using namespace freedraw;
using namespace freedraw::testing;
using platform::MsgAnswer;

// Each control is checked at its geometry, which is relative to its parent widget. Where a text is
// given, it is compared against the title, button text or label text, depending on the control's
// type.
TEST_F(FreeDrawWindowTest, ControlsAtTheirPlacesAndTheStartState)
{
    EXPECT_EQ(window->windowTitle(), "Free Draw");
    EXPECT_EQ(window->size(), QSize(549, 381));
    const struct {
        const char *name;
        QRect place;
        const char *text;
    } controls[] = {
        {"thFrame1", {8, 8, 65, 49}, "Tool Box"},     {"thFrame2", {8, 64, 65, 49}, "Position"},
        {"thFrame0", {8, 304, 65, 65}, "Char Set"},   {"thFrame3", {80, 304, 297, 65}, "Current canvas size:60x20"},
        {"thOptTool0", {8, 16, 25, 25}, nullptr},     {"thOptTool1", {32, 16, 25, 25}, nullptr},
        {"thlblCurR", {9, 16, 52, 13}, "Row: No"},    {"thlblCurC", {16, 32, 45, 13}, "Col: No"},
        {"pBoxCharSet", {8, 16, 49, 41}, nullptr},    {"thBJChar", {0, 8, 49, 24}, nullptr},
        {"comTHw", {48, 16, 49, 21}, nullptr},        {"comTHh", {144, 16, 49, 21}, nullptr},
        {"chkTHAutoSize", {8, 41, 185, 17}, nullptr}, {"btnTH3", {200, 16, 89, 41}, "Create"},
        {"pBoxTable", {80, 8, 457, 265}, nullptr},    {"thContainer", {0, 0, 441, 249}, nullptr},
        {"thVS", {440, 0, 17, 249}, nullptr},         {"thHS", {0, 248, 441, 17}, nullptr},
        {"thTextBox", {0, 0, 457, 265}, nullptr},     {"btnTH1", {80, 277, 81, 22}, "Import..."},
        {"btnTH2", {168, 277, 81, 22}, "Save"},       {"btnTH0", {280, 277, 81, 22}, "Clear"},
        {"btnTH5", {448, 277, 89, 22}, "Spacefold"},  {"btnTH4", {384, 308, 153, 57}, "Text Mode"},
    };
    for (const auto &c : controls) {
        QWidget *widget = child<QWidget>(c.name);
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->geometry(), c.place) << c.name;
        if (!c.text)
            continue;
        QString text;
        // Group boxes keep their caption in title rather than text, so the text is read according
        // to the widget's type.
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            text = box->title();
        else if (auto *push = qobject_cast<QPushButton *>(widget))
            text = push->text();
        else if (auto *lbl = qobject_cast<QLabel *>(widget))
            text = lbl->text();
        EXPECT_EQ(text, c.text) << c.name;
    }
    EXPECT_EQ(child<QToolButton>("thOptTool0")->toolTip(), "Pencil");
    EXPECT_EQ(child<QToolButton>("thOptTool1")->toolTip(), "Eraser");
    EXPECT_TRUE(child<QToolButton>("thOptTool0")->isChecked());
    EXPECT_EQ(child<QLineEdit>("thBJChar")->text(), "#");
    EXPECT_FALSE(child<QComboBox>("thQJChar")->isVisible());
    EXPECT_FALSE(child<QRadioButton>("thOptChar0")->isVisible());
    EXPECT_FALSE(child<QRadioButton>("thOptChar1")->isVisible());
    EXPECT_TRUE(child<QRadioButton>("thOptChar0")->isChecked());
    EXPECT_FALSE(window->textBox()->isVisible());
    EXPECT_TRUE(window->canvasMode());

    auto *fullWidth = child<QComboBox>("thQJChar");
    // The full-width picker offers 60 characters, starting with U+3000, which the later tests use
    // as the full-width blank, and it starts on '⊙'.
    ASSERT_EQ(fullWidth->count(), 60);
    EXPECT_EQ(fullWidth->itemText(0), QString(QChar(0x3000)));
    EXPECT_EQ(fullWidth->currentText(), QString::fromUtf8("⊙"));
    EXPECT_EQ(fullWidth->itemText(59), QString::fromUtf8("Ж"));

    // Both size fields list 1 to 120, the same limits the canvas clamps to.
    for (const char *name : {"comTHw", "comTHh"}) {
        auto *field = child<QComboBox>(name);
        ASSERT_EQ(field->count(), 120);
        EXPECT_EQ(field->itemText(0), "1");
        EXPECT_EQ(field->itemText(119), "120");
    }
    EXPECT_EQ(child<QComboBox>("comTHw")->currentText(), "60");
    EXPECT_EQ(child<QComboBox>("comTHh")->currentText(), "20");
    // A 60 by 20 canvas at 9 by 16 pixels per cell is 540 by 320, and the surface is one pixel
    // larger each way.
    EXPECT_EQ(window->surface().width(), 541);
    EXPECT_EQ(window->surface().height(), 321);
    EXPECT_EQ(canvasText(), thGetStr(QString(QString(60, u' ') + QStringLiteral("\r\n")).repeated(20)));
}

// Pressing at column 2 and moving to 3, 4 and 5 paints '#' on columns 2 to 5 of row 1. Leaving the
// canvas paints nothing and shows 'No'. The move to column 59 and the release there paint that
// cell alone, with nothing painted across the gap. Moves after the release paint nothing.
TEST_F(FreeDrawWindowTest, PressAndDragPaintUntilReleased)
{
    QTest::mouseMove(table(), cellCentre(2, 1));
    EXPECT_EQ(label("thlblCurC"), "Col: 3");
    EXPECT_EQ(label("thlblCurR"), "Row: 2");
    QTest::mousePress(table(), Qt::LeftButton, {}, cellCentre(2, 1));
    for (int col = 3; col <= 5; ++col)
        QTest::mouseMove(table(), cellCentre(col, 1));
    // Out past the right edge: the labels say so and nothing is painted.
    QTest::mouseMove(table(), QPoint(9 * 60 + 3, 20));
    EXPECT_EQ(label("thlblCurC"), "Col: No");
    EXPECT_EQ(label("thlblCurR"), "Row: No");
    QTest::mouseMove(table(), cellCentre(59, 1));
    QTest::mouseRelease(table(), Qt::LeftButton, {}, cellCentre(59, 1));
    QTest::mouseMove(table(), cellCentre(7, 3));

    EXPECT_EQ(canvasText().split(QStringLiteral("\r\n"))[1], QStringLiteral("  ####") + QString(53, u' ') + u'#');
    EXPECT_EQ(cell(7, 3), " ");

    // Over the background panel there is no cell; over a frame the size
    // limits show.
    QTest::mouseMove(table(), cellCentre(1, 1));
    // Over the background panel the labels fall back to 'No'.
    QTest::mouseMove(child<QWidget>("panBox"), QPoint(540, 300));
    EXPECT_EQ(label("thlblCurC"), "Col: No");
    EXPECT_EQ(label("thlblCurR"), "Row: No");
    QEvent enter(QEvent::Enter);
    // An Enter event on a frame sets the tooltip that gives the size limits on the size frame.
    QApplication::sendEvent(child<QWidget>("thFrame1"), &enter);
    EXPECT_EQ(child<QWidget>("thFrame3")->toolTip(), "Canvas size:(1x1)-(120x120)");

    // Other buttons paint nothing.
    QTest::mousePress(table(), Qt::RightButton, {}, cellCentre(0, 0));
    QTest::mouseRelease(table(), Qt::RightButton, {}, cellCentre(0, 0));
    EXPECT_EQ(cell(0, 0), " ");
    EXPECT_FALSE(canvasText().startsWith(u'#'));
}

// A letter or digit key on the focused canvas becomes the pencil's character, while Return and
// Escape leave it as it is. The next click then paints that character.
TEST_F(FreeDrawWindowTest, KeysOnTheCanvasChangeThePencilsCharacter)
{
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_A);
    EXPECT_EQ(child<QLineEdit>("thBJChar")->text(), "a");
    QTest::keyClick(table(), Qt::Key_Return);
    QTest::keyClick(table(), Qt::Key_Escape);
    EXPECT_EQ(child<QLineEdit>("thBJChar")->text(), "a");
    QTest::keyClick(table(), Qt::Key_5);
    EXPECT_EQ(child<QLineEdit>("thBJChar")->text(), "5");
    QTest::mouseClick(table(), Qt::LeftButton, {}, cellCentre(0, 0));
    EXPECT_EQ(cell(0, 0), "5");

    // A full-width character typed into the picker becomes a blank.
    child<QLineEdit>("thBJChar")->setText(QString::fromUtf8("中"));
    EXPECT_EQ(child<QLineEdit>("thBJChar")->text(), " ");
    EXPECT_EQ(window->curChar(), U' ');
}

// Tab and Shift+Tab both move focus off the canvas to some widget other than the picker. A letter
// typed there does not change the pencil's '#'.
TEST_F(FreeDrawWindowTest, TabAndShiftTabLeaveTheCanvasAndTheNextLetterLeavesThePencilAlone)
{
    window->activateWindow();
    // Focus moves and key clicks depend on the window being active, so the test waits for that
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
        table()->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(table()->hasFocus());
        if (backwards)
            QTest::keyClick(table(), Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(table(), Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, table());
        EXPECT_NE(next, child<QLineEdit>("thBJChar"));
        QTest::keyClick(next, Qt::Key_B);
        EXPECT_EQ(child<QLineEdit>("thBJChar")->text(), "#");
        EXPECT_EQ(window->curChar(), U'#');
    }
}

// Right and Left on the focused tool button move the check between pencil and eraser, and pencilOn
// follows the check.
TEST_F(FreeDrawWindowTest, TheArrowKeysChooseBetweenPencilAndEraser)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto *pencil = child<QToolButton>("thOptTool0");
    pencil->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pencil, Qt::Key_Right);
    EXPECT_TRUE(child<QToolButton>("thOptTool1")->isChecked());
    EXPECT_FALSE(window->pencilOn());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_TRUE(pencil->isChecked());
    EXPECT_TRUE(window->pencilOn());
}

// Each button is grabbed unfocused first. When Tab then reaches it from the horizontal scroll bar,
// its image must differ, which shows a focus mark is drawn.
TEST_F(FreeDrawWindowTest, ButtonsReachedByTabLookFocused)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const int order[] = {frmFreeDraw::BtnImport, frmFreeDraw::BtnSave, frmFreeDraw::BtnClear, frmFreeDraw::BtnSpacefold,
                         frmFreeDraw::BtnMode};
    std::vector<QImage> unfocused;
    for (const int index : order)
        unfocused.push_back(button(index)->grab().toImage());
    // The canvas's horizontal scroll bar comes just before the buttons.
    child<QScrollBar>("thHS")->setFocus(Qt::MouseFocusReason);
    for (std::size_t i = 0; i < std::size(order); ++i) {
        SCOPED_TRACE(button(order[i])->text().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), button(order[i]));
        EXPECT_NE(button(order[i])->grab().toImage(), unfocused[i]);
    }
}

TEST_F(FreeDrawWindowTest, CreateRefreshesTheRowAndColLabels)
{
    // The pointer rests on the canvas while Create is pressed from the
    // keyboard: the labels name the cell under it, or none when the new
    // canvas does not reach that far.
    const struct {
        QPoint cell;
        const char *col;
        const char *row;
    } cases[] = {{{40, 12}, "Col: No", "Row: No"}, {{2, 1}, "Col: 3", "Row: 2"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.col);
        click(frmFreeDraw::BtnCreate); // back to 60 x 20
        QTest::mouseMove(table(), cellCentre(c.cell.x(), c.cell.y()));
        ASSERT_EQ(label("thlblCurC"), QStringLiteral("Col: %1").arg(c.cell.x() + 1));
        setField("comTHw", "10");
        setField("comTHh", "5");
        // Space on the focused button presses it without moving the pointer, so the labels must be
        // refreshed by Create itself.
        QTest::keyClick(button(frmFreeDraw::BtnCreate), Qt::Key_Space);
        EXPECT_EQ(window->canvas().THCols(), 10);
        EXPECT_EQ(label("thlblCurC"), c.col);
        EXPECT_EQ(label("thlblCurR"), c.row);
        setField("comTHw", "60");
        setField("comTHh", "20");
    }
}

// The hidden radio buttons switch between the half-width and full-width pickers, enabling only the
// active one. A full-width paint at column 3 leaves column 4 holding its empty second half.
TEST_F(FreeDrawWindowTest, HiddenPickerOptionsChooseWhatThePencilTakes)
{
    auto *fullWidth = child<QComboBox>("thQJChar");
    child<QRadioButton>("thOptChar1")->click();
    EXPECT_TRUE(fullWidth->isEnabled());
    EXPECT_FALSE(child<QLineEdit>("thBJChar")->isEnabled());
    EXPECT_EQ(window->curChar(), U'⊙');
    QTest::mouseClick(table(), Qt::LeftButton, {}, cellCentre(3, 0));
    EXPECT_EQ(cell(3, 0), QString::fromUtf8("⊙"));
    EXPECT_EQ(cell(4, 0), "");

    // Typed text keeps its first full-width character; anything else is
    // the full-width blank.
    fullWidth->setEditText(QString::fromUtf8("★x"));
    // '★x' is cut to its first full-width character.
    EXPECT_EQ(fullWidth->currentText(), QString::fromUtf8("★"));
    EXPECT_EQ(window->curChar(), U'★');
    fullWidth->setEditText(QStringLiteral("a"));
    // Text with no full-width character gives U+3000.
    EXPECT_EQ(window->curChar(), U'\u3000');
    // Keys change nothing while the full-width picker is active.
    QTest::keyClick(table(), Qt::Key_B);
    EXPECT_EQ(child<QLineEdit>("thBJChar")->text(), "#");

    // Going back to the half-width picker restores its '#' and disables the full-width one.
    child<QRadioButton>("thOptChar0")->click();
    EXPECT_EQ(window->curChar(), U'#');
    EXPECT_FALSE(fullWidth->isEnabled());
}

// thCopyToTable imports the text view onto the canvas, and with auto resize 'a中b' takes 4 columns.
// The eraser at column 2, the second half, blanks both halves, leaving 'a', two blanks and 'b'.
TEST_F(FreeDrawWindowTest, EraserBlanksBothHalvesOfAFullWidthCharacter)
{
    window->textBox()->setPlainText(QString::fromUtf8("a中b"));
    child<QCheckBox>("chkTHAutoSize")->setChecked(true);
    window->thCopyToTable();
    ASSERT_EQ(canvasText(), QString::fromUtf8("a中b"));
    QTest::mouseClick(child<QToolButton>("thOptTool1"), Qt::LeftButton);
    EXPECT_FALSE(window->pencilOn());
    QTest::mouseClick(table(), Qt::LeftButton, {}, cellCentre(2, 0));
    EXPECT_EQ(canvasText(), "a  b");
}

// Text that is not a number, and empty text, go back to 60. Numbers are clamped to 1..120. ' 42 '
// is kept as typed, spaces included.
TEST_F(FreeDrawWindowTest, SizeFieldsPutBackWhatIsNoSize)
{
    const struct {
        const char *typed;
        const char *shown;
    } cases[] = {{"abc", "60"}, {"0", "1"}, {"500", "120"}, {" 42 ", " 42 "}, {"-3", "1"}, {"", "60"}};
    for (const auto &c : cases) {
        setField("comTHw", QString::fromLatin1(c.typed));
        EXPECT_EQ(child<QComboBox>("comTHw")->currentText(), c.shown) << c.typed;
    }
}

// A request of 0 by 200 clamps to 1 by 120. The surface is then 10 by 1921 pixels (9 + 1 by 120 ×
// 16 + 1), too narrow to scroll sideways, so only the vertical bar is enabled. Its range runs from
// the 249-pixel viewport height to the surface height, with one 16-pixel row per page step.
TEST_F(FreeDrawWindowTest, CreateTakesTheClampedSizesAndSetsUpTheScrollBars)
{
    auto *hs = child<QScrollBar>("thHS");
    auto *vs = child<QScrollBar>("thVS");
    EXPECT_TRUE(hs->isEnabled());
    EXPECT_TRUE(vs->isEnabled());

    setField("comTHw", "0");
    setField("comTHh", "200");
    click(frmFreeDraw::BtnCreate);
    EXPECT_EQ(window->canvas().THCols(), 1);
    EXPECT_EQ(window->canvas().THRows(), 120);
    EXPECT_EQ(child<QGroupBox>("thFrame3")->title(), "Current canvas size:1x120");
    EXPECT_EQ(window->surface().width(), 10);
    EXPECT_EQ(window->surface().height(), 1921);
    EXPECT_FALSE(hs->isEnabled());
    ASSERT_TRUE(vs->isEnabled());
    EXPECT_EQ(vs->minimum(), 249);
    EXPECT_EQ(vs->maximum(), 1921);
    EXPECT_EQ(vs->pageStep(), 16);
    EXPECT_EQ(vs->singleStep(), 1);
    EXPECT_EQ(vs->value(), 249);
    EXPECT_EQ(table()->pos(), QPoint(0, 0));
    vs->setValue(1921); // the bottom edge meets the viewport's
    // At the maximum, the surface's bottom edge lines up with the viewport's 249-pixel bottom.
    EXPECT_EQ(table()->y() + table()->height(), 249);

    // A request of 200 by 0 clamps to 120 by 1, which is 1081 pixels wide (120 × 9 + 1). The
    // horizontal range starts at the 441-pixel viewport width, and a page step is one 9-pixel
    // column.
    setField("comTHw", "200");
    setField("comTHh", "0");
    click(frmFreeDraw::BtnCreate);
    EXPECT_EQ(child<QGroupBox>("thFrame3")->title(), "Current canvas size:120x1");
    EXPECT_FALSE(vs->isEnabled());
    ASSERT_TRUE(hs->isEnabled());
    EXPECT_EQ(hs->minimum(), 441);
    EXPECT_EQ(hs->maximum(), 1081);
    EXPECT_EQ(hs->pageStep(), 9);
    EXPECT_EQ(table()->pos(), QPoint(0, 0));

    // Each rebuild takes the display font as it is now.
    EXPECT_EQ(window->surface().fontName(), "Courier New");
    common::Shared().gDisplayFont = QStringLiteral("Fixedsys");
    click(frmFreeDraw::BtnCreate);
    EXPECT_EQ(window->surface().fontName(), "Fixedsys");
    // The new font keeps the 10.5 size.
    EXPECT_EQ(window->surface().fontSize(), 10.5);
}

// Clear asks a Yes/No question: No keeps the painted '#', and Yes blanks the canvas.
TEST_F(FreeDrawWindowTest, ClearAsksBeforeBlankingTheCanvas)
{
    QTest::mouseClick(table(), Qt::LeftButton, {}, cellCentre(0, 0));
    ui->answer(MsgAnswer::No);
    click(frmFreeDraw::BtnClear);
    EXPECT_EQ(cell(0, 0), "#");
    ui->answer(MsgAnswer::Yes);
    click(frmFreeDraw::BtnClear);
    EXPECT_EQ(cell(0, 0), " ");
    ASSERT_EQ(ui->messages().size(), 2u);
    EXPECT_EQ(ui->messages()[0].text, "Are you sure to clear the canvas and text?");
    EXPECT_EQ(ui->messages()[0].title, "Glyphmoor - Information");
    EXPECT_EQ(ui->messages()[0].icon, platform::MsgIcon::Question);
    EXPECT_EQ(ui->messages()[0].buttons, platform::MsgButtons::YesNo);
}

// In text mode the canvas container and both scroll bars are hidden. The view holds the canvas
// text, which starts with the '#' painted at (0,0).
TEST_F(FreeDrawWindowTest, ModeSwitchBothWays)
{
    QTest::mouseClick(table(), Qt::LeftButton, {}, cellCentre(0, 0));
    click(frmFreeDraw::BtnMode);
    EXPECT_FALSE(window->canvasMode());
    EXPECT_EQ(button(frmFreeDraw::BtnMode)->text(), "Canvas Mode");
    EXPECT_TRUE(button(frmFreeDraw::BtnMode)->isEnabled());
    EXPECT_TRUE(window->textBox()->isVisible());
    EXPECT_FALSE(child<QWidget>("thContainer")->isVisible());
    EXPECT_FALSE(child<QWidget>("thHS")->isVisible());
    EXPECT_FALSE(child<QWidget>("thVS")->isVisible());
    EXPECT_EQ(viewText(), canvasText());
    EXPECT_TRUE(viewText().startsWith(u'#'));

    // Edited text comes back as the canvas, sized to it with auto resize.
    window->textBox()->setPlainText(QString::fromUtf8("ab\n中国人"));
    child<QCheckBox>("chkTHAutoSize")->setChecked(true);
    click(frmFreeDraw::BtnMode);
    EXPECT_TRUE(window->canvasMode());
    EXPECT_EQ(button(frmFreeDraw::BtnMode)->text(), "Text Mode");
    EXPECT_FALSE(window->textBox()->isVisible());
    EXPECT_TRUE(child<QWidget>("thContainer")->isVisible());
    EXPECT_EQ(window->canvas().THCols(), 6);
    EXPECT_EQ(window->canvas().THRows(), 2);
    EXPECT_EQ(child<QComboBox>("comTHw")->currentText(), "6");
    // The view is refilled from the new canvas, padding included.
    EXPECT_EQ(viewText(), QString::fromUtf8("ab    \r\n中国人"));

    // There and straight back gives the same canvas.
    click(frmFreeDraw::BtnMode);
    click(frmFreeDraw::BtnMode);
    EXPECT_EQ(canvasText(), QString::fromUtf8("ab    \r\n中国人"));

    // Without auto resize the canvas takes the fields' size.
    click(frmFreeDraw::BtnMode);
    child<QCheckBox>("chkTHAutoSize")->setChecked(false);
    setField("comTHw", "4");
    setField("comTHh", "3");
    click(frmFreeDraw::BtnMode);
    EXPECT_EQ(canvasText(), QString::fromUtf8("ab  \r\n中国\r\n    "));
    EXPECT_EQ(viewText(), "");
}

// 'Glyph 中文' is 10 columns and 'moor 字符画' is 11, so the first line is padded with one blank.
TEST_F(FreeDrawWindowTest, FullWidthCharactersReachTheCanvasThroughText)
{
    window->textBox()->setPlainText(QString::fromUtf8("Glyph 中文\nmoor 字符画"));
    child<QCheckBox>("chkTHAutoSize")->setChecked(true);
    window->thCopyToTable();
    EXPECT_EQ(canvasText(), QString::fromUtf8("Glyph 中文 \r\nmoor 字符画"));
    // For a person to look at: Latin and Chinese glyphs in their cells.
    window->grab().save(testsupport::ScreenshotPath(QStringLiteral("freedraw-window.png")));
    // The canvas image is scaled four times so that single cells are easy to inspect.
    window->surface()
        .image()
        .scaled(window->surface().width() * 4, window->surface().height() * 4)
        .save(testsupport::ScreenshotPath(QStringLiteral("freedraw-canvas.png")));
}

namespace freedraw::testing {
namespace {

// Dark pixels of cell (col, row) and the one after it.
int inkIn(const platform::Surface &surface, int col, int row)
{
    // Counts pixels darker than mid grey over two cells, which covers a full-width glyph. Each
    // span starts one pixel inside the cell's top and left edges.
    int dark = 0;
    for (int y = THCellHeight * row + 1; y < THCellHeight * (row + 1); ++y)
        for (int x = THCellWidth * col + 1; x < THCellWidth * (col + 2); ++x)
            dark += qGray(surface.image().pixel(x, y)) < 128;
    return dark;
}

// A symbol font as the display font has none of the full-width symbols:
// the pencil draws them in a fallback font and the status line says so; a
// character no installed font has is refused, the canvas left as it was.
TEST_F(FreeDrawWindowTest, CharactersTheFontCannotDrawAreDrawnInAFallbackOrRefused)
{
    ASSERT_TRUE(testsupport::LoadSymbolFixtureFont());
    // The display font is set before openWindow, so the new window's surface uses it.
    common::Shared().gDisplayFont = testsupport::kSymbolFixtureFamily;
    openWindow();
    auto *status = child<QLabel>("thlblStatus");
    EXPECT_EQ(status->text(), QString());

    child<QLineEdit>("thBJChar")->setText(QStringLiteral("A")); // which the font has
    QTest::mouseClick(table(), Qt::LeftButton, {}, cellCentre(0, 0));
    EXPECT_EQ(cell(0, 0), "A");
    // A character the font has is drawn in it, leaves ink and sets no status text.
    EXPECT_GT(inkIn(window->surface(), 0, 0), 0);
    EXPECT_EQ(status->text(), QString());

    child<QRadioButton>("thOptChar1")->click();
    ASSERT_EQ(window->curChar(), U'⊙');
    QTest::mouseClick(table(), Qt::LeftButton, {}, cellCentre(3, 0));
    EXPECT_EQ(cell(3, 0), QString::fromUtf8("⊙"));
    EXPECT_GT(inkIn(window->surface(), 3, 0), 0);
    // The status line names the fallback font used for '⊙', and no dialog is shown.
    EXPECT_TRUE(status->text().startsWith(QString::fromUtf8("⊙ is drawn in "))) << status->text().toStdString();
    EXPECT_TRUE(status->text().endsWith(QStringLiteral(": the font Glyphmoor Test Symbol cannot draw it.")));
    EXPECT_TRUE(ui->messages().empty());

    child<QRadioButton>("thOptChar0")->click();
    // The first character of the fixture's text that no installed font has; the assertion confirms
    // it is U+0378.
    child<QLineEdit>("thBJChar")->setText(testsupport::kTextNoFontHas.left(1));
    ASSERT_EQ(window->curChar(), U'\u0378');
    const QString before = cell(6, 0);
    ui->answer(MsgAnswer::Ok);
    // The press and the move to the next cell both try to paint. The refusal is reported once, and
    // cell 6 keeps its old text with no ink.
    QTest::mousePress(table(), Qt::LeftButton, {}, cellCentre(6, 0));
    QTest::mouseMove(table(), cellCentre(7, 0));
    QTest::mouseRelease(table(), Qt::LeftButton, {}, cellCentre(7, 0));
    EXPECT_EQ(cell(6, 0), before);
    EXPECT_EQ(inkIn(window->surface(), 6, 0), 0);
    ASSERT_EQ(ui->messages().size(), 1u) << "told once, not at every move";
    EXPECT_EQ(ui->messages()[0].text,
              QString::fromUtf8("No installed font can draw these characters: '\u0378' (U+0378)"));
    EXPECT_EQ(ui->messages()[0].icon, platform::MsgIcon::Information);
}

} // namespace
} // namespace freedraw::testing
