// Builds the controls of the Free Draw window at their places.

#include "freedraw/ui/frmFreeDraw.h"

#include "freedraw/engine/CanvasGeometry.h"
#include "freedraw/ui/FreeDrawTexts.h"
#include "freedraw/ui/ToolIcons.h"

#include "common/ui/GrowLayout.h"

#include <platform/Fonts.h>
#include <platform/SurfaceView.h>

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

namespace freedraw {

namespace {

// One button of the table below: `index` is both its slot in btnTH_ and the number in its object
// name, and x, y, w and h are relative to its parent.
struct ButtonPlace {
    int index;
    int x, y, w, h;
    // A source text marked for translation; buildButtons translates it when it makes the button.
    const char *text;
    // How the button moves when the window grows.
    common::Follow how;
};

// The captions are looked up in the user's language when the buttons are
// made.
constexpr ButtonPlace kButtons[] = {
    {1, 80, 277, 81, 22, QT_TRANSLATE_NOOP("frmFreeDraw", "Import..."), common::follow::Down},
    {2, 168, 277, 81, 22, QT_TRANSLATE_NOOP("frmFreeDraw", "Save"), common::follow::Down},
    {0, 280, 277, 81, 22, QT_TRANSLATE_NOOP("frmFreeDraw", "Clear"), common::follow::Down},
    {5, 448, 277, 89, 22, QT_TRANSLATE_NOOP("frmFreeDraw", "Spacefold"), common::follow::Corner},
    {3, 200, 16, 89, 41, QT_TRANSLATE_NOOP("frmFreeDraw", "Create"), common::follow::Stay},
    {4, 384, 308, 153, 57, QT_TRANSLATE_NOOP("frmFreeDraw", "Text Mode"), common::follow::Corner},
};

// Makes a widget of type W with its object name and places it at the given rectangle. It returns
// the pointer that common::Place returns, so callers store it directly.
template <class W>
W *make(QWidget *parent, const char *name, int x, int y, int w, int h, common::Follow how = common::follow::Stay)
{
    auto *widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return common::Place(widget, QRect(x, y, w, h), how);
}

// Same as make, but for a titled frame whose object name comes from its index, e.g. index 3 gives
// "thFrame3".
QGroupBox *frame(QWidget *parent, int index, const QString &title, int x, int y, int w, int h,
                 common::Follow how = common::follow::Stay)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QStringLiteral("thFrame%1").arg(index));
    return common::Place(box, QRect(x, y, w, h), how);
}

// The one font shared by the two character pickers, so the line edit and the combo box look alike
// where they overlap.
QFont pickerFont() { return platform::Fonts::make(QStringLiteral("Fixedsys"), 12); }

} // namespace

// The build calls run in a set order. buildButtons needs thFrame_[3] as the parent of Create and
// chkTHAutoSize_ for the tab order, so buildSizeFrame must run before it.
void frmFreeDraw::buildControls()
{
    setObjectName(QStringLiteral("frmFreeDraw"));
    setWindowTitle(texts::caption());
    // Created with the window's design size, 549 by 381, and sized to that same size on the next
    // line.
    new common::GrowLayout(this, QSize(549, 381));
    resize(549, 381);
    // Fills the whole window and carries every other control except the table's own children.
    panBox_ = make<QWidget>(this, "panBox", 0, 0, 549, 381, common::follow::Fill);
    panBox_->setMouseTracking(true);
    // The window filters panBox_ events together with the canvas, the container and the frames,
    // and mouse tracking delivers moves without a pressed button.
    panBox_->installEventFilter(this);
    buildToolFrames();
    buildCharSet();
    buildSizeFrame();
    buildTable();
    buildButtons();
    // Runs after the build calls that fill thFrame_, so each frame made above gets the filter.
    for (QGroupBox *box : thFrame_)
        box->installEventFilter(this);
}

void frmFreeDraw::buildToolFrames()
{
    thFrame_[1] = frame(panBox_, 1, QCoreApplication::translate("frmFreeDraw", "Tool Box"), 8, 8, 65, 49);
    const QString tips[] = {QCoreApplication::translate("frmFreeDraw", "Pencil"),
                            QCoreApplication::translate("frmFreeDraw", "Eraser")};
    const QIcon icons[] = {PencilIcon(), EraserIcon()};
    // Buttons are 25 wide at a step of 24, so they overlap by one pixel: the first spans x 8 to 33
    // and the second starts at 32.
    for (int i = 0; i < 2; ++i) {
        auto *tool = make<QToolButton>(thFrame_[1], i == 0 ? "thOptTool0" : "thOptTool1", 8 + 24 * i, 16, 25, 25);
        tool->setCheckable(true);
        // Auto-exclusive inside the same frame, so checking one tool unchecks the other.
        tool->setAutoExclusive(true);
        tool->setToolTip(tips[i]);
        tool->setIcon(icons[i]);
        thOptTool_[static_cast<std::size_t>(i)] = tool;
    }
    thFrame_[2] = frame(panBox_, 2, QCoreApplication::translate("frmFreeDraw", "Position"), 8, 64, 65, 49);
    thlblCurR_ = make<QLabel>(thFrame_[2], "thlblCurR", 9, 16, 52, 13);
    thlblCurR_->setText(QCoreApplication::translate("frmFreeDraw", "Row:"));
    thlblCurC_ = make<QLabel>(thFrame_[2], "thlblCurC", 16, 32, 45, 13);
    thlblCurC_->setText(QCoreApplication::translate("frmFreeDraw", "Col:"));
    // Sits under the Position frame, which ends at y 113 (64 + 49), and takes the left column down
    // to the Char Set frame at 304.
    thlblStatus_ = make<QLabel>(panBox_, "thlblStatus", 8, 120, 65, 176);
    thlblStatus_->setWordWrap(true);
    thlblStatus_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void frmFreeDraw::buildCharSet()
{
    thFrame_[0] = frame(panBox_, 0, QCoreApplication::translate("frmFreeDraw", "Char Set"), 8, 304, 65, 65,
                        common::follow::Down);
    pBoxCharSet_ = make<QWidget>(thFrame_[0], "pBoxCharSet", 8, 16, 49, 41);
    // The line edit and the combo box below share the same rectangle; the combo box starts hidden,
    // so only one of them shows at a time.
    thBJChar_ = make<QLineEdit>(pBoxCharSet_, "thBJChar", 0, 8, 49, 24);
    thBJChar_->setFont(pickerFont());
    // One character at most, shown as "#" at the start.
    thBJChar_->setMaxLength(1);
    thBJChar_->setText(QStringLiteral("#"));
    thBJChar_->setToolTip(texts::pickerTip());
    thQJChar_ = make<QComboBox>(pBoxCharSet_, "thQJChar", 0, 8, 49, 24);
    thQJChar_->setFont(pickerFont());
    thQJChar_->setEditable(true);
    thQJChar_->hide();
    const QString captions[] = {QCoreApplication::translate("frmFreeDraw", "DBC Char"),
                                QCoreApplication::translate("frmFreeDraw", "SBC Char")};
    for (int i = 0; i < 2; ++i) {
        // Both options share the 49 by 8 strip above the picker and start hidden.
        auto *option = make<QRadioButton>(pBoxCharSet_, i == 0 ? "thOptChar0" : "thOptChar1", 0, 0, 49, 8);
        option->setText(captions[i]);
        option->hide();
        thOptChar_[static_cast<std::size_t>(i)] = option;
    }
}

void frmFreeDraw::buildSizeFrame()
{
    thFrame_[3] = frame(panBox_, 3, QCoreApplication::translate("frmFreeDraw", "Canvas Size"), 80, 304, 297, 65,
                        common::follow::Down);
    auto *widthLabel = make<QLabel>(thFrame_[3], "lblTHw", 8, 19, 40, 16);
    widthLabel->setText(QCoreApplication::translate("frmFreeDraw", "Width:"));
    auto *heightLabel = make<QLabel>(thFrame_[3], "lblTHh", 99, 19, 45, 16);
    heightLabel->setText(QCoreApplication::translate("frmFreeDraw", "Height:"));
    comTHw_ = make<QComboBox>(thFrame_[3], "comTHw", 48, 16, 49, 21);
    comTHh_ = make<QComboBox>(thFrame_[3], "comTHh", 144, 16, 49, 21);
    for (QComboBox *field : {comTHw_, comTHh_}) {
        field->setEditable(true);
        // NoInsert keeps typed sizes out of the drop-down list, which keeps only the items put
        // there by code.
        field->setInsertPolicy(QComboBox::NoInsert);
    }
    chkTHAutoSize_ = make<QCheckBox>(thFrame_[3], "chkTHAutoSize", 8, 41, 185, 17);
    chkTHAutoSize_->setText(QCoreApplication::translate("frmFreeDraw", "Auto resize the canvas"));
    chkTHAutoSize_->setToolTip(texts::autoSizeTip());
}

void frmFreeDraw::buildTable()
{
    // The canvas is the work here: the window's extra room shows more of
    // its cells (never larger ones).
    pBoxTable_ = make<QWidget>(panBox_, "pBoxTable", 80, 8, 457, 265, common::follow::Fill);
    // Leaves 16 pixels on the right and at the bottom of pBoxTable for the scroll bars.
    thContainer_ = make<QWidget>(pBoxTable_, "thContainer", 0, 0, 441, 249, common::follow::Fill);
    thContainer_->installEventFilter(this);
    QPalette window = thContainer_->palette();
    // Takes the Base colour as the Window colour, so the area around the canvas has the background
    // of a text field.
    window.setColor(QPalette::Window, window.color(QPalette::Base));
    thContainer_->setPalette(window);
    thContainer_->setAutoFillBackground(true);
    // Placed by the scroll bars, not by a layout.
    thTable_ = new platform::SurfaceView(thContainer_);
    thTable_->setObjectName(QStringLiteral("thTable"));
    // A placeholder size; the canvas's real size and position are set elsewhere.
    thTable_->resize(1, 1);
    thTable_->setToolTip(texts::pickerTip());
    thTable_->setMouseTracking(true);
    thTable_->setFocusPolicy(Qt::StrongFocus);
    thTable_->installEventFilter(this);
    // Starts at x 440, one pixel inside the container's right edge, and has the same height as the
    // container; the horizontal bar does the same at y 248.
    thVS_ = make<QScrollBar>(pBoxTable_, "thVS", 440, 0, 17, 249, common::follow::TallerRight);
    thVS_->setOrientation(Qt::Vertical);
    thHS_ = make<QScrollBar>(pBoxTable_, "thHS", 0, 248, 441, 17, common::follow::WiderDown);
    thHS_->setOrientation(Qt::Horizontal);
    // Reached by Tab, so the keyboard scrolls a canvas larger than its
    // view; a click on them leaves the focus where it was.
    thVS_->setFocusPolicy(Qt::TabFocus);
    thHS_->setFocusPolicy(Qt::TabFocus);
    // Covers the whole of pBoxTable, canvas and scroll bars alike, and stays hidden until text
    // mode shows it.
    thTextBox_ = make<QPlainTextEdit>(pBoxTable_, "thTextBox", 0, 0, 457, 265, common::follow::Fill);
    thTextBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on, as in any text box of a form; Ctrl+Tab types a tab.
    thTextBox_->setTabChangesFocus(true);
    thTextBox_->hide();
}

void frmFreeDraw::buildButtons()
{
    for (const ButtonPlace &place : kButtons) {
        // Only Create lives in the Canvas Size frame, so its (200, 16) is relative to that frame
        // and it keeps the Stay follow of the table.
        QWidget *parent = place.index == BtnCreate ? static_cast<QWidget *>(thFrame_[3]) : panBox_;
        auto *button = new QPushButton(QCoreApplication::translate("frmFreeDraw", place.text), parent);
        button->setObjectName(QStringLiteral("btnTH%1").arg(place.index));
        common::Place(button, QRect(place.x, place.y, place.w, place.h), place.how);
        // The slot comes from the index, not from the table's row, so btnTH_ keeps index order
        // whatever the order of kButtons.
        btnTH_[static_cast<std::size_t>(place.index)] = button;
    }
    btnTH_[BtnCreate]->setToolTip(texts::createTip());
    // Create belongs to the size fields before it. Neither neighbour of the
    // canvas is the pencil's picker, so a letter typed after Tab or
    // Shift+Tab never changes the pencil.
    setTabOrder(chkTHAutoSize_, btnTH_[BtnCreate]);
}

} // namespace freedraw
