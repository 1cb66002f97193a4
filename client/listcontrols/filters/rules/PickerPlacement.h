#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the multi-value picker opens: under its button, left-aligned; moved left to end at the
// button's right edge when it would pass the available area's right edge, and above the button
// when it would pass its bottom; never outside the available area's top-left. No Qt Widgets.
namespace Listcontrols {

// below: the button's bottom-left corner on the screen; anchor: the button's size.
QPoint PlacePicker(QPoint below, QSize anchor, QSize picker, const QRect& available);

} // namespace Listcontrols
