#pragma once

// A read-only number box with a vertical scroll bar beside it whose upper
// arrow increases the number. The bar runs top to bottom like any other;
// the number is read upside down from its position.

#include <QObject>

class QLineEdit;
class QScrollBar;
class QWidget;

namespace animation {

class UpwardScrollBox : public QObject {
    Q_OBJECT

public:
    UpwardScrollBox(QWidget *parent, int minimum, int maximum, int smallStep, int largeStep);

    int value() const;
    void setValue(int value);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    // The box at x, y in its parent's layout, the bar beside it.
    void place(int x, int y, int boxWidth, int height);
    void setToolTip(const QString &text);
    void setEnabled(bool on);

    QLineEdit *box() const { return box_; }
    QScrollBar *bar() const { return bar_; }

private:
    void barMoved();

    QLineEdit *box_;
    QScrollBar *bar_;
    int minimum_;
    int maximum_;
};

} // namespace animation
