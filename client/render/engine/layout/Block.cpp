/*
 * Fits a block to the room left on a page: whole if it fits, otherwise moved on, split inside, or
 * sliced when a page top allows nothing else.
 */
#include "client/render/engine/layout/Block.h"

#include "client/render/engine/layout/SliceBlock.h"

namespace Renderengine {

Split Block::split(const Room& room) const
{
    BlockPtr self = shared_from_this();
    // A forced break sends even a block that fits to splitInside().
    if (height_ <= room.available + kEpsilon && !forcedBreak_) {
        return {self, nullptr};
    }
    if (keepWhole_ && !room.atPageTop && !forcedBreak_) {
        return {nullptr, self};
    }
    Split result = splitInside(room);
    if (!result.first && room.atPageTop) {
        result = SliceBlock::cut(self, room.available);
    }
    return result;
}

Split Block::splitInside(const Room& /*room*/) const
{
    return {nullptr, shared_from_this()};
}

}  // namespace Renderengine
