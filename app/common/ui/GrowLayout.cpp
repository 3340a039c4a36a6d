#include "common/ui/GrowLayout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace common {

namespace {
int share(int extra, double part) { return static_cast<int>(std::lround(extra * part)); }

QString shownCaption(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}
} // namespace

int TextWidthNeeded(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull() ||
            label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
            return 0;
        const QMargins frame = label->contentsMargins();
        return label->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), int(label->alignment()), label->text()).width() +
               frame.left() + frame.right() + 2 * label->margin();
    }
    if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget)) {
        auto *option = static_cast<const QAbstractButton *>(widget);
        return option->text().isEmpty() ? 0 : option->sizeHint().width();
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        const QString text = shownCaption(button->text());
        if (text.isEmpty())
            return 0;
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return button->fontMetrics().horizontalAdvance(text) + 10 + icon;
    }
    if (auto *group = qobject_cast<const QGroupBox *>(widget)) {
        if (group->title().isEmpty())
            return 0;
        // Where the style starts the title, and the title's own width (the
        // style's title rectangle ends at the frame's edge).
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        return title.left() + group->fontMetrics().horizontalAdvance(shownCaption(group->title())) + 8;
    }
    return 0;
}

GrowLayout::GrowLayout(QWidget *parent, QSize drawn) : QLayout(parent), drawn_(drawn)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

GrowLayout::~GrowLayout()
{
    for (Placed &p : placed_)
        delete p.item;
}

void PlaceWidget(QWidget *widget, const QRect &drawn, Follow how)
{
    QWidget *parent = widget->parentWidget();
    auto *grow = dynamic_cast<GrowLayout *>(parent->layout());
    if (!grow)
        grow = new GrowLayout(parent, parent->size());
    grow->placeWidget(widget, drawn, how);
}

void GrowLayout::placeWidget(QWidget *widget, const QRect &drawn, Follow how)
{
    // In its place at once, before the layout first runs.
    widget->setGeometry(drawn);
    // A control placed again (the window shows another arrangement) moves.
    for (Placed &p : placed_)
        if (p.item->widget() == widget) {
            p.drawn = drawn;
            p.how = how;
            invalidate();
            return;
        }
    addChildWidget(widget);
    placed_.push_back({new QWidgetItem(widget), drawn, how});
    invalidate();
}

void GrowLayout::addItem(QLayoutItem *item)
{
    // Items come through place(); one added otherwise keeps its own size
    // at the top left.
    placed_.push_back({item, QRect(QPoint(0, 0), item->sizeHint()), follow::Stay});
}

QLayoutItem *GrowLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? placed_[static_cast<std::size_t>(index)].item : nullptr;
}

QLayoutItem *GrowLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem *item = placed_[static_cast<std::size_t>(index)].item;
    placed_.erase(placed_.begin() + index);
    return item;
}

int GrowLayout::count() const { return static_cast<int>(placed_.size()); }

QSize GrowLayout::textNeed() const
{
    QSize need(0, 0);
    for (const Placed &p : placed_) {
        QWidget *w = p.item->widget();
        // Hidden controls count too: a page not in front, a frame shown
        // later, must fit when they are shown.
        if (!w)
            continue;
        int wantWidth = TextWidthNeeded(w);
        int wantHeight = 0;
        if (QLayout *inner = w->layout()) {
            const QSize innerMinimum = inner->totalMinimumSize();
            wantWidth = std::max(wantWidth, innerMinimum.width());
            wantHeight = innerMinimum.height();
        } else if (!qobject_cast<QLabel *>(w) && !qobject_cast<QAbstractButton *>(w) &&
                   !qobject_cast<QGroupBox *>(w)) {
            // A container of ours without a layout, or a plain control:
            // its own minimum, where it sets one.
            wantWidth = std::max(wantWidth, w->minimumWidth());
            wantHeight = w->minimumHeight();
        }
        if (p.how.growX > 0 && wantWidth > p.drawn.width())
            need.setWidth(std::max(need.width(), static_cast<int>(std::ceil((wantWidth - p.drawn.width()) / p.how.growX))));
        if (p.how.growY > 0 && wantHeight > p.drawn.height())
            need.setHeight(
                std::max(need.height(), static_cast<int>(std::ceil((wantHeight - p.drawn.height()) / p.how.growY))));
    }
    return need;
}

QSize GrowLayout::minimumSize() const
{
    // The places are in the whole widget's coordinates; Qt adds the
    // widget's own margins (a frame's title and border) to what a layout
    // asks for.
    const QMargins margins = parentWidget() ? parentWidget()->contentsMargins() : QMargins();
    const QSize whole = drawn_ + textNeed();
    return {std::max(0, whole.width() - margins.left() - margins.right()),
            std::max(0, whole.height() - margins.top() - margins.bottom())};
}

QSize GrowLayout::sizeHint() const { return minimumSize(); }

Qt::Orientations GrowLayout::expandingDirections() const { return Qt::Horizontal | Qt::Vertical; }

void GrowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    // Places count from the widget's top left corner, not from inside its
    // margins (a frame's title and border): as they were drawn.
    const QRect whole = parentWidget() ? parentWidget()->rect() : rect;
    const int extraWidth = std::max(0, whole.width() - drawn_.width());
    const int extraHeight = std::max(0, whole.height() - drawn_.height());
    for (const Placed &p : placed_) {
        const QRect &d = p.drawn;
        const int x = whole.x() + d.x() + share(extraWidth, p.how.moveX);
        const int y = whole.y() + d.y() + share(extraHeight, p.how.moveY);
        const int w = d.width() + share(extraWidth, p.how.growX);
        const int h = d.height() + share(extraHeight, p.how.growY);
        // Straight to the widget: the layout item would hold the control
        // to its size hint and alignment, and the place is what counts.
        if (QWidget *widget = p.item->widget())
            widget->setGeometry(x, y, w, h);
        else
            p.item->setGeometry(QRect(x, y, w, h));
    }
}

} // namespace common
