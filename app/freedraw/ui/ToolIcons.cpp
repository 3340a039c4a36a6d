#include "freedraw/ui/ToolIcons.h"

#include <QPainter>
#include <QPixmap>

namespace freedraw {

namespace {
constexpr int kSize = 19;

QPixmap blank()
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}
} // namespace

QIcon PencilIcon()
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 140, 30), 4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(15, 3), QPointF(6, 12));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(6, 12), QPointF(3, 16));
    return QIcon(pixmap);
}

QIcon EraserIcon()
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(240, 120, 140));
    painter.drawRect(3, 6, 12, 8);
    painter.setBrush(Qt::white);
    painter.drawRect(3, 6, 4, 8);
    return QIcon(pixmap);
}

} // namespace freedraw
