#pragma once

#include "client/listcontrols/smartlist/SmartListTypes.h"

#include <optional>

// Where the keys of the smart list's grid mode lead: the next editable cell in each direction and
// the target of Enter, arrows, Home, End, Page keys, Tab and Shift+Tab from the selected cell. The grid is
// seen through TSmartListGrid, so the rules run on tables without a window. No Qt.
namespace Listcontrols {

class TSmartListGrid
{
public:
    virtual ~TSmartListGrid() = default;
    virtual int ItemCount() const = 0;
    virtual int ColumnCount() const = 0;
    // Arrows and Tab may stop in the column: not a date, time or actions column, nor a date
    // picker's edit mode.
    virtual bool IsStepColumn(int column) const = 0;
    virtual bool IsEditable(TSmartListCellPos cell) const = 0;
    virtual bool CanSelect(TSmartListCellPos cell) const = 0;
    virtual bool CanFocus(TSmartListCellPos cell) const = 0;
};

enum class TGridKey { Enter, F2, Right, Left, Down, Up, Home, End, PageDown, PageUp, Tab, Backtab };

struct TGridExits
{
    bool wantNewItem = false;
    bool wantToExit = false;
    bool autoDefocus = false;
};

struct TGridStep
{
    // Defocus leaves the grid for the next control, DefocusBackwards for the one before it.
    enum TKind { None, Move, StartEditing, WantNewItem, WantToExit, Defocus, DefocusBackwards };
    TKind kind = None;
    TSmartListCellPos target{};
    // Tab moves within the row without scrolling.
    bool scroll = true;
    bool operator==(const TGridStep&) const = default;
};

class TSmartListNavigation
{
public:
    explicit TSmartListNavigation(const TSmartListGrid& grid) : FGrid(grid) {}

    std::optional<TSmartListCellPos> FindNextEditableRightwards(TSmartListCellPos from) const;
    std::optional<TSmartListCellPos> FindNextEditableLeftwards(TSmartListCellPos from) const;
    std::optional<TSmartListCellPos> FindNextEditableDownwards(TSmartListCellPos from) const;
    std::optional<TSmartListCellPos> FindNextEditableUpwards(TSmartListCellPos from) const;

    // The step a key takes from the selected cell; itemsPerPage is the rows one page shows.
    TGridStep Step(TSmartListCellPos selected, TGridKey key, bool ctrl, int itemsPerPage,
                   const TGridExits& exits) const;

private:
    bool Reachable(TSmartListCellPos cell) const { return FGrid.CanSelect(cell) || FGrid.CanFocus(cell); }
    static TGridStep MoveTo(std::optional<TSmartListCellPos> cell, bool scroll = true);
    // The cell itself when reachable, else the next editable one to the right of it.
    TGridStep ToCellOrRightwards(TSmartListCellPos cell) const;
    TGridStep ToCellOrLeftwards(TSmartListCellPos cell) const;
    TGridStep PageStep(TSmartListCellPos selected, int targetItem) const;
    TGridStep TabStep(TSmartListCellPos selected, const TGridExits& exits) const;
    TGridStep BacktabStep(TSmartListCellPos selected) const;

    const TSmartListGrid& FGrid;
};

} // namespace Listcontrols
