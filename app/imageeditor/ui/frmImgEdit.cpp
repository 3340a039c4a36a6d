/*
 * Implements the image editor window, which keeps the edited picture in current_ and shows it
 * through thTable_ inside a scrolled container. The constructor builds the controls and the
 * effects menu, then InitFirst gives every surface a white 1 × 1 picture. open() loads the owner's
 * preview and detail pictures. Each button goes through Btn_Click. Every change of the picture
 * copies current_ into sPic_, writes the result into ePic_, and then takeResult moves that result
 * into current_. pictureChanged then resizes the view and its scroll bars. OK hands the picture
 * back to the owner, and every way of closing the window sets the stop request that open() clears.
 */
#include "imageeditor/ui/frmImgEdit.h"

#include "imageeditor/ui/EditorTexts.h"
#include "imageeditor/ui/EffectFailure.h"
#include "imageeditor/ui/EffectMenu.h"
#include "imageeditor/engine/modImgEdit.h"
#include "common/SharedSettings.h"
#include "common/modTools.h"
#include "common/ui/ApplyBackColor.h"
#include "common/ui/GrowLayout.h"

#include <gmr/Error.h>
#include <platform/Fonts.h>
#include <platform/SurfaceView.h>
#include <platform/Ui.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

namespace imageeditor {

namespace {

constexpr int kWhite = 0xFFFFFF;
// Grow is refused once either side reaches its limit, so the largest grown picture is 3198 × 2398
// (doubling 1599 × 1199).
constexpr int kGrowWidthLimit = 1600;
constexpr int kGrowHeightLimit = 1200;
// The error number given to LoadFailureText when InitFirst runs out of memory.
constexpr int kOutOfMemory = 7;

// index is both the ButtonIndex and the slot in Btn_; x, y and w place the button in the 488 × 353
// design.
struct ButtonPlace {
    int index;
    int x;
    int y;
    int w;
    const char *text;
    int column; // of the six along the row; a longer caption widens them all alike
};

// Two rows: six buttons at y 280, and OK and Cancel at y 320 sharing columns 4 and 5 with Effects
// and Reload.
constexpr ButtonPlace kButtons[] = {
    {4, 8, 280, 65, QT_TRANSLATE_NOOP("frmImgEdit", "Flip H"), 0},
    {5, 80, 280, 65, QT_TRANSLATE_NOOP("frmImgEdit", "Flip V"), 1},
    {3, 152, 280, 73, QT_TRANSLATE_NOOP("frmImgEdit", "Shrink"), 2},
    {6, 232, 280, 73, QT_TRANSLATE_NOOP("frmImgEdit", "Grow"), 3},
    {0, 312, 280, 73, QT_TRANSLATE_NOOP("frmImgEdit", "Effects"), 4},
    {7, 408, 280, 73, QT_TRANSLATE_NOOP("frmImgEdit", "Reload"), 5},
    {1, 312, 320, 73, QT_TRANSLATE_NOOP("frmImgEdit", "OK"), 4},
    {2, 408, 320, 73, QT_TRANSLATE_NOOP("frmImgEdit", "Cancel"), 5},
};
// A double, so column / kColumns is a fraction (4 / 6 ≈ 0.667) and not integer division, which
// would give 0.
constexpr double kColumns = 6;

// A white picture of w × h, without copying what the surface held.
void clearTo(platform::Surface &picture, int w, int h)
{
    picture.setImage(QImage());
    picture.setBackColor(kWhite);
    picture.resize(w, h);
}

// Scroll range as the 16-bit scroll bar holds it.
int scrollMaximum(int picture, int viewport)
{
    // For example, a 600-pixel-wide picture in a 458-pixel container scrolls 0 to 142; a picture
    // no larger than the container gives 0; anything past 32767 is cut to it.
    return std::clamp(picture - viewport, 0, int{std::numeric_limits<std::int16_t>::max()});
}

} // namespace

frmImgEdit::frmImgEdit(common::ModuleContext &context, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ctx_(context), strip_(297, 24)
{
    setObjectName(QStringLiteral("frmImgEdit"));
    setWindowTitle(EditorCaption());
    setWindowModality(Qt::ApplicationModal);
    // A fixed size, drawn for 488 × 353 pixels: a longer caption in another
    // language widens the window instead of being cut.
    auto *layout = new common::GrowLayout(this, QSize(488, 353));
    buildControls();
    // Activating the layout now fixes the window's size before open() centres the window using
    // width() and height().
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->activate();
    // The menu reports which entry point the chosen effect needs, and the lambda routes it to
    // PicHandle or SpecialPicHandle.
    MenuEffect_ = BuildEffectMenu(this, [this](const EffectCall &call) {
        if (call.special)
            SpecialPicHandle(call.effect);
        else
            PicHandle(call.effect);
    });
    // Runs last, because it uses pState_, thContainer_ and thTable_, which buildControls creates.
    InitFirst();
}

void frmImgEdit::buildControls()
{
    thContainer_ = new QWidget(this);
    thContainer_->setObjectName(QStringLiteral("thContainer"));
    common::Place(thContainer_, {8, 8, 458, 242}, common::follow::Wider);
    thContainer_->setFocusPolicy(Qt::StrongFocus);
    thTable_ = new platform::SurfaceView(thContainer_);
    thTable_->setObjectName(QStringLiteral("thTable"));

    thVS_ = new QScrollBar(Qt::Vertical, this);
    thVS_->setObjectName(QStringLiteral("thVS"));
    common::Place(thVS_, {465, 8, 17, 241}, common::follow::Right);
    thHS_ = new QScrollBar(Qt::Horizontal, this);
    thHS_->setObjectName(QStringLiteral("thHS"));
    common::Place(thHS_, {8, 249, 457, 17}, common::follow::Wider);
    // Both bars step alike, and any change of value moves the picture through scrollTo.
    for (QScrollBar *bar : {thVS_, thHS_}) {
        bar->setSingleStep(3);
        bar->setPageStep(15);
        connect(bar, &QScrollBar::valueChanged, this, [this] { scrollTo(); });
    }

    for (const ButtonPlace &place : kButtons) {
        auto *button = new QPushButton(QCoreApplication::translate("frmImgEdit", place.text), this);
        // Buttons are named Btn0 to Btn7 after their index, not their order in kButtons.
        button->setObjectName(QStringLiteral("Btn%1").arg(place.index));
        common::Place(button, {place.x, place.y, place.w, 25}, {place.column / kColumns, 1 / kColumns, 0, 0});
        connect(button, &QPushButton::clicked, this, [this, index = place.index] { Btn_Click(index); });
        // Enter presses the focused button, as in any dialog.
        button->setAutoDefault(true);
        // Storing each button by index makes Btn_[BtnOk] the OK button whatever the table order
        // is.
        Btn_[static_cast<std::size_t>(place.index)] = button;
    }
    Btn_[BtnOk]->setDefault(true);

    pState_ = new platform::SurfaceView(this);
    pState_->setObjectName(QStringLiteral("pState"));
    // The status strip spans four of the six columns, the same share as the Flip to Effects
    // buttons above it.
    common::Place(pState_, {8, 321, 297, 24}, {0, 4 / kColumns, 0, 0});
    pState_->setFont(platform::Fonts::make(QStringLiteral("SimSun"), 9));
    lblState_ = new QLabel(StateIdleText(), pState_);
    lblState_->setObjectName(QStringLiteral("lblState"));
    new common::GrowLayout(pState_, QSize(297, 24));
    common::Place(lblState_, {0, 0, 297, 24}, common::follow::Wider);
    lblState_->setAlignment(Qt::AlignCenter);
    lblState_->setFont(platform::Fonts::make(QStringLiteral("SimSun"), 9));
}

void frmImgEdit::InitFirst()
{
    try {
        // A stop request left set would stop the first run at its first row.
        stopRequest().clear();
        common::ApplyBackColor(pState_, ctx_.settings.gBackColor);
        // The strip keeps its colour in BGR form; progressBackColor turns it back with fromBgr.
        strip_.setBackColor(ctx_.settings.gBackColor.toBgr());
        strip_.clear();
        pState_->setSurface(&strip_);
        pState_->setRatioFollower([this](double ratio) { common::FollowPixelRatio(strip_, ratio); });
        // Each surface starts as a white 1 × 1 picture, so the view has something to show before
        // open() loads a picture.
        clearTo(sPic_, 1, 1);
        clearTo(ePic_, 1, 1);
        clearTo(current_, 1, 1);
        QPalette white = thContainer_->palette();
        white.setColor(QPalette::Window, Qt::white);
        thContainer_->setPalette(white);
        thContainer_->setAutoFillBackground(true);
        // The view holds a pointer to current_, so each later setImage on current_ shows after
        // refresh().
        thTable_->setSurface(&current_);
        thTable_->move(0, 0);
        pictureChanged();
    } catch (const gmr::Error &error) {
        ctx_.ui.messageBox(this, LoadFailureText(error.number()), LoadFailureTitle(), platform::MsgIcon::Information,
                           platform::MsgButtons::Ok);
    } catch (const std::bad_alloc &) {
        ctx_.ui.messageBox(this, LoadFailureText(kOutOfMemory), LoadFailureTitle(), platform::MsgIcon::Information,
                           platform::MsgButtons::Ok);
    }
}

void frmImgEdit::open(common::EditedPictureOwner &owner)
{
    owner_ = &owner;
    reloadPicture();
    // Cleared after the reload, because OK, Cancel and the close box set it when the editor last
    // closed.
    stopRequest().clear();
    // The window is centred only on its first open; later opens keep wherever the user left it.
    if (!placed_) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (screen)
            move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

void frmImgEdit::PicHandle(Effect effect)
{
    // The effect reads sPic_ and writes into ePic_, which is first cleared to white at the same
    // size.
    sPic_.setImage(current_.image());
    clearTo(ePic_, sPic_.width(), sPic_.height());
    ApplyEffect(*this, sPic_, ePic_, effect);
    // An effect's result is its own detail, so any earlier detail is dropped.
    detail_ = QImage();
    takeResult();
}

void frmImgEdit::SpecialPicHandle(Effect effect)
{
    sPic_.setImage(current_.image());
    clearTo(ePic_, sPic_.width(), sPic_.height());
    ApplySpecialEffect(*this, sPic_, ePic_, effect);
    detail_ = QImage();
    takeResult();
}

void frmImgEdit::ResizePic(int w, int h)
{
    // Only the first of a chain of Shrink and Grow steps keeps a detail: Shrink then Grow still
    // samples the picture as it was before the Shrink.
    if (detail_.isNull())
        detail_ = current_.image();
    sPic_.setImage(current_.image());
    // Shrinking a 1 × 1 picture asks for 0 × 0, which becomes 1 × 1 here.
    StretchPicture(sPic_, ePic_, std::max(w, 1), std::max(h, 1), this);
    takeResult();
}

// The image of ePic becomes the current picture; ePic starts over white.
void frmImgEdit::takeResult()
{
    current_.setImage(ePic_.image());
    clearTo(ePic_, current_.width(), current_.height());
    pictureChanged();
}

void frmImgEdit::Abled(bool flag)
{
    for (QPushButton *button : Btn_)
        button->setEnabled(flag);
}

void frmImgEdit::Btn_Click(int index)
{
    // All buttons stay disabled while the action runs. They are enabled again when it returns,
    // also after OK or Cancel has hidden the window.
    Abled(false);
    switch (index) {
    case BtnEffects:
        popUpEffects();
        break;
    case BtnOk:
        acceptPicture();
        break;
    case BtnCancel:
        dropPicture();
        break;
    case BtnShrink:
        // Integer halving: 5 × 3 becomes 2 × 1.
        ResizePic(current_.width() / 2, current_.height() / 2);
        break;
    case BtnFlipH:
        PicHandle(Effect::FlipH);
        break;
    case BtnFlipV:
        PicHandle(Effect::FlipV);
        break;
    case BtnGrow:
        growPicture();
        break;
    case BtnReload:
        reloadPicture();
        break;
    default:
        break;
    }
    Abled(true);
}

// A click pops the menu up at the pointer; the keyboard (Space, Enter) at
// the button, where the user is looking.
void frmImgEdit::popUpEffects()
{
    QPushButton *button = Btn_[BtnEffects];
    const bool pointerOnButton = button->rect().contains(button->mapFromGlobal(QCursor::pos()));
    // mapToGlobal(0, height) is the button's bottom left corner, so the menu opens just below it.
    MenuEffect_->exec(pointerOnButton ? QCursor::pos() : button->mapToGlobal(QPoint(0, button->height())));
}

void frmImgEdit::growPicture()
{
    const int w = current_.width();
    const int h = current_.height();
    if (w >= kGrowWidthLimit || h >= kGrowHeightLimit) {
        ctx_.ui.messageBox(this, GrowLimitText(w, h), GrowLimitTitle(), platform::MsgIcon::Information,
                           platform::MsgButtons::Ok);
        return;
    }
    ResizePic(2 * w, 2 * h);
}

void frmImgEdit::reloadPicture()
{
    if (!owner_)
        return;
    // The preview becomes the shown picture, and the owner's detail replaces any detail kept here.
    current_.setImage(owner_->previewPicture());
    detail_ = owner_->detailPicture();
    pictureChanged();
}

void frmImgEdit::acceptPicture()
{
    if (owner_)
        owner_->acceptEditedPicture(current_.image(), detail_, current_.width(), current_.height());
    hide();
    stopRequest().request();
}

void frmImgEdit::dropPicture()
{
    hide();
    stopRequest().request();
}

void frmImgEdit::Unload() { stopRequest().request(); }

void frmImgEdit::closeEvent(QCloseEvent *event)
{
    // The window lives as long as the program: closing only hides it.
    try {
        // The window stays alive, so Unload only sets the stop request.
        Unload();
    } catch (const std::exception &) {
        ctx_.ui.messageBox(this, UnloadFailureText(), UnloadFailureTitle(), platform::MsgIcon::Information,
                           platform::MsgButtons::Ok);
    }
    event->accept();
}

// Enter is OK (unless a focused button took it), Escape is Cancel.
void frmImgEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // The keypad modifier counts as plain, so the keypad's Enter also presses OK.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    // Keys are ignored while Btn_Click has the buttons disabled; click() emits clicked, so the
    // press takes the same path as a mouse click.
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter) && Btn_[BtnOk]->isEnabled()) {
        Btn_[BtnOk]->click();
        return;
    }
    if (plain && key == Qt::Key_Escape && Btn_[BtnCancel]->isEnabled()) {
        Btn_[BtnCancel]->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmImgEdit::paintEvent(QPaintEvent *)
{
    // The separator above the strip: a white line over a light gray one.
    QPainter painter(this);
    // Gray at y 312 and white at y 313, lying between the button rows that end at 305 and start at
    // 320, and reaching to 8 pixels short of the right edge.
    painter.setPen(QColor(160, 160, 160));
    const int right = width() - 8;
    painter.drawLine(8, 312, right, 312);
    painter.setPen(Qt::white);
    painter.drawLine(8, 313, right, 313);
}

void frmImgEdit::setStatusText(const QString &text) { lblState_->setText(text); }

void frmImgEdit::runFailed() { ReportEffectFailure(ctx_.ui, this); }

void frmImgEdit::pictureChanged()
{
    // Keeps the view at least 1 × 1 pixel.
    thTable_->resize(std::max(current_.width(), 1), std::max(current_.height(), 1));
    thTable_->refresh();
    updateScrollBars();
}

void frmImgEdit::updateScrollBars()
{
    const int w = current_.width();
    const int h = current_.height();
    // A bar is enabled only when the picture is larger than the container in its direction.
    thHS_->setEnabled(w > thContainer_->width());
    thVS_->setEnabled(h > thContainer_->height());
    thHS_->setRange(0, scrollMaximum(w, thContainer_->width()));
    thVS_->setRange(0, scrollMaximum(h, thContainer_->height()));
    // The new ranges may clamp the bars' values, so the picture is placed again from them.
    scrollTo();
}

void frmImgEdit::scrollTo()
{
    // Negative offsets slide the picture left and up by the scrolled amount.
    thTable_->move(-thHS_->value(), -thVS_->value());
    // Focus returns to the picture container after each scroll, but not while the window is
    // hidden.
    if (isVisible())
        thContainer_->setFocus();
}

} // namespace imageeditor
