#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace Listcontrols {
class TSmartListItem;
class TSmartListView;
} // namespace Listcontrols

// How the items grid paints one cell: editable cells on the window colour and read-only ones on
// the button face, every second row (pair, in a correction) a shade darker, the marker bold (red
// for a shortage), the base-price cell in maroon, the selected cell highlighted, a disabled grid
// greyed. GUI thread only.
namespace Clientdocuments {

class TItemsGridRules;

struct TGridCellPaint
{
    Listcontrols::TSmartListView& view;
    Listcontrols::TSmartListItem& item;
    int column;
    const QString& text;
    const QRect& rect;
    const TItemsGridRules& rules;
    bool enabled;
};

void DrawGridCell(const TGridCellPaint& cell, QPainter& painter);

} // namespace Clientdocuments
