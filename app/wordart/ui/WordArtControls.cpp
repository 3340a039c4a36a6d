/*
 * Creates the controls of the Word Art window at fixed pixel positions inside their frames, and
 * stores each one in WordArtControls under the name the window's handlers use. Every widget is
 * given its object name, its rectangle and a common::Follow value through common::Place, which
 * decide how it moves or grows when the window is larger. BuildWordArtControls runs the four
 * builders. Each builder creates a frame before the children that take it as parent. Once the call
 * returns, every pointer in the struct is set.
 */
#include "wordart/ui/WordArtControls.h"

#include "wordart/ui/WordArtTexts.h"

#include "common/ui/GrowLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <tuple>
#include <utility>

namespace wordart {

namespace {

// Sets the object name first so the widget can be found by name, then passes the widget and its
// rectangle to common::Place. It returns the widget as W so callers can go on configuring it.
template <typename W>
W *place(W *widget, const char *name, int x, int y, int w, int h, common::Follow how = common::follow::Stay)
{
    widget->setObjectName(QLatin1String(name));
    return common::Place(widget, QRect(x, y, w, h), how);
}

// Labels are 20 pixels high and always use follow::Stay.
QLabel *label(QWidget *parent, const char *name, const QString &text, int x, int y, int w)
{
    return place(new QLabel(text, parent), name, x, y, w, 20);
}

// Single-line boxes are 22 pixels high; follow::Stay unless the caller passes another rule.
QLineEdit *lineEdit(QWidget *parent, const char *name, int x, int y, int w, common::Follow how = common::follow::Stay)
{
    return place(new QLineEdit(parent), name, x, y, w, 22, how);
}

// Buttons are 24 pixels high, two more than the boxes beside them.
QPushButton *button(QWidget *parent, const char *name, const QString &text, int x, int y, int w,
                    common::Follow how = common::follow::Stay)
{
    return place(new QPushButton(text, parent), name, x, y, w, 24, how);
}

// Under the Font button, and moving with it.
QToolButton *styleButton(QWidget *parent, const char *name, const QString &text, bool bold, bool italic, int x, int y)
{
    auto *b = place(new QToolButton(parent), name, x, y, 26, 24, common::follow::Right);
    b->setText(text);
    b->setCheckable(true);
    QFont f = b->font();
    f.setBold(bold);
    f.setItalic(italic);
    b->setFont(f);
    return b;
}

// The Word and Font Property frames share the width a larger window gains,
// so the fields of the user's words and font name grow; what stands right
// of the Char Configuration frame moves along with the Font frame.
constexpr common::Follow kWordFrameFollow{0, 0.5, 0, 0};
constexpr common::Follow kFontFrameFollow{0.5, 0.5, 0, 0};

void buildWord(QWidget &window, WordArtControls &c)
{
    // The Word frame is 270 × 84 at (8, 4). Its two text boxes follow::Wider, so they take the
    // frame's added width, and Make, with follow::Right, stays at the frame's right edge.
    c.frameWord = place(new QGroupBox(QCoreApplication::translate("frmWordArt", "Word"), &window), "frameWord", 8, 4,
                        270, 84, kWordFrameFollow);
    c.lblWZInput =
        label(c.frameWord, "lblWZInput", QCoreApplication::translate("frmWordArt", "Input words:"), 10, 20, 80);
    c.textWZInput = lineEdit(c.frameWord, "textWZInput", 92, 19, 114, common::follow::Wider);
    c.textWZInput->setToolTip(texts::inputTip());
    // Slot 0 of btnWZ is Make, the index connectControls wires to Make().
    c.btnWZ[0] = button(c.frameWord, "btnWZ0", QCoreApplication::translate("frmWordArt", "Make"), 210, 18, 52,
                        common::follow::Right);
    c.lblWZLoop =
        label(c.frameWord, "lblWZLoop", QCoreApplication::translate("frmWordArt", "Cycle effect string:"), 10, 52, 110);
    c.textWZLoop = lineEdit(c.frameWord, "textWZLoop", 122, 51, 140, common::follow::Wider);
}

void buildFont(QWidget &window, WordArtControls &c)
{
    // The Font frame starts at x = 284, which is 6 pixels right of the Word frame's right edge at
    // 8 + 270 = 278.
    c.frameFont = place(new QGroupBox(QCoreApplication::translate("frmWordArt", "Font Property"), &window), "frameFont",
                        284, 4, 257, 84, kFontFrameFollow);
    c.lblWZFontName =
        label(c.frameFont, "lblWZFontName", QCoreApplication::translate("frmWordArt", "Name:"), 10, 20, 36);
    c.textWZFontName = lineEdit(c.frameFont, "textWZFontName", 48, 19, 140, common::follow::Wider);
    // The name cannot be typed. The window sets it through the Font button or a double click on
    // this box, which its event filter turns into ChooseFont.
    c.textWZFontName->setReadOnly(true);
    c.btnWZ[4] = button(c.frameFont, "btnWZ4", QCoreApplication::translate("frmWordArt", "Font"), 194, 18, 55,
                        common::follow::Right);
    c.lblWZFontSize =
        label(c.frameFont, "lblWZFontSize", QCoreApplication::translate("frmWordArt", "Size:"), 10, 52, 36);
    c.textWZFontSize = lineEdit(c.frameFont, "textWZFontSize", 48, 51, 40);
    c.textWZFontSize->setReadOnly(true);
    c.textWZFontSize->setToolTip(texts::sizeTip());
    c.WZFontSizeScroll = place(new QScrollBar(Qt::Horizontal, c.frameFont), "WZFontSizeScroll", 90, 52, 90, 20);
    // The range is in half points, 8..144, so 4 to 72 points; the window shows value / 2 in the
    // size box.
    c.WZFontSizeScroll->setRange(8, 144);
    // The size box is read-only: the bar is how the keyboard sets the size.
    c.WZFontSizeScroll->setFocusPolicy(Qt::TabFocus);
    c.WZFontSizeScroll->setToolTip(texts::sizeTip());
    c.chkWZFontB = styleButton(c.frameFont, "chkWZFontB", QStringLiteral("B"), true, false, 190, 50);
    c.chkWZFontI = styleButton(c.frameFont, "chkWZFontI", QStringLiteral("I"), false, true, 222, 50);
}

void buildOptions(QWidget &window, WordArtControls &c)
{
    c.frameEffects = place(new QGroupBox(QCoreApplication::translate("frmWordArt", "Effects"), &window), "frameEffects",
                           8, 92, 130, 56);
    // The items come from effectNames, whose order follows WordArtEffect, so the current index can
    // be cast to the effect.
    c.comWZEffect = place(new QComboBox(c.frameEffects), "comWZEffect", 10, 22, 110, 22);
    c.comWZEffect->addItems(texts::effectNames());

    c.frameChars = place(new QGroupBox(QCoreApplication::translate("frmWordArt", "Char Configuration"), &window),
                         "frameChars", 144, 92, 190, 56);
    // Each label as wide as its caption, its one-character box after it.
    int x = 8;
    // Worked example: x starts at 8. If the Foreground caption's size hint is 70 wide, the label
    // goes at 8 and its box at 8 + 70 + 3 = 81. The next pair then starts at 81 + 22 + 8 = 111.
    const auto labelAndBox = [&c, &x](const char *labelName, const QString &caption, const char *boxName) {
        auto *l = new QLabel(caption, c.frameChars);
        const int width = l->sizeHint().width();
        place(l, labelName, x, 23, width, 20);
        QLineEdit *box = lineEdit(c.frameChars, boxName, x + width + 3, 22, 22);
        // Holds one UTF-16 unit. The window also replaces an empty or full-width entry with a
        // blank.
        box->setMaxLength(1);
        x += width + 3 + 22 + 8;
        return std::pair{l, box};
    };
    // std::tie unpacks the returned pair into the label field and the box field.
    std::tie(c.lblWZbjFront, c.textWZbjFront) =
        labelAndBox("lblWZbjFront", QCoreApplication::translate("frmWordArt", "Foreground:"), "textWZbjFront");
    std::tie(c.lblWZbjBack, c.textWZbjBack) =
        labelAndBox("lblWZbjBack", QCoreApplication::translate("frmWordArt", "Background:"), "textWZbjBack");

    // The check box and the Joint Mode frame stand right of Char Configuration, so follow::Right
    // moves them with the Font frame.
    c.chkWZBeginAddMode = place(new QCheckBox(QCoreApplication::translate("frmWordArt", "Use Joint Mode"), &window),
                                "chkWZBeginAddMode", 344, 92, 190, 18, common::follow::Right);
    c.frameJoint = place(new QGroupBox(QCoreApplication::translate("frmWordArt", "Joint Mode"), &window), "frameJoint",
                         340, 110, 201, 38, common::follow::Right);
    // Index 0 is Horizontal and index 1 is Vertical; jointMode_Click reads index 0 to choose
    // JointMode::Horizontal.
    c.optWZAddMode[0] = place(new QRadioButton(QCoreApplication::translate("frmWordArt", "Horizontal"), c.frameJoint),
                              "optWZAddMode0", 10, 15, 90, 20);
    c.optWZAddMode[1] = place(new QRadioButton(QCoreApplication::translate("frmWordArt", "Vertical"), c.frameJoint),
                              "optWZAddMode1", 104, 15, 90, 20);
}

void buildDisplay(QWidget &window, WordArtControls &c)
{
    c.lblWZShowBox =
        label(&window, "lblWZShowBox", QCoreApplication::translate("frmWordArt", "Display Area:"), 8, 152, 120);
    // The art is the work here: it takes the room the window gains.
    c.textWZShowBox =
        place(new QPlainTextEdit(&window), "textWZShowBox", 8, 172, 533, 200, common::follow::Fill);
    c.textWZShowBox->setToolTip(texts::displayTip());
    // The art changes only through the window's own actions, such as showDisplay.
    c.textWZShowBox->setReadOnly(true);
    // Both wrap modes are off, so each art row stays on one line and its columns line up.
    c.textWZShowBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    c.textWZShowBox->setWordWrapMode(QTextOption::NoWrap);
    // follow::Down keeps the Save, Clear and Spacefold buttons below the display box as the box
    // grows in height.
    c.btnWZ[1] = button(&window, "btnWZ1", QCoreApplication::translate("frmWordArt", "Save"), 8, 380, 80, common::follow::Down);
    c.btnWZ[2] = button(&window, "btnWZ2", QCoreApplication::translate("frmWordArt", "Clear"), 94, 380, 80, common::follow::Down);
    c.btnWZ[3] = button(&window, "btnWZ3", QCoreApplication::translate("frmWordArt", "Spacefold"), 180, 380, 90, common::follow::Down);
    // The label wraps, so a long fallback message fits in two lines of its 32-pixel height.
    c.lblWZStatus = place(new QLabel(&window), "lblWZStatus", 276, 376, 265, 32, common::follow::WiderDown);
    c.lblWZStatus->setWordWrap(true);
}

} // namespace

// The order of these calls is also the order in which the widgets are created, which Qt uses as
// the default Tab order.
void BuildWordArtControls(QWidget &window, WordArtControls &c)
{
    buildWord(window, c);
    buildFont(window, c);
    buildOptions(window, c);
    buildDisplay(window, c);
}

} // namespace wordart
