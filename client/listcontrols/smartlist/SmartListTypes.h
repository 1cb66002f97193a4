#pragma once

// The kinds of the smart list's columns, its editors and its two navigation modes, and a cell's
// place in the grid. Plain values; no Qt.
namespace Listcontrols {

enum TDataType : int {
    dtStr = 0,
    dtText = 1,
    dtBool = 2,
    dtInt = 3,
    dtBitSet = 4,
    dtFloat = 5,
    dtCurr = 6,
    dtDateTime = 7,
    dtDate = 8,
    dtTime = 9,
    dtActions = 10,
    dtCheck = 11
};

enum TEditMode : int { emEdit = 0, emCombo = 1, emComboList = 2, emCheckBox = 3, emDateTime = 4 };

enum TNavigationMode : int { nmControls = 0, nmGrid = 1 };

struct TSmartListCellPos
{
    int item = -1;
    int column = -1;
    bool operator==(const TSmartListCellPos&) const = default;
};

} // namespace Listcontrols
