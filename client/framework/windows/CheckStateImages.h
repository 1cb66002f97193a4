#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;
class QPixmap;

// The three check-state pictures that list cells draw: state 1 checked, 0 half checked, -1
// unchecked; any other state draws nothing. Made on first use and kept. GUI thread only.
namespace Velmocommons {

enum TCheckStateImage : int { CheckStateUnchecked = -1, CheckStateHalfChecked = 0, CheckStateChecked = 1 };

// nullptr for a state without a picture.
const QPixmap* CheckStateImage(int state);
// The size of every picture, in device-independent pixels.
QSize CheckStateImageSize();
// Where the picture goes in cell: centred, or at its top-left corner when the cell is smaller.
QPoint CheckStateImagePlace(const QRect& cell);

void DrawCheckStateImageAt(QPainter& painter, QPoint topLeft, int state);
void DrawCheckStateImage(QPainter& painter, const QRect& cell, int state);

} // namespace Velmocommons
