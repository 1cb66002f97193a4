#include "client/render/engine/layout/StackBlock.h"

namespace Renderengine {

StackBlock::StackBlock(double width, std::vector<BlockPtr> blocks, std::vector<PlacedBlock> placed)
    : Block(width, 0), blocks_(std::move(blocks)), placed_(std::move(placed))
{
    for (const BlockPtr& block : blocks_) {
        height_ += block->height();
        forcedBreak_ = forcedBreak_ || block->forcedBreak();
    }
}

Split StackBlock::splitInside(const Room& room) const
{
    std::vector<BlockPtr> first;
    double top = 0;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        const BlockPtr& block = blocks_[i];
        const bool breakHere = dynamic_cast<const PageBreakBlock*>(block.get()) != nullptr;
        Split part;
        if (breakHere) {
            if (first.empty()) {
                continue;  // a break at the top of a page would leave the page empty
            }
            part.rest = nullptr;
        } else {
            part = block->split(room.less(top, first.empty()));
            if (part.first) {
                first.push_back(part.first);
                top += part.first->height();
            }
            if (!part.rest) {
                continue;
            }
        }
        if (first.empty()) {
            return {nullptr, shared_from_this()};
        }
        std::vector<BlockPtr> rest;
        if (part.rest) {
            rest.push_back(part.rest);
        }
        rest.insert(rest.end(), blocks_.begin() + std::ptrdiff_t(i) + 1, blocks_.end());
        BlockPtr restBlock;
        if (!rest.empty()) {
            restBlock = std::make_shared<StackBlock>(width_, std::move(rest));
        }
        return {std::make_shared<StackBlock>(width_, std::move(first), placed_), restBlock};
    }
    if (first.empty()) {
        return {nullptr, shared_from_this()};
    }
    return {std::make_shared<StackBlock>(width_, std::move(first), placed_), nullptr};
}

void StackBlock::paint(PaintContext& context, QPointF topLeft) const
{
    double top = topLeft.y();
    for (const BlockPtr& block : blocks_) {
        block->paint(context, QPointF(topLeft.x(), top));
        top += block->height();
    }
    for (const PlacedBlock& placed : placed_) {
        placed.paint(context, topLeft);
    }
}

}  // namespace Renderengine
