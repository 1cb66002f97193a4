#pragma once

#include "client/render/engine/layout/Block.h"

namespace Renderengine {

// A horizontal band of a block that cannot be split otherwise (an image, a box of fixed height, a
// block taller than a page): the band is painted clipped, so nothing is lost across pages.
class SliceBlock final : public Block
{
public:
    SliceBlock(BlockPtr source, double offset, double height);

    // The band that fits into `available` and the band after it.
    static Split cut(const BlockPtr& block, double available);

    void paint(PaintContext& context, QPointF topLeft) const override;

private:
    BlockPtr source_;
    double offset_;
};

}  // namespace Renderengine
