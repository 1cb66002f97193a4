/*
 * Tries the place below the button first, corrects each axis on its own and clamps last.
 */
#include "client/listcontrols/filters/rules/PickerPlacement.h"

#include <algorithm>

namespace Listcontrols {

QPoint PlacePicker(QPoint below, QSize anchor, QSize picker, const QRect& available)
{
    int left = std::max(below.x(), available.left());
    int top = std::max(below.y(), available.top());
    // In an area from 0 to 1000, a 300 wide picker at 800 under a 100 wide button moves to 600 and
    // ends at 900, the button's right edge.
    if (left + picker.width() > available.left() + available.width())
        left -= picker.width() - anchor.width();
    if (top + picker.height() > available.top() + available.height())
        top -= picker.height() + anchor.height();
    return {std::max(left, available.left()), std::max(top, available.top())};
}

} // namespace Listcontrols
