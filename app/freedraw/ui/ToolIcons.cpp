/*
 * Draws the two tool-button pictures in code at 19x19 through common::DrawnIcon: a brown
 * flat-capped shaft with a black tip for the pencil, and a pink block with a white end for the
 * eraser.
 */
#include "freedraw/ui/ToolIcons.h"

#include "common/ui/DrawnIcon.h"

#include <QPainter>

namespace freedraw {

namespace {
constexpr QSize kSize(19, 19);
} // namespace

QIcon PencilIcon()
{
    return common::DrawnIcon(kSize, [](QPainter &painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(200, 140, 30), 4, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(15, 3), QPointF(6, 12));
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(QPointF(6, 12), QPointF(3, 16));
    });
}

QIcon EraserIcon()
{
    return common::DrawnIcon(kSize, [](QPainter &painter) {
        painter.setPen(Qt::black);
        painter.setBrush(QColor(240, 120, 140));
        painter.drawRect(3, 6, 12, 8);
        painter.setBrush(Qt::white);
        painter.drawRect(3, 6, 4, 8);
    });
}

} // namespace freedraw
