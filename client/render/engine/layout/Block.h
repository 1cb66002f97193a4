#pragma once

#include <QDateTime>
#include <QPointF>

#include <memory>

class QPainter;

namespace Renderengine {

// What a block needs to know while it is painted: the painter (its unit is the millimetre, origin
// at the sheet's top-left corner) and the values of text fields.
struct PaintContext
{
    QPainter& painter;
    int pageNumber = 1;
    int pageCount = 1;
    QDateTime now;
};

class Block;
using BlockPtr = std::shared_ptr<const Block>;

// The room a block is fitted into: the height left on the page, the height of a whole page (what
// a block that moves on will find), and whether the block starts the page.
struct Room
{
    double available = 0;
    double page = 0;
    bool atPageTop = true;

    Room less(double used, bool stillAtTop) const { return {available - used, page, atPageTop && stillAtTop}; }
};

// The outcome of fitting a block into the height left on a page: `first` fits (null when nothing
// does), `rest` goes on the next page (null when all fitted).
struct Split
{
    BlockPtr first;
    BlockPtr rest;
};

// A laid-out piece of flow at a fixed width, in millimetres. Blocks are immutable once built;
// splitting makes new blocks that share the unchanged parts. Split at the top of a page always
// places something, so that pagination ends.
class Block : public std::enable_shared_from_this<Block>
{
public:
    virtual ~Block() = default;

    double width() const { return width_; }
    double height() const { return height_; }
    bool keepWhole() const { return keepWhole_; }
    bool forcedBreak() const { return forcedBreak_; }

    Split split(const Room& room) const;
    virtual void paint(PaintContext& context, QPointF topLeft) const = 0;

    static constexpr double kEpsilon = 1e-6;

protected:
    Block(double width, double height) : width_(width), height_(height) {}

    // Splits inside the block (between lines, rows, children); the default cannot.
    virtual Split splitInside(const Room& room) const;

    double width_;
    double height_;
    bool keepWhole_ = false;
    bool forcedBreak_ = false;
};

}  // namespace Renderengine
