#pragma once

#include "client/render/engine/layout/Block.h"

#include <QPainter>

namespace Renderengine {

// An absolutely placed block: its top-left corner relative to its reference box, and a rotation
// (degrees counter-clockwise, about the block's centre).
struct PlacedBlock
{
    BlockPtr block;
    QPointF position;
    double rotation = 0;

    void paint(PaintContext& context, QPointF origin) const
    {
        const QPointF topLeft = origin + position;
        if (rotation == 0) {
            block->paint(context, topLeft);
            return;
        }
        QPainter& painter = context.painter;
        const QPointF centre = topLeft + QPointF(block->width() / 2, block->height() / 2);
        painter.save();
        painter.translate(centre);
        painter.rotate(-rotation);
        painter.translate(-centre);
        block->paint(context, topLeft);
        painter.restore();
    }
};

}  // namespace Renderengine
