/*
 * Edits the template's grid when a block is dropped, widened or narrowed. An edit looks up the
 * block, refuses early when there is nothing to do or no room, and otherwise changes the cells,
 * pushing rows down into the nearest empty row where a place is taken. It finishes by closing
 * empty rows. Shifting rows leaves the grid's last row alone, so the helpers stop at the row
 * before it.
 */
#include "client/commons/designer/DesignerGrid.h"

#include "shared/printouts/templates/DocumentTemplate.h"

#include <optional>
#include <vector>

namespace Clientcommons {

using namespace Docoutput;

namespace {

// Reads columns 0 and 1 directly, so the grid must have two columns.
bool IsEmptyRow(const TDocumentTemplate& layout, int row)
{
    return layout.GetMatrix(0, row) == diNone && layout.GetMatrix(1, row) == diNone;
}

bool RowHoldsOther(const TDocumentTemplate& layout, int row, TDocItemType type)
{
    for (int x = 0; x < layout.GetMatrixWidth(); ++x)
        if (layout.GetMatrix(x, row) != diNone && layout.GetMatrix(x, row) != type)
            return true;
    return false;
}

void CopyRow(TDocumentTemplate& layout, int from, int to)
{
    for (int x = 0; x < layout.GetMatrixWidth(); ++x)
        layout.SetMatrix(x, to, layout.GetMatrix(x, from));
}

void EmptyRow(TDocumentTemplate& layout, int row)
{
    for (int x = 0; x < layout.GetMatrixWidth(); ++x)
        layout.SetMatrix(x, row, diNone);
}

// The first empty row below `row` and above the last one: where the rows pushed down end.
std::optional<int> FreeRowBelow(const TDocumentTemplate& layout, int row)
{
    for (int r = row + 1; r <= layout.GetMatrixHeight() - 2; ++r)
        if (IsEmptyRow(layout, r))
            return r;
    return std::nullopt;
}

// Rows row .. free - 1 one down; row itself is left as it was.
void PushDown(TDocumentTemplate& layout, int row, int free)
{
    // Runs from the bottom up, so each row is copied before it is overwritten. With free equal to
    // row nothing moves.
    for (int r = free - 1; r >= row; --r)
        CopyRow(layout, r, r + 1);
}

std::vector<TDocItemType> Cells(const TDocumentTemplate& layout)
{
    std::vector<TDocItemType> cells;
    for (int y = 0; y < layout.GetMatrixHeight(); ++y)
        for (int x = 0; x < layout.GetMatrixWidth(); ++x)
            cells.push_back(layout.GetMatrix(x, y));
    return cells;
}

// Reads the cells in the order in which Cells wrote them; the grid's size must not change between
// the two calls.
void Restore(TDocumentTemplate& layout, const std::vector<TDocItemType>& cells)
{
    std::size_t i = 0;
    for (int y = 0; y < layout.GetMatrixHeight(); ++y)
        for (int x = 0; x < layout.GetMatrixWidth(); ++x)
            layout.SetMatrix(x, y, cells[i++]);
}

// Works on the whole grid, so both cells of a wide block change together.
void SetCells(TDocumentTemplate& layout, TDocItemType from, TDocItemType to)
{
    for (int y = 0; y < layout.GetMatrixHeight(); ++y)
        for (int x = 0; x < layout.GetMatrixWidth(); ++x)
            if (layout.GetMatrix(x, y) == from)
                layout.SetMatrix(x, y, to);
}

// The drop's target: column, row and whether it lands on the row (else before it).
struct TDropTarget
{
    int Column = 0;
    int Row = 0;
    bool OnRow = false;
};

TDropTarget FindDropTarget(const TDocumentTemplate& layout, int x, int y, int frameHeight)
{
    TDropTarget target;
    target.Column = x > 275 ? 1 : 0;
    bool tableAbove = false;
    for (int row = 0; row < layout.GetMatrixHeight(); ++row) {
        const bool table = layout.GetMatrix(target.Column, row) == diTable;
        const int middle = 5 + 80 * row + (tableAbove ? 37 : 0) + (table ? 50 : 37);
        // The first row whose middle lies below y is taken. Without a table the middles are 42,
        // 122, 202: with a frame height of 75, y = 100 is 22 away, less than 37 + 7, and lands on
        // row 1, while y = 50 is 72 away and means before row 1.
        if (middle > y) {
            target.Row = row;
            target.OnRow = middle - y < frameHeight / 2 + 7;
            return target;
        }
        tableAbove = tableAbove || table;
    }
    return target;
}

} // namespace

int NonEmptyDesignerRows(const TDocumentTemplate& layout)
{
    return layout.GetMatrixHeight() - layout.GetEmptyMatrixRowCount();
}

TGridChange DropDocItem(TDocumentTemplate& layout, TDocItemType dragged, int x, int y, int frameHeight)
{
    const int draggedRow = layout.FindItemMatrixY(dragged);
    if (draggedRow < 0)
        return TGridChange::Unchanged;
    const TDropTarget target = FindDropTarget(layout, x, y, frameHeight);
    const TDocItemType targetType = layout.GetMatrix(target.Column, target.Row);
    if (targetType == dragged)
        return TGridChange::Unchanged;
    // A block alone in its row gives that row up when it moves; one that shares its row would need
    // an additional row, which a full grid cannot offer.
    if (!target.OnRow && NonEmptyDesignerRows(layout) >= DesignerMaxRows && RowHoldsOther(layout, draggedRow, dragged))
        return TGridChange::NoFreeRow;
    const int width = layout.GetMatrixWidth();
    // Both widths are read before any cell changes, since the steps below overwrite the cells they
    // are measured from.
    const bool draggedWide = layout.FindItemMatrixWidth(dragged) == width;
    const bool targetWide = targetType != diNone && layout.FindItemMatrixWidth(targetType) == width;

    if (target.OnRow) {
        // A swap: the dragged block's cells take the target's block.
        SetCells(layout, dragged, targetType);
    } else {
        // A wide block needs the whole row empty, a narrow one just its own cell.
        const bool taken = draggedWide ? !IsEmptyRow(layout, target.Row) : targetType != diNone;
        const std::vector<TDocItemType> before = Cells(layout);
        // The block is taken out before the search so that the row it leaves can serve as the free
        // one. Dropping C before A in rows A, B, C empties row 2, pushes A and B down and gives C,
        // A, B. The saved cells undo the removal when no row is free.
        SetCells(layout, dragged, diNone);
        if (taken) {
            const std::optional<int> free = FreeRowBelow(layout, target.Row);
            if (!free) {
                Restore(layout, before);
                return TGridChange::NoFreeRow;
            }
            PushDown(layout, target.Row, *free);
            // The push leaves a copy of the old blocks in this row.
            EmptyRow(layout, target.Row);
        }
    }
    // In a swap the dragged block takes over the target's width: a narrow block dropped on a wide
    // one fills the row, and the wide one shrinks into the cell left behind. Otherwise it keeps
    // its own width.
    if (target.OnRow ? targetWide : draggedWide) {
        for (int column = 0; column < width; ++column)
            layout.SetMatrix(column, target.Row, dragged);
    } else {
        layout.SetMatrix(target.Column, target.Row, dragged);
    }
    ClearEmptyLines(layout);
    return TGridChange::Changed;
}

TGridChange ChangeDocItemSize(TDocumentTemplate& layout, TDocItemType type, TDocItemSizeChange change)
{
    const int column = layout.FindItemMatrixX(type);
    const int row = layout.FindItemMatrixY(type);
    if (column < 0)
        return TGridChange::Unchanged;
    TGridChange outcome = TGridChange::Unchanged;
    switch (change) {
    case TDocItemSizeChange::disShrinkRight:
    case TDocItemSizeChange::disShrinkLeft: {
        const int emptied = change == TDocItemSizeChange::disShrinkRight ? 0 : 1;
        // Only a block holding both cells can shrink; shrinking to the right empties column 0, to
        // the left column 1.
        if (layout.GetMatrix(emptied, row) == type && layout.GetMatrix(1 - emptied, row) == type) {
            layout.SetMatrix(emptied, row, diNone);
            outcome = TGridChange::Changed;
        }
        break;
    }
    case TDocItemSizeChange::disExpandLeft:
    case TDocItemSizeChange::disExpandRight: {
        const int into = change == TDocItemSizeChange::disExpandLeft ? 0 : 1;
        const TDocItemType neighbour = layout.GetMatrix(into, row);
        if (neighbour == type)
            break;
        if (neighbour != diNone) {
            // The neighbour moves one row down with the rows below it; refused without room.
            const std::optional<int> free = FreeRowBelow(layout, row);
            if (NonEmptyDesignerRows(layout) >= DesignerMaxRows || !free) {
                outcome = TGridChange::NoFreeRow;
                break;
            }
            // Opens the row below for the neighbour alone. With A and B in row 2, a wide C in row
            // 3 and row 4 empty, expanding A to the right moves C to row 4, puts B alone in row 3
            // and lets A fill row 2.
            PushDown(layout, row + 1, *free);
            layout.SetMatrix(into, row + 1, neighbour);
            layout.SetMatrix(1 - into, row + 1, diNone);
        }
        layout.SetMatrix(into, row, type);
        outcome = TGridChange::Changed;
        break;
    }
    }
    ClearEmptyLines(layout);
    return outcome;
}

void ClearEmptyLines(TDocumentTemplate& layout)
{
    const int height = layout.GetMatrixHeight();
    bool again = true;
    // After a shift the loop goes on to the next row, so of two empty rows together one can
    // remain. A pass that moved a row with both cells filled is therefore followed by another:
    // empty, empty, wide A needs two shifts to bring A to the top.
    while (again) {
        again = false;
        for (int row = 0; row <= height - 3; ++row) {
            if (!IsEmptyRow(layout, row))
                continue;
            for (int from = row + 1; from <= height - 2; ++from) {
                again = again || (layout.GetMatrix(0, from) != diNone && layout.GetMatrix(1, from) != diNone);
                CopyRow(layout, from, from - 1);
            }
            // This row's content has just been copied one up, so the original is emptied to avoid
            // a duplicate.
            EmptyRow(layout, height - 2);
        }
    }
}

} // namespace Clientcommons
