#include "client/framework/results/CellPlan.h"

namespace Velmocommons {

namespace {

// Takes a strip for an image of the size from the left of rest; nothing for an empty size.
void TakeImageStrip(QRect& rest, const QSize& image, QRect& strip, QRect& placed)
{
    if (image.isEmpty()) {
        return;
    }
    const int h = rest.height();
    strip = QRect(rest.left(), rest.top(), image.width() + 2, h);
    placed = QRect(rest.left() + 1, rest.top() + (h - image.height() + 1) / 2, image.width(), image.height());
    rest.setLeft(strip.right() + 1);
}

} // namespace

TCellPlan PlanCell(const QRect& cell, bool firstColumn, const TCellPieces& pieces)
{
    TCellPlan plan;
    QRect rest = cell;
    if (firstColumn) {
        if (pieces.marks) {
            plan.markBox = QRect(cell.left(), cell.top(), cell.height(), cell.height());
            rest.setLeft(plan.markBox.right() + 1);
        }
        TakeImageStrip(rest, pieces.stateImage, plan.stateStrip, plan.stateImage);
        TakeImageStrip(rest, pieces.smallImage, plan.smallStrip, plan.smallImage);
    }
    plan.text = rest;
    return plan;
}

} // namespace Velmocommons
