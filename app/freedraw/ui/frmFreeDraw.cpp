/*
 * Builds and runs the canvas side of the Free Draw window. The constructor ties canvas, renderer
 * and surface view together, InitTH fills the pickers and creates the starting canvas, and
 * eventFilter routes the table's mouse and key events. A press or drag takes the character from
 * the active picker, or a blank for the eraser, then paintCurChar checks that it can be drawn,
 * paints it and repaints only the touched cells. Each picker keeps itself valid: the half-width
 * field holds one character that is not full-width, the full-width combo one full-width character.
 * Scroll bars run from the view size to the picture size, and placeSurface turns their values into
 * the table's position.
 */
#include "freedraw/ui/frmFreeDraw.h"

#include "freedraw/engine/CanvasGeometry.h"
#include "freedraw/ui/FreeDrawTexts.h"

#include "common/AppTitle.h"
#include "common/ui/ApplyBackColor.h"

#include <gmr/Common.h>
#include <gmr/Create.h>
#include <platform/FontForText.h>
#include <platform/SurfaceView.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <cmath>

namespace freedraw {

namespace {

// Ideographic space: the first item of the full-width picker and its fallback edit text.
constexpr char32_t kFullWidthBlank = U'\u3000';

// The grid takes the 3-D face colour of the system's controls.
int buttonFaceColor(const QWidget &widget)
{
    const QColor face = widget.palette().color(QPalette::Button);
    // Packs the colour with red in the low byte, green in the second and blue in the third.
    return face.red() | (face.green() << 8) | (face.blue() << 16);
}

QString charText(char32_t ch) { return QString::fromUcs4(&ch, 1); }

} // namespace

// renderer_ draws into surface_, which is declared before it and so is built first; importYield_
// defaults to serving the message loop between rows of an import.
frmFreeDraw::frmFreeDraw(common::ModuleContext &context, QWidget *parent)
    : QWidget(parent), ctx_(context), renderer_(surface_, context.settings.gDisplayFont),
      importYield_([] { gmr::shared<gmr::Common>().DoEventsE(); })
{
    // Set before InitTH runs, so the canvas created there has its painter.
    canvas_.setPainter(&renderer_);
    buildControls();
    renderer_.setGridColor(buttonFaceColor(*this));
    thTable_->setSurface(&surface_);
    // Drawn at the screen's density: a whole number of pixels per canvas
    // pixel, never fewer, so no grid line is lost to a smaller picture.
    thTable_->setRatioFollower([this](double ratio) {
        // The 0.01 lets a ratio just under a whole number count as that number: 1.999 gives 2, 1.5
        // gives 1, and 0.75 still gives 1.
        const int scale = std::max(1, static_cast<int>(ratio + 0.01));
        if (scale == renderer_.scale())
            return;
        renderer_.setScale(scale);
        canvas_.redraw();
        // The touched rectangle is taken and dropped, since the whole table is updated just after.
        renderer_.takeTouched();
        thTable_->update();
    });
    connectControls();
    InitTH();
}

void frmFreeDraw::connectControls()
{
    connect(thBJChar_, &QLineEdit::textChanged, this, [this] { thBJChar_Change(); });
    connect(thQJChar_, &QComboBox::editTextChanged, this, [this] { thQJChar_Change(); });
    connect(thQJChar_, &QComboBox::activated, this, [this](int index) { thQJChar_Click(index); });
    for (int i = 0; i < 2; ++i) {
        connect(thOptChar_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { thOptChar_Click(i); });
        // Both toggles read the pencil button, so a change on either keeps PencilOn_ in step.
        connect(thOptTool_[static_cast<std::size_t>(i)], &QToolButton::toggled, this,
                [this] { PencilOn_ = thOptTool_[0]->isChecked(); });
    }
    // Only user edits mark the art unsaved; setViewText raises fillingView_ around its own fill.
    connect(thTextBox_, &QPlainTextEdit::textChanged, this, [this] {
        if (!fillingView_)
            unsaved_ = true;
    });
    connect(chkTHAutoSize_, &QCheckBox::toggled, this, [this](bool on) { AutoResize_ = on; });
    // The canvas's current size is passed so a field that is not a number can be given it back.
    connect(comTHw_, &QComboBox::editTextChanged, this, [this] { sizeField_Change(comTHw_, canvas_.THCols()); });
    connect(comTHh_, &QComboBox::editTextChanged, this, [this] { sizeField_Change(comTHh_, canvas_.THRows()); });
    connect(thHS_, &QScrollBar::valueChanged, this, [this] { placeSurface(); });
    connect(thVS_, &QScrollBar::valueChanged, this, [this] { placeSurface(); });
    for (std::size_t i = 0; i < btnTH_.size(); ++i)
        connect(btnTH_[i], &QPushButton::clicked, this, [this, i] { btnTH_Click(static_cast<int>(i)); });
}

void frmFreeDraw::InitTH()
{
    applyBackColors();
    MouseIsDown_ = false;
    // Built twice, as the window always has; the second pass changes nothing.
    for (int pass = 0; pass < 2; ++pass) {
        InitTHSize();
        CreateCanvas(THStartCols, THStartRows);
    }
    InitthQJChar();
    thOptChar_[0]->setChecked(true);
    thOptChar_Click(0);
    thOptTool_[0]->setChecked(true);
    CanvasMode_ = true;
    thlblCurC_->setText(texts::noCol());
    thlblCurR_->setText(texts::noRow());
}

void frmFreeDraw::applyBackColors()
{
    common::ApplyBackColor(panBox_, ctx_.settings.gBackColor);
    common::ApplyBackColor(pBoxTable_, ctx_.settings.gBackColor);
    common::ApplyBackColor(pBoxCharSet_, ctx_.settings.gBackColor);
    for (QWidget *w : thFrame_)
        common::ApplyBackColor(w, ctx_.settings.gBackColor);
    for (QWidget *w : thOptTool_)
        common::ApplyBackColor(w, ctx_.settings.gBackColor);
    for (QWidget *w : thOptChar_)
        common::ApplyBackColor(w, ctx_.settings.gBackColor);
    common::ApplyBackColor(chkTHAutoSize_, ctx_.settings.gBackColor);
}

void frmFreeDraw::InitTHSize()
{
    for (QComboBox *field : {comTHw_, comTHh_}) {
        // Blocked so that clearing and refilling does not run sizeField_Change for every item.
        const QSignalBlocker quiet(field);
        field->clear();
        for (int i = 1; i <= THMaxCols; ++i)
            field->addItem(QString::number(i));
    }
    comTHw_->setEditText(QString::number(THStartCols));
    comTHh_->setEditText(QString::number(THStartRows));
}

void frmFreeDraw::InitthQJChar()
{
    // Blocked so that rebuilding the list does not run thQJChar_Change and replace CurChar_.
    const QSignalBlocker quiet(thQJChar_);
    thQJChar_->clear();
    thQJChar_->addItem(charText(kFullWidthBlank));
    // Each UTF-16 unit of the list becomes one item; blanks are skipped.
    for (const QChar ch : texts::symbols())
        if (ch != u' ')
            thQJChar_->addItem(QString(ch));
    // Index 1 is the first symbol, after the full-width blank at 0.
    thQJChar_->setCurrentIndex(1);
}

bool frmFreeDraw::eventFilter(QObject *watched, QEvent *event)
{
    // Mouse events are handled and then passed on to the table (false); tableKeyPress decides
    // whether a key stops here.
    if (watched == thTable_) {
        switch (event->type()) {
        case QEvent::MouseMove:
            tableMouseMove(static_cast<QMouseEvent &>(*event));
            return false;
        case QEvent::MouseButtonPress:
            tableMousePress(static_cast<QMouseEvent &>(*event));
            return false;
        case QEvent::MouseButtonRelease:
            // Releasing any button ends a drag.
            MouseIsDown_ = false;
            return false;
        case QEvent::KeyPress:
            return tableKeyPress(static_cast<QKeyEvent &>(*event));
        default:
            return false;
        }
    }
    // A resized viewport refits the scroll bars, moving over the panel outside the table clears
    // the position labels, and entering any group box sets the size limits as the size frame's
    // tooltip.
    if (watched == thContainer_ && event->type() == QEvent::Resize)
        followViewport();
    else if (watched == panBox_ && event->type() == QEvent::MouseMove)
        showPosition(-1, -1);
    else if (event->type() == QEvent::Enter && watched->inherits("QGroupBox"))
        thFrame_[3]->setToolTip(texts::sizeLimits(THMaxCols, THMaxRows));
    return false;
}

void frmFreeDraw::showPosition(double x, double y)
{
    // Coordinates are table pixels; 0 or less, or past the edge of the last cell, counts as
    // outside, which is why (-1, -1) asks for the "No" labels. Labels are 1-based: cell 0 shows
    // "Col: 1".
    if (x <= 0 || y <= 0 || x > THAcX(canvas_.THCols()) || y > THAcY(canvas_.THRows())) {
        thlblCurC_->setText(texts::noCol());
        thlblCurR_->setText(texts::noRow());
    } else {
        thlblCurC_->setText(texts::colLabel(CurCol_ + 1));
        thlblCurR_->setText(texts::rowLabel(CurRow_ + 1));
    }
}

void frmFreeDraw::showPointerCell()
{
    // The canvas may have shrunk away from under the pointer.
    if (!thTable_->underMouse()) {
        showPosition(-1, -1);
        return;
    }
    // No mouse event comes with this call, so the pointer's place is read from the cursor.
    const QPointF at = thTable_->mapFromGlobal(QCursor::pos());
    CurCol_ = THcX(at.x());
    CurRow_ = THcY(at.y());
    showPosition(at.x(), at.y());
}

void frmFreeDraw::tableMouseMove(const QMouseEvent &event)
{
    const QPointF at = event.position();
    CurCol_ = THcX(at.x());
    CurRow_ = THcY(at.y());
    showPosition(at.x(), at.y());
    // Only a drag with the button held paints, and only at positive coordinates.
    if (MouseIsDown_ && at.x() > 0 && at.y() > 0) {
        takeCurChar();
        if (!paintCurChar() && CurChar_ != 0)
            MouseIsDown_ = false; // told once, not at every move
    }
}

void frmFreeDraw::tableMousePress(const QMouseEvent &event)
{
    // A press always comes where the pointer last moved; taking its place
    // again covers a press without a move before it.
    CurCol_ = THcX(event.position().x());
    CurRow_ = THcY(event.position().y());
    takeCurChar();
    // The character is taken for any button, but only the left one paints.
    if (event.button() != Qt::LeftButton)
        return;
    // The drag starts when painting worked, or when no character was given.
    if (paintCurChar() || CurChar_ == 0)
        MouseIsDown_ = true;
}

bool frmFreeDraw::tableKeyPress(QKeyEvent &event)
{
    // Tab and Shift+Tab move the focus on, as from any other control.
    const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    // Tab with Ctrl or Alt is kept like any other key.
    if (tab && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QString text = event.text();
    // In half-width mode a printable ASCII key (32 to 126) becomes the half-width character; the
    // field's textChanged then makes it current.
    if (thOptChar_[0]->isChecked() && text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() <= 126)
        thBJChar_->setText(text);
    return true; // every key ends here
}

// The eraser paints a blank.
void frmFreeDraw::takeCurChar() { CurChar_ = PencilOn_ ? activePickerChar() : kBlank; }

char32_t frmFreeDraw::activePickerChar() const
{
    // The first character of whichever picker is enabled, or 0 when it is empty.
    return FirstChar(thOptChar_[0]->isChecked() ? thBJChar_->text() : thQJChar_->currentText());
}

bool frmFreeDraw::paintCurChar()
{
    if (CurChar_ == 0) {
        ctx_.ui.messageBox(this, texts::inputChar(), common::InformationTitle(), platform::MsgIcon::Information,
                           platform::MsgButtons::Ok);
        return false;
    }
    // A character the canvas font cannot draw is drawn in a fallback font
    // and the status line says so; one no installed font draws is refused.
    const Glyph &glyph = renderer_.glyphOf(CurChar_);
    const QString character = QString::fromUcs4(&CurChar_, 1);
    if (!glyph.drawable) {
        ctx_.ui.messageBox(this, texts::noFontDraws(platform::DescribeCharacters(character)),
                           common::InformationTitle(), platform::MsgIcon::Information, platform::MsgButtons::Ok);
        return false;
    }
    // The status line is cleared unless a fallback font drew the character.
    thlblStatus_->setText(glyph.fallback.isEmpty()
                              ? QString()
                              : texts::drawnInFallback(character, surface_.fontName(), glyph.fallback));
    canvas_.thDrawChar(CurChar_, CurCol_, CurRow_);
    // Any cell goes to thDrawChar, but only one inside the canvas marks the art unsaved.
    if (CurCol_ >= 0 && CurRow_ >= 0 && CurCol_ < canvas_.THCols() && CurRow_ < canvas_.THRows())
        unsaved_ = true;
    // Only the cells just painted need showing again.
    thTable_->update(renderer_.takeTouched());
    return true;
}

void frmFreeDraw::selectPencil()
{
    thOptTool_[0]->setChecked(true);
    PencilOn_ = true;
}

void frmFreeDraw::thBJChar_Change()
{
    const QString text = thBJChar_->text();
    // Empty or full-width input becomes a selected blank, so the next key typed replaces it.
    if (text.isEmpty() || IsFullWidth(FirstChar(text))) {
        thBJChar_->setText(QStringLiteral(" ")); // comes back here with " "
        thBJChar_->selectAll();
        return;
    }
    CurChar_ = FirstChar(text);
    selectPencil();
}

void frmFreeDraw::thQJChar_Change()
{
    const QString text = thQJChar_->currentText();
    const char32_t first = FirstChar(text);
    // Longer text, or a character that is not full-width, is cut back: to its first character when
    // that is full-width, else to the full-width blank. "★a" becomes "★"; "a" becomes the blank.
    if (text.size() > 1 || !IsFullWidth(first)) {
        thQJChar_->setEditText(IsFullWidth(first) ? charText(first) : charText(kFullWidthBlank));
        return; // comes back here with one full-width character
    }
    CurChar_ = first;
    selectPencil();
}

void frmFreeDraw::thQJChar_Click(int index)
{
    // An item that is picked gives its own text, not the edit text.
    CurChar_ = FirstChar(thQJChar_->itemText(index));
    selectPencil();
}

void frmFreeDraw::thOptChar_Click(int index)
{
    // Only the chosen option's picker stays enabled; its character becomes current.
    thBJChar_->setEnabled(false);
    thQJChar_->setEnabled(false);
    if (index == 0)
        thBJChar_->setEnabled(true);
    else
        thQJChar_->setEnabled(true);
    CurChar_ = activePickerChar();
    selectPencil();
}

void frmFreeDraw::sizeField_Change(QComboBox *field, int current)
{
    bool number = false;
    // Fractions pass here; only a non-number, a value below 1 or one above the limit is rewritten,
    // which comes back here once with a valid value. "0" becomes "1"; "abc" becomes the current
    // size.
    const double value = field->currentText().trimmed().toDouble(&number);
    if (!number)
        field->setEditText(QString::number(current));
    else if (value < 1)
        field->setEditText(QStringLiteral("1"));
    else if (value > THMaxCols)
        field->setEditText(QString::number(THMaxCols));
}

int frmFreeDraw::sizeFieldValue(const QComboBox *field, int current) const
{
    // A number with a fraction is cut to its whole part.
    bool number = false;
    const double value = field->currentText().trimmed().toDouble(&number);
    // Not a number, an infinity or NaN keeps the current size.
    if (!number || !std::isfinite(value))
        return current;
    // Clamped before the cast so that a huge value cannot overflow int; 12.7 gives 12.
    return static_cast<int>(std::clamp(value, -1.0, 1000.0));
}

void frmFreeDraw::setupScrollBars()
{
    // Horizontal: view width, picture width, a page of one cell width; vertical: the same with
    // heights.
    const struct {
        QScrollBar *bar;
        int view, picture, page;
    } bars[] = {{thHS_, thContainer_->width(), SurfaceWidth(canvas_.THCols()), THCellWidth},
                {thVS_, thContainer_->height(), SurfaceHeight(canvas_.THRows()), THCellHeight}};
    for (const auto &b : bars) {
        const QSignalBlocker quiet(b.bar);
        // A bar is enabled only when the picture is larger than the view.
        b.bar->setEnabled(b.picture > b.view);
        // The range runs from the view size to the picture size, so value minus minimum is how far
        // the picture is scrolled: view 300 and picture 500 give 300..500.
        b.bar->setRange(b.view, std::max(b.view, b.picture));
        b.bar->setSingleStep(1);
        b.bar->setPageStep(b.page);
        // Reset to the start with signals blocked, so placeSurface runs once below.
        b.bar->setValue(b.bar->minimum());
    }
    placeSurface();
}

void frmFreeDraw::followViewport()
{
    // A larger view shows more cells; the part of the canvas scrolled past
    // stays scrolled past as far as the new view allows.
    const int scrolledX = thHS_->isEnabled() ? thHS_->value() - thHS_->minimum() : 0;
    const int scrolledY = thVS_->isEnabled() ? thVS_->value() - thVS_->minimum() : 0;
    setupScrollBars();
    for (const auto &[bar, scrolled] : {std::pair{thHS_, scrolledX}, std::pair{thVS_, scrolledY}}) {
        const QSignalBlocker quiet(bar);
        // Clamped to the new end: 150 scrolled with a range now of 400..500 gives 500.
        bar->setValue(std::min(bar->maximum(), bar->minimum() + scrolled));
    }
    placeSurface();
}

void frmFreeDraw::placeSurface()
{
    thTable_->resize(SurfaceWidth(canvas_.THCols()), SurfaceHeight(canvas_.THRows()));
    // A value equal to the view size means no scroll; view 300 and value 350 put the table at x =
    // -50.
    const int left = thHS_->isEnabled() ? thContainer_->width() - thHS_->value() : 0;
    const int top = thVS_->isEnabled() ? thContainer_->height() - thVS_->value() : 0;
    thTable_->move(left, top);
    thTable_->refresh();
}

} // namespace freedraw
