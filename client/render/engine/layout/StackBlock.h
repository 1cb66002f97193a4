#pragma once

#include "client/render/engine/layout/Block.h"
#include "client/render/engine/layout/PlacedBlock.h"

#include <vector>

namespace Renderengine {

// Blocks one under another (the content of the body, a div or a table cell), with the absolutely
// placed blocks of that container. Splits between its blocks or inside the one that crosses the
// page end; a page break block ends the part. Absolute blocks go with the first part.
class StackBlock final : public Block
{
public:
    StackBlock(double width, std::vector<BlockPtr> blocks, std::vector<PlacedBlock> placed = {});

    static BlockPtr empty(double width) { return std::make_shared<StackBlock>(width, std::vector<BlockPtr>{}); }

    const std::vector<BlockPtr>& blocks() const { return blocks_; }
    const std::vector<PlacedBlock>& placed() const { return placed_; }

    void paint(PaintContext& context, QPointF topLeft) const override;

protected:
    Split splitInside(const Room& room) const override;

private:
    std::vector<BlockPtr> blocks_;
    std::vector<PlacedBlock> placed_;
};

// A forced page break inside flow content.
class PageBreakBlock final : public Block
{
public:
    PageBreakBlock() : Block(0, 0) { forcedBreak_ = true; }
    void paint(PaintContext&, QPointF) const override {}
};

}  // namespace Renderengine
