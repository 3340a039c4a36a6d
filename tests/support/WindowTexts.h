#pragma once

// What a person reads in a window: the texts of its labels, buttons, group
// boxes and list entries, and the checks that each is shown whole and in
// the window's language.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace testsupport {

// The caption as shown: without the mnemonic marker.
inline QString shownCaption(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// Controls under `window` (itself included) that are not hidden on purpose:
// a page not in front counts, a control the window hid does not.
inline std::vector<QWidget *> placedControls(QWidget &window)
{
    std::vector<QWidget *> placed{&window};
    for (QWidget *w : window.findChildren<QWidget *>()) {
        bool hidden = false;
        for (QWidget *up = w; up && up != &window; up = up->parentWidget())
            hidden = hidden || up->isHidden();
        // The parts inside a combo box are the combo box's business.
        for (QWidget *up = w->parentWidget(); up && up != &window; up = up->parentWidget())
            hidden = hidden || qobject_cast<QComboBox *>(up);
        if (!hidden)
            placed.push_back(w);
    }
    return placed;
}

inline int comboTextRoom(const QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
}

// The texts of `w` that its size cuts off; empty when all are whole.
inline QStringList cutTexts(const QWidget *w)
{
    QStringList cut;
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        const QString text = label->text();
        if (text.isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(text))
            return cut;
        const QRect room = label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(),
                                                                         label->margin(), label->margin()));
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, label->wordWrap() ? room.width() : 100000, 100000),
            int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), text);
        // A line a pixel or two taller than its label still reads; a
        // wrapped line that falls out of it does not.
        const bool lineLost = label->wordWrap() && needed.height() > room.height() + label->fontMetrics().height() / 2;
        if (needed.width() > room.width() || lineLost)
            cut << text;
    } else if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
        auto *option = qobject_cast<const QAbstractButton *>(w);
        if (!option->text().isEmpty() && option->sizeHint().width() > option->width())
            cut << option->text();
    } else if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
        const QString text = shownCaption(button->text());
        if (!text.isEmpty() && button->fontMetrics().horizontalAdvance(text) + 8 > button->width())
            cut << button->text();
    } else if (auto *group = qobject_cast<const QGroupBox *>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect title =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        if (!group->title().isEmpty() && title.right() >= group->width())
            cut << group->title();
    } else if (auto *box = qobject_cast<const QComboBox *>(w)) {
        const int room = comboTextRoom(box);
        for (int i = 0; i < box->count(); ++i)
            if (box->fontMetrics().horizontalAdvance(box->itemText(i)) > room)
                cut << box->itemText(i);
    }
    return cut;
}

// The captions a person reads in `w` (not what they typed: line edits and
// text views hold the user's words).
inline QStringList captionsOf(const QWidget *w)
{
    QStringList texts;
    if (auto *label = qobject_cast<const QLabel *>(w))
        texts << label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        texts << shownCaption(button->text());
    else if (auto *group = qobject_cast<const QGroupBox *>(w))
        texts << shownCaption(group->title());
    else if (auto *box = qobject_cast<const QComboBox *>(w); box && !box->isEditable())
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
    if (!w->toolTip().isEmpty()) {
        // A box's tooltip may repeat what the box holds (a gray set): the
        // user's characters, not a caption.
        QString tip = w->toolTip();
        if (auto *edit = qobject_cast<const QLineEdit *>(w); edit && !edit->text().isEmpty())
            tip.remove(edit->text());
        texts << tip;
    }
    if (w->isWindow() && !w->windowTitle().isEmpty())
        texts << w->windowTitle();
    return texts;
}

// English words left in a text meant for another language: any run of two
// or more Latin letters but names and abbreviations (HTML, RGB, px), which
// read the same in every language. A text that is a font's name is a name.
inline QStringList englishWords(const QString &text)
{
    static const std::set<QString> names = {QStringLiteral("Glyphmoor"), QStringLiteral("px"),
                                            QStringLiteral("pt"),        QStringLiteral("http"),
                                            QStringLiteral("https"),     QStringLiteral("www"),
                                            QStringLiteral("Unicode"),
                                            // the add-in program Free Draw and Word Art start
                                            QStringLiteral("Spacefold")};
    static const QStringList fontNames = QFontDatabase::families() +
                                         QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Courier New"),
                                                     QStringLiteral("SimSun"), QStringLiteral("Fixedsys"),
                                                     QStringLiteral("System"), QStringLiteral("Arial")};
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList english;
    if (fontNames.contains(text.trimmed()))
        return english;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString found = it.next().captured();
        const bool abbreviation = found == found.toUpper() && found.size() <= 5;
        if (!abbreviation && !names.count(found))
            english << found;
    }
    return english;
}

inline QString describeControl(const QWidget *w)
{
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
}

// How the controls of a window lie to one another: along each row (controls
// whose heights meet) which lies wholly left of which, down each column
// (controls whose widths meet) which lies wholly above which, and which
// siblings overlap. A layout that gives a larger window its extra room
// keeps the first two and adds none to the third.
struct Arrangement {
    using Pairs = std::set<std::pair<const QWidget *, const QWidget *>>;
    std::map<const QWidget *, QRect> places; // in the window, as far as shown
    Pairs leftOf;
    Pairs above;
    Pairs overlapping;
};

// The controls a person sees and places: not the parts that make up a
// text view, a list or a combo box, and not what is hidden.
inline std::vector<QWidget *> arrangedControls(QWidget &window)
{
    std::vector<QWidget *> controls;
    for (QWidget *w : placedControls(window)) {
        if (w == &window || !w->isVisibleTo(&window) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        bool part = false;
        for (QWidget *up = w->parentWidget(); up && up != &window; up = up->parentWidget())
            part = part || qobject_cast<QAbstractScrollArea *>(up);
        if (!part)
            controls.push_back(w);
    }
    return controls;
}

// The part of `w` that shows: its place in the window cut to its parents'
// (a canvas larger than its view shows only the view).
inline QRect shownPlace(const QWidget *w, const QWidget &window)
{
    QRect place(w->mapTo(&window, QPoint(0, 0)), w->size());
    for (const QWidget *up = w->parentWidget(); up && up != &window; up = up->parentWidget())
        place &= QRect(up->mapTo(&window, QPoint(0, 0)), up->size());
    return place;
}

inline Arrangement arrangementOf(QWidget &window)
{
    Arrangement a;
    for (const QWidget *w : arrangedControls(window))
        if (const QRect place = shownPlace(w, window); !place.isEmpty())
            a.places[w] = place;
    for (const auto &[one, r1] : a.places) {
        for (const auto &[other, r2] : a.places) {
            if (one == other)
                continue;
            const bool sameRow = r1.top() <= r2.bottom() && r2.top() <= r1.bottom();
            const bool sameColumn = r1.left() <= r2.right() && r2.left() <= r1.right();
            if (sameRow && r1.right() < r2.left())
                a.leftOf.insert({one, other});
            if (sameColumn && r1.bottom() < r2.top())
                a.above.insert({one, other});
            if (one->parentWidget() == other->parentWidget() && r1.intersects(r2))
                a.overlapping.insert({one, other});
        }
    }
    return a;
}

// What changed for the worse from `before` to `after`, one line each:
// controls side by side in a row, or one above the other in a column,
// that no longer are, and siblings that newly overlap.
inline QStringList arrangementFaults(const Arrangement &before, const Arrangement &after)
{
    QStringList faults;
    const auto name = [](const QWidget *w) { return describeControl(w); };
    const auto placeAfter = [&after](const QWidget *w) {
        const auto found = after.places.find(w);
        return found == after.places.end() ? QRect() : found->second;
    };
    for (const auto &[one, other] : before.leftOf)
        if (!(placeAfter(one).right() < placeAfter(other).left()))
            faults << name(one) + QStringLiteral(" is no longer left of ") + name(other);
    for (const auto &[one, other] : before.above)
        if (!(placeAfter(one).bottom() < placeAfter(other).top()))
            faults << name(one) + QStringLiteral(" is no longer above ") + name(other);
    for (const auto &[one, other] : after.overlapping)
        if (!before.overlapping.count({one, other}))
            faults << name(one) + QStringLiteral(" now overlaps ") + name(other);
    return faults;
}

} // namespace testsupport
