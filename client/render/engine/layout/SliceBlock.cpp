#include "client/render/engine/layout/SliceBlock.h"

#include <QPainter>

namespace Renderengine {

SliceBlock::SliceBlock(BlockPtr source, double offset, double height)
    : Block(source->width(), height), source_(std::move(source)), offset_(offset)
{
}

Split SliceBlock::cut(const BlockPtr& block, double available)
{
    BlockPtr source = block;
    double offset = 0;
    if (const auto* slice = dynamic_cast<const SliceBlock*>(block.get())) {
        source = slice->source_;
        offset = slice->offset_;
    }
    const double total = block->height();
    // A page with no room at all still takes a band, so that pagination always moves on.
    const double first = std::min(total, std::max(available, 1.0));
    BlockPtr rest;
    if (total - first > kEpsilon) {
        rest = std::make_shared<SliceBlock>(source, offset + first, total - first);
    }
    return {std::make_shared<SliceBlock>(source, offset, first), rest};
}

void SliceBlock::paint(PaintContext& context, QPointF topLeft) const
{
    QPainter& painter = context.painter;
    painter.save();
    // Pens may reach a little beyond the box; keep them, but nothing of the next band.
    painter.setClipRect(QRectF(topLeft.x() - 5, topLeft.y(), width_ + 10, height_), Qt::IntersectClip);
    source_->paint(context, QPointF(topLeft.x(), topLeft.y() - offset_));
    painter.restore();
}

}  // namespace Renderengine
