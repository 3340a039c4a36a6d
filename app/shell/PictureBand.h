#pragma once

// A strip of the main window that shows one of the shell's pictures at its
// top left and, where the window is larger than the picture, carries the
// picture's last column on to the right and its last row on downwards, so
// the banner and the left bar grow with the window without being
// stretched. The picture is drawn from its twice-as-large version on
// screens of a higher pixel density.

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace shell {

class PictureBand : public QWidget {
    Q_OBJECT

public:
    // picture: the name of a shell picture (":/shell/NAME.png").
    PictureBand(const QString &picture, QWidget *parent);

    // The picture for a device pixel ratio: "NAME@2x.png" above 1.
    static QPixmap ShellPixmap(const QString &picture, qreal devicePixelRatio);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString picture_;
};

} // namespace shell
