/*
 * Turns a key and the selected cell into a TGridStep that says what should happen; carrying it out
 * is left to the caller. Step picks a rule by key, the rules try a wanted cell and fall back on
 * the four searches, and MoveTo wraps the outcome. Nothing is remembered between calls, so the
 * grid is asked afresh for each key.
 */
#include "client/listcontrols/smartlist/SmartListNavigation.h"

#include <algorithm>

namespace Listcontrols {

std::optional<TSmartListCellPos>
TSmartListNavigation::FindNextEditableRightwards(TSmartListCellPos from) const
{
    // The search starts beside the given cell, so that cell is never its own answer. The item
    // index must be valid, because it is passed on to the grid unchecked.
    for (int column = from.column + 1; column < FGrid.ColumnCount(); ++column) {
        const TSmartListCellPos cell{from.item, column};
        if (FGrid.IsStepColumn(column) && FGrid.IsEditable(cell))
            return cell;
    }
    return std::nullopt;
}

std::optional<TSmartListCellPos> TSmartListNavigation::FindNextEditableLeftwards(TSmartListCellPos from) const
{
    for (int column = from.column - 1; column >= 0; --column) {
        const TSmartListCellPos cell{from.item, column};
        if (FGrid.IsStepColumn(column) && FGrid.IsEditable(cell))
            return cell;
    }
    return std::nullopt;
}

std::optional<TSmartListCellPos> TSmartListNavigation::FindNextEditableDownwards(TSmartListCellPos from) const
{
    // IsStepColumn is not asked here, since the column stays the one the search started in.
    for (int item = from.item + 1; item < FGrid.ItemCount(); ++item) {
        const TSmartListCellPos cell{item, from.column};
        if (FGrid.IsEditable(cell))
            return cell;
    }
    return std::nullopt;
}

std::optional<TSmartListCellPos> TSmartListNavigation::FindNextEditableUpwards(TSmartListCellPos from) const
{
    for (int item = from.item - 1; item >= 0; --item) {
        const TSmartListCellPos cell{item, from.column};
        if (FGrid.IsEditable(cell))
            return cell;
    }
    return std::nullopt;
}

TGridStep TSmartListNavigation::MoveTo(std::optional<TSmartListCellPos> cell, bool scroll)
{
    // A search that found nothing becomes a step of kind None, which leaves the selection where it
    // is.
    if (!cell)
        return {};
    return TGridStep{TGridStep::Move, *cell, scroll};
}

TGridStep TSmartListNavigation::ToCellOrRightwards(TSmartListCellPos cell) const
{
    return Reachable(cell) ? MoveTo(cell) : MoveTo(FindNextEditableRightwards(cell));
}

TGridStep TSmartListNavigation::ToCellOrLeftwards(TSmartListCellPos cell) const
{
    return Reachable(cell) ? MoveTo(cell) : MoveTo(FindNextEditableLeftwards(cell));
}

TGridStep TSmartListNavigation::PageStep(TSmartListCellPos selected, int targetItem) const
{
    const TSmartListCellPos cell{targetItem, selected.column};
    if (Reachable(cell))
        return MoveTo(cell);
    // The page's target row may have this column locked. The nearest editable cell to the left is
    // preferred, then one to the right.
    if (const auto left = FindNextEditableLeftwards(cell))
        return MoveTo(left);
    return MoveTo(FindNextEditableRightwards(cell));
}

TGridStep TSmartListNavigation::TabStep(TSmartListCellPos selected, const TGridExits& exits) const
{
    if (const auto right = FindNextEditableRightwards(selected))
        return MoveTo(right, false);
    // On the last row the exits are tried in a fixed order: a new item wins over leaving, and
    // leaving over the automatic defocus. With none set, Tab does nothing.
    if (selected.item == FGrid.ItemCount() - 1) {
        if (exits.wantNewItem)
            return TGridStep{TGridStep::WantNewItem};
        if (exits.wantToExit)
            return TGridStep{TGridStep::WantToExit};
        if (exits.autoDefocus)
            return TGridStep{TGridStep::Defocus};
        return {};
    }
    // With three columns, Tab from the last cell of row 0 tries row 1, column 0, then columns 1
    // and 2.
    return ToCellOrRightwards({selected.item + 1, 0});
}

TGridStep TSmartListNavigation::BacktabStep(TSmartListCellPos selected) const
{
    if (const auto left = FindNextEditableLeftwards(selected))
        return MoveTo(left, false);
    if (selected.item <= 0)
        return TGridStep{TGridStep::DefocusBackwards};
    return ToCellOrLeftwards({selected.item - 1, FGrid.ColumnCount() - 1});
}

TGridStep TSmartListNavigation::Step(TSmartListCellPos selected, TGridKey key, bool ctrl, int itemsPerPage,
                                     const TGridExits& exits) const
{
    const int lastItem = FGrid.ItemCount() - 1;
    const int lastColumn = FGrid.ColumnCount() - 1;
    switch (key) {
    case TGridKey::Enter:
    case TGridKey::F2:
        return TGridStep{TGridStep::StartEditing, selected};
    case TGridKey::Right:
        return MoveTo(FindNextEditableRightwards(selected));
    case TGridKey::Left:
        return MoveTo(FindNextEditableLeftwards(selected));
    case TGridKey::Down:
        return MoveTo(FindNextEditableDownwards(selected));
    case TGridKey::Up:
        return MoveTo(FindNextEditableUpwards(selected));
    case TGridKey::Home:
        if (ctrl)
            return ToCellOrRightwards({0, 0});
        // Without this test, Home on the row's first editable cell would give a move back to that
        // cell.
        if (!FindNextEditableLeftwards(selected))
            return {};
        return ToCellOrRightwards({selected.item, 0});
    case TGridKey::End:
        if (ctrl)
            return ToCellOrLeftwards({lastItem, lastColumn});
        if (!FindNextEditableRightwards(selected))
            return {};
        return ToCellOrLeftwards({selected.item, lastColumn});
    case TGridKey::PageDown:
        if (selected.item >= lastItem)
            return {};
        // With 20 items and 10 to a page, item 5 leads to 15 and item 15 to 19. A negative page
        // size, as for an empty list, counts as 0.
        return PageStep(selected,
                        ctrl ? lastItem : std::min(lastItem, selected.item + std::max(itemsPerPage, 0)));
    case TGridKey::PageUp:
        if (selected.item <= 0)
            return {};
        return PageStep(selected, ctrl ? 0 : std::max(0, selected.item - std::max(itemsPerPage, 0)));
    case TGridKey::Tab:
        if (ctrl)
            return exits.wantToExit ? TGridStep{TGridStep::WantToExit} : TGridStep{};
        return TabStep(selected, exits);
    case TGridKey::Backtab:
        if (ctrl)
            return exits.wantToExit ? TGridStep{TGridStep::WantToExit} : TGridStep{};
        return BacktabStep(selected);
    }
    return {};
}

} // namespace Listcontrols
