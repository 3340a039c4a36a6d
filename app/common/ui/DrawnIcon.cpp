/*
 * Builds an icon from a drawing callback by painting it into transparent pixmaps at ratios 1 and
 * 2.
 */
#include "common/ui/DrawnIcon.h"

#include <QPainter>
#include <QPixmap>

namespace common {

QIcon DrawnIcon(QSize size, const std::function<void(QPainter &)> &draw)
{
    QIcon icon;
    for (const int ratio : {1, 2}) {
        QPixmap pixmap(size * ratio);
        // The ratio lets draw use the icon's own coordinates on the doubled pixmap.
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            draw(painter);
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace common
