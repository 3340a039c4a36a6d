#pragma once

// The art as the chosen format shows it, in the window's preview box:
// shrunk to fit the box, or at 100 % with scroll bars.

#include <QImage>
#include <QScrollArea>

class QLabel;

namespace conversion {

class ArtView : public QScrollArea {
    Q_OBJECT

public:
    explicit ArtView(QWidget *parent = nullptr);

    void setArt(const QImage &art);
    // Shown in place of the art while there is none ("" for nothing).
    void setNote(const QString &note);
    const QImage &art() const { return art_; }
    // true: the whole art in the box (never enlarged); false: 100 %.
    void setFit(bool fit);
    bool fit() const { return fit_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showArt();

    QLabel *canvas_ = nullptr;
    QImage art_;
    QString note_;
    bool fit_ = true;
};

} // namespace conversion
