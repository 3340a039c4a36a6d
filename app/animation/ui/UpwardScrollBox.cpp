/*
 * Pairs a read-only line edit with a vertical scroll bar and keeps the edit showing the number.
 * The bar's range is 0 to maximum minus minimum and is read upside down, so its top position shows
 * the maximum. Every bar move, and every setValue, rewrites the edit's text.
 */
#include "animation/ui/UpwardScrollBox.h"

#include "common/ui/GrowLayout.h"

#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace animation {

namespace {
constexpr int kBarWidth = 16;
} // namespace

UpwardScrollBox::UpwardScrollBox(QWidget *parent, int minimum, int maximum, int smallStep, int largeStep)
    : QObject(parent), box_(new QLineEdit(parent)), bar_(new QScrollBar(Qt::Vertical, parent)), minimum_(minimum),
      maximum_(maximum)
{
    box_->setReadOnly(true);
    bar_->setRange(0, maximum - minimum);
    bar_->setSingleStep(smallStep);
    bar_->setPageStep(largeStep);
    // The box is read-only: the bar is how the keyboard changes the number.
    bar_->setFocusPolicy(Qt::TabFocus);
    connect(bar_, &QScrollBar::valueChanged, this, [this] { barMoved(); });
    barMoved();
}

// With minimum 1 and maximum 100, bar position 0 reads 100 and position 99 reads 1.
int UpwardScrollBox::value() const { return maximum_ - bar_->value(); }

void UpwardScrollBox::setValue(int value)
{
    // The value is clamped first: setValue(150) with maximum 100 puts the bar at 0. barMoved is
    // also called directly, because valueChanged does not fire when the position does not change.
    bar_->setValue(maximum_ - std::clamp(value, minimum_, maximum_));
    barMoved();
}

void UpwardScrollBox::barMoved() { box_->setText(QString::number(value())); }

void UpwardScrollBox::place(int x, int y, int boxWidth, int height)
{
    common::Place(box_, QRect(x, y, boxWidth, height));
    common::Place(bar_, QRect(x + boxWidth, y, kBarWidth, height));
}

void UpwardScrollBox::setToolTip(const QString &text)
{
    box_->setToolTip(text);
    bar_->setToolTip(text);
}

void UpwardScrollBox::setEnabled(bool on)
{
    box_->setEnabled(on);
    bar_->setEnabled(on);
}

} // namespace animation
