/*
 * Wraps one content block in margins, padding, background and frame, and takes its height from
 * that content or from a fixed height. The constructor measures once, and splitting does not alter
 * a box: it splits the content and builds new boxes around the parts, which measure themselves
 * afresh. Painting goes from back to front: background, content, frame.
 */
#include "client/render/engine/layout/BoxBlock.h"

namespace Renderengine {

BoxBlock::BoxBlock(double containerWidth, const Geometry& geometry, BlockPtr content)
    : Block(containerWidth, 0), geometry_(geometry), content_(std::move(content))
{
    measure();
}

void BoxBlock::measure()
{
    const Edges& m = geometry_.margin;
    const Edges& p = geometry_.padding;
    const double box = geometry_.fixedHeight.value_or(p.top + content_->height() + p.bottom);
    height_ = m.top + box + m.bottom;
    keepWhole_ = geometry_.keepWhole || geometry_.fixedHeight.has_value();
    forcedBreak_ = !geometry_.fixedHeight && content_->forcedBreak();
}

Split BoxBlock::splitInside(const Room& room) const
{
    if (geometry_.fixedHeight) {
        return {nullptr, shared_from_this()};
    }
    const Edges& m = geometry_.margin;
    const Edges& p = geometry_.padding;
    // The bottom margin is left out, so a box may fit by dropping it. With 100 mm left, a top
    // margin of 5 and paddings of 3 and 3, the content gets 89.
    const double extra = m.top + p.top + p.bottom;
    const Split inner = content_->split({room.available - extra, room.page - extra, room.atPageTop});
    if (!inner.first) {
        return {nullptr, shared_from_this()};
    }
    Geometry firstGeometry = geometry_;
    firstGeometry.margin.bottom = 0;
    auto first = std::make_shared<BoxBlock>(width_, firstGeometry, inner.first);
    BlockPtr rest;
    if (inner.rest) {
        Geometry restGeometry = geometry_;
        restGeometry.margin.top = 0;
        rest = std::make_shared<BoxBlock>(width_, restGeometry, inner.rest);
    }
    return {first, rest};
}

void BoxBlock::paint(PaintContext& context, QPointF topLeft) const
{
    const Edges& m = geometry_.margin;
    const Edges& p = geometry_.padding;
    const QRectF box(topLeft.x() + geometry_.offsetX, topLeft.y() + m.top, geometry_.boxWidth,
                     height_ - m.top - m.bottom);
    if (geometry_.background.isValid()) {
        context.painter.fillRect(box, geometry_.background);
    }
    double contentTop = box.top() + p.top;
    // A fixed height of 40 with paddings of 5 and 5 around content of 10 leaves 20 spare; Middle
    // moves the content down by 10, bottom alignment by 20.
    const double spare = box.height() - p.top - p.bottom - content_->height();
    if (spare > 0 && geometry_.contentAlign != VAlign::Top) {
        contentTop += geometry_.contentAlign == VAlign::Middle ? spare / 2 : spare;
    }
    content_->paint(context, QPointF(box.left() + p.left, contentTop));
    // Frames lie inside the box, so that thick frames do not reach the neighbours.
    const Borders& b = geometry_.borders;
    const QRectF frame = box.adjusted(b.left.width / 2, b.top.width / 2, -b.right.width / 2, -b.bottom.width / 2);
    b.paint(context.painter, frame);
}

}  // namespace Renderengine
