#pragma once

#include "client/render/engine/layout/Block.h"

#include <QImage>
#include <QRectF>

namespace Renderengine {

// A picture drawn into a rectangle of its block (the rectangle already scaled and aligned).
// An image that could not be read keeps its place and draws nothing.
class ImageBlock final : public Block
{
public:
    ImageBlock(double width, double height, QImage image, QRectF target, bool smooth)
        : Block(width, height), image_(std::move(image)), target_(target), smooth_(smooth)
    {
    }

    void paint(PaintContext& context, QPointF topLeft) const override;

private:
    QImage image_;
    QRectF target_;
    bool smooth_;
};

}  // namespace Renderengine
