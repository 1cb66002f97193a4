#pragma once

#include "client/render/engine/layout/Block.h"
#include "client/render/engine/layout/BoxDecoration.h"

namespace Renderengine {

// A straight line from one point to another, or an ellipse in the rectangle of the two points,
// inside a box of the block's width and height (offset by `align`).
class ShapeBlock final : public Block
{
public:
    enum class Kind { Line, Ellipse };

    ShapeBlock(Kind kind, double width, double height, double offsetX, QPointF from, QPointF to, BorderSide pen)
        : Block(width, height), kind_(kind), offsetX_(offsetX), from_(from), to_(to), pen_(pen)
    {
    }

    void paint(PaintContext& context, QPointF topLeft) const override;

private:
    Kind kind_;
    double offsetX_;
    QPointF from_;
    QPointF to_;
    BorderSide pen_;
};

}  // namespace Renderengine
