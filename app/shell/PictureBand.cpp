/*
 * Paints one shell picture at the band's top left. Where the band is larger than the picture, the
 * picture's last device-pixel column is stretched to fill the right side and its last row to fill
 * the area below, with the corner pixel filling the bottom right.
 */
#include "shell/PictureBand.h"

#include <QFileInfo>
#include <QPainter>

namespace shell {

PictureBand::PictureBand(const QString &picture, QWidget *parent) : QWidget(parent), picture_(picture)
{
    // paintEvent fills every pixel (white first, then the picture), so Qt need not clear the band
    // before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPixmap PictureBand::ShellPixmap(const QString &picture, qreal devicePixelRatio)
{
    const QString twice = QStringLiteral(":/shell/%1@2x.png").arg(picture);
    // The @2x picture is used only above ratio 1 and only if that resource exists; otherwise the
    // plain one is used.
    if (devicePixelRatio > 1.0 && QFileInfo::exists(twice)) {
        QPixmap sharp(twice);
        sharp.setDevicePixelRatio(2.0);
        return sharp;
    }
    return QPixmap(QStringLiteral(":/shell/%1.png").arg(picture));
}

void PictureBand::paintEvent(QPaintEvent *)
{
    const QPixmap shown = ShellPixmap(picture_, devicePixelRatioF());
    const qreal ratio = shown.devicePixelRatio();
    // Logical size: a 200 × 60 pixmap at ratio 2 covers 100 × 30.
    const int w = qRound(shown.width() / ratio);
    const int h = qRound(shown.height() / ratio);
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawPixmap(QRect(0, 0, w, h), shown);
    // The last column (row) of device pixels, drawn wide (tall): the same
    // colours on, whatever the ratio.
    const int lastColumn = shown.width() - 1;
    const int lastRow = shown.height() - 1;
    // lastColumn is -1 for a null pixmap, which skips the stretch.
    if (width() > w && lastColumn >= 0)
        p.drawPixmap(QRect(w, 0, width() - w, h), shown, QRect(lastColumn, 0, 1, shown.height()));
    if (height() > h && lastRow >= 0)
        p.drawPixmap(QRect(0, h, w, height() - h), shown, QRect(0, lastRow, shown.width(), 1));
    if (width() > w && height() > h)
        p.drawPixmap(QRect(w, h, width() - w, height() - h), shown, QRect(lastColumn, lastRow, 1, 1));
}

} // namespace shell
