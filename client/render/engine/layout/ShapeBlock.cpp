#include "client/render/engine/layout/ShapeBlock.h"

#include <QPainter>

namespace Renderengine {

void ShapeBlock::paint(PaintContext& context, QPointF topLeft) const
{
    if (!pen_.visible()) {
        return;
    }
    const QPointF origin = topLeft + QPointF(offsetX_, 0);
    if (kind_ == Kind::Line) {
        context.painter.save();
        pen_.paint(context.painter, origin + from_, origin + to_);
        context.painter.restore();
        return;
    }
    QPainter& painter = context.painter;
    painter.save();
    painter.setPen(QPen(pen_.color, pen_.width, pen_.style));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(origin + from_, origin + to_).normalized());
    painter.restore();
}

}  // namespace Renderengine
