#pragma once

#include <QRect>
#include <QSize>

// Where the pieces of one cell of a result list go, free of widgets: at the left of the first
// column the mark box (a square of the row's height), then a strip for the state image and one for
// the small image (each the image's width + 2, the image 1 pixel in and centred on the height),
// then the text in what is left. Device-independent pixels. Any thread.
namespace Velmocommons {

struct TCellPieces
{
    bool marks = false;
    // The image lists' sizes; an empty size: the list has no such images.
    QSize stateImage{};
    QSize smallImage{};
};

// A piece the cell has not is a null rectangle.
struct TCellPlan
{
    QRect markBox;
    QRect stateStrip;
    QRect stateImage;
    QRect smallStrip;
    QRect smallImage;
    QRect text;
};

TCellPlan PlanCell(const QRect& cell, bool firstColumn, const TCellPieces& pieces);

} // namespace Velmocommons
