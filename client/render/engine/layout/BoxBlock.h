#pragma once

#include "client/render/engine/layout/Block.h"
#include "client/render/engine/layout/BoxDecoration.h"
#include "client/render/engine/style/Style.h"

#include <optional>

namespace Renderengine {

// The box of a block element around its content: margins, padding, frame, background, a width
// narrower than the container placed by `align`, a fixed height, and "keep whole". Split parts
// repeat the frame; the top margin stays with the first part and the bottom margin with the last.
class BoxBlock final : public Block
{
public:
    struct Geometry
    {
        Edges margin;
        Edges padding;
        Borders borders;
        QColor background;  // invalid: transparent
        double offsetX = 0;  // box's left edge within the container
        double boxWidth = 0;
        std::optional<double> fixedHeight;  // of the box without margins
        VAlign contentAlign = VAlign::Top;
        bool keepWhole = false;
    };

    BoxBlock(double containerWidth, const Geometry& geometry, BlockPtr content);

    const BlockPtr& content() const { return content_; }
    const Geometry& geometry() const { return geometry_; }

    void paint(PaintContext& context, QPointF topLeft) const override;

protected:
    Split splitInside(const Room& room) const override;

private:
    void measure();

    Geometry geometry_;
    BlockPtr content_;
};

}  // namespace Renderengine
