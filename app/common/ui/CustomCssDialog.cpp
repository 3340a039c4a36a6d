/*
 * Builds a modal tool dialog in which a vertical scroll bar picks a number from 0 to 100 and three
 * option buttons pick %, px or pt. The read-only result box shows the number followed by the unit.
 * preset fills in the number and unit before the dialog is shown. Each scroll or unit change then
 * rebuilds FSize. OK calls confirmed and then accept, while Cancel rejects without calling
 * confirmed.
 */
#include "common/ui/CustomCssDialog.h"

#include "common/ui/GrowLayout.h"

#include <platform/Fonts.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

namespace common {

namespace {

// The number grows upwards: the scroll bar's top end is 100.
int numberFromPosition(int position) { return 100 - position; }

// This mirrors numberFromPosition, and both map 0..100 onto itself, e.g. number 30 sits at
// position 70.
int positionFromNumber(int number) { return 100 - number; }

} // namespace

CustomCssDialog::CustomCssDialog(const QString &caption, const QString &frameCaption, const QString &resultLabel,
                                 QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    setModal(true);
    setFont(platform::Fonts::make(QStringLiteral("MS Sans Serif"), 8.25));
    // A fixed size, drawn for 300 × 150 pixels: a longer caption in
    // another language widens the dialog instead of being cut.
    auto *layout = new GrowLayout(this, QSize(300, 150));
    const Follow widens{0, 1, 0, 0};
    const Follow movesRight{1, 0, 0, 0};
    Place(new QGroupBox(frameCaption, this), QRect(8, 6, 284, 104), widens);

    // Qt's vertical bar grows downwards; the position is mirrored so that
    // the up arrow adds one.
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setRange(0, 100);
    scroll_->setSingleStep(1);
    scroll_->setPageStep(10);
    Place(scroll_, QRect(18, 26, 17, 76));

    percent_ = new QRadioButton(QCoreApplication::translate("CustomCssDialog", "Percent"), this);
    Place(percent_, QRect(46, 28, 80, 19), widens);
    // Percent starts checked, so one option is on before preset chooses another.
    percent_->setChecked(true);
    pixels_ = new QRadioButton(QCoreApplication::translate("CustomCssDialog", "Pixels"), this);
    Place(pixels_, QRect(46, 52, 80, 19), widens);
    point_ = new QRadioButton(QCoreApplication::translate("CustomCssDialog", "Point"), this);
    Place(point_, QRect(46, 76, 80, 19), widens);

    auto *label = new QLabel(resultLabel, this);
    Place(label, QRect(132, 52, 70, 21), movesRight);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    result_ = new QLineEdit(this);
    result_->setReadOnly(true);
    Place(result_, QRect(206, 52, 76, 21), movesRight);

    ok_ = new QPushButton(QCoreApplication::translate("CustomCssDialog", "OK"), this);
    Place(ok_, QRect(132, 118, 75, 25), movesRight);
    // As the default button, OK is what Enter presses, so that route also goes through confirmed.
    ok_->setDefault(true);
    cancel_ = new QPushButton(QCoreApplication::translate("CustomCssDialog", "Cancel"), this);
    Place(cancel_, QRect(215, 118, 75, 25), movesRight);
    // A fixed size constraint holds the dialog at the layout's size, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->activate();

    connect(scroll_, &QScrollBar::valueChanged, this, [this] { scrollChanged(); });
    connect(percent_, &QRadioButton::clicked, this, [this] { unitChosen(QStringLiteral("%")); });
    connect(pixels_, &QRadioButton::clicked, this, [this] { unitChosen(QStringLiteral("px")); });
    connect(point_, &QRadioButton::clicked, this, [this] { unitChosen(QStringLiteral("pt")); });
    // confirmed runs before accept, so it sees the dialog's current values before exec returns.
    connect(ok_, &QPushButton::clicked, this, [this] {
        confirmed();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void CustomCssDialog::preset(std::int16_t number, const QString &unit)
{
    FSNum = number;
    SType = unit;
    // Any unit other than "px" or "pt" checks Percent, although SType keeps the unit exactly as
    // given.
    if (unit == u"px")
        pixels_->setChecked(true);
    else if (unit == u"pt")
        point_->setChecked(true);
    else
        percent_->setChecked(true);
    const int position = positionFromNumber(number);
    // setValue only signals when the position changes, so for an unchanged position rebuild is
    // called directly; without that call the result box would keep an old text. Otherwise
    // scrollChanged does the rebuild. For example, preset(30, "px") with the bar at 100 sets
    // position 70, scrollChanged reads 30 back, and the box shows "30px".
    if (scroll_->value() == position)
        rebuild();
    else
        scroll_->setValue(position);
}

void CustomCssDialog::showEvent(QShowEvent *event)
{
    // Centred on the screen, not on the window that asked.
    if (const QScreen *shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void CustomCssDialog::scrollChanged()
{
    // Reading the number back through numberFromPosition keeps FSNum in 0..100 for any bar
    // position.
    FSNum = static_cast<std::int16_t>(numberFromPosition(scroll_->value()));
    rebuild();
}

void CustomCssDialog::unitChosen(const QString &unit)
{
    // Choosing a unit changes only the unit; the number stays as it was.
    SType = unit;
    rebuild();
}

void CustomCssDialog::rebuild()
{
    // For example, FSNum 45 with SType "pt" gives "45pt".
    FSize = QString::number(FSNum) + SType;
    result_->setText(FSize);
}

} // namespace common
