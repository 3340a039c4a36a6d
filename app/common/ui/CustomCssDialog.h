#pragma once

// What the custom font-size and line-height dialogs share: a number chosen
// with a vertical scroll bar (top 100, bottom 0), a unit chosen with three
// options, and a read-only box with the number followed by the unit.

#include <QDialog>
#include <QString>

#include <cstdint>

class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace common {

class CustomCssDialog : public QDialog {
    Q_OBJECT

public:
    std::int16_t FSNum = 0;
    QString SType = QStringLiteral("%");
    QString FSize;

    // Sets the number, the unit (option and text) and the scroll bar
    // before the dialog is shown.
    void preset(std::int16_t number, const QString &unit);

    QScrollBar *scrollBar() const { return scroll_; }
    QRadioButton *percentOption() const { return percent_; }
    QRadioButton *pixelsOption() const { return pixels_; }
    QRadioButton *pointOption() const { return point_; }
    QLineEdit *resultBox() const { return result_; }
    QPushButton *okButton() const { return ok_; }
    QPushButton *cancelButton() const { return cancel_; }

protected:
    CustomCssDialog(const QString &caption, const QString &frameCaption, const QString &resultLabel, QWidget *parent);
    // OK was pressed: the subclass clears its cancel property.
    virtual void confirmed() = 0;
    void showEvent(QShowEvent *event) override;

private:
    void scrollChanged();
    void unitChosen(const QString &unit);
    void rebuild();

    QScrollBar *scroll_ = nullptr;
    QRadioButton *percent_ = nullptr;
    QRadioButton *pixels_ = nullptr;
    QRadioButton *point_ = nullptr;
    QLineEdit *result_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
};

} // namespace common
