#pragma once

#include "shared/printouts/templates/TemplateTypes.h"

namespace Docoutput {
class TDocumentTemplate;
}

// What the layout designer does to a template's grid of two columns, free of Qt: dropping a
// dragged block (a swap on a row, an insertion between rows), widening and narrowing a block, and
// removing empty rows. A row is opened by pushing the rows below it down as far as the first
// empty row above the last one (the page footer's), so no block ever leaves the grid; a change
// that finds no such row is refused. Each gives what it did, so that the designer can say why a
// refused block snapped back. Any thread, one template at a time.
namespace Clientcommons {

enum class TDocItemSizeChange { disExpandLeft, disExpandRight, disShrinkRight, disShrinkLeft };

// Unchanged: nothing to do (a drop onto the block's own cell, a one-cell block narrowed);
// NoFreeRow: refused, as no row is left for the block or the neighbour it would push down.
enum class TGridChange { Changed, Unchanged, NoFreeRow };

// Above this many non-empty rows a block is neither inserted nor widened into an occupied cell.
inline constexpr int DesignerMaxRows = 9;

int NonEmptyDesignerRows(const Docoutput::TDocumentTemplate& layout);

// The block of type dragged dropped with its frame's left edge x and top edge y (page pixels).
TGridChange DropDocItem(Docoutput::TDocumentTemplate& layout, Docoutput::TDocItemType dragged, int x, int y,
                 int frameHeight);

TGridChange ChangeDocItemSize(Docoutput::TDocumentTemplate& layout, Docoutput::TDocItemType type, TDocItemSizeChange change);

// Each empty row above the last two is filled by moving the rows below it (but the last) up one;
// a pass goes on below the filled row and runs once more when a moved row held two cells.
void ClearEmptyLines(Docoutput::TDocumentTemplate& layout);

} // namespace Clientcommons
