#pragma once

#include "client/commons/commands/ItemColumns.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What an items frame declares, so that the declared items frame (TDeclaredItemsFrame) builds it:
// its object name and language section, the type of its rows, its column table (ItemColumns.h),
// the buttons below its list in their order, what the row commands act on and when typed values
// go into the rows; and what the frame decides from it without widgets: which buttons are
// enabled and the exchanges a sort makes. Constant data and pure functions, any thread.
namespace Datacore {
class TBasicObjectList;
} // namespace Datacore

namespace Clientcommons {

enum class TItemButtonKind {
    Add,     // the base frame's "Add": a new empty row
    Pick,    // rows picked from a list; Name empty: the base frame's pick button
    Up,      // the chosen row one place up
    Down,    // the chosen row one place down
    Delete,  // the chosen rows
    Sort,    // the rows by the sort column's text
    Remarks, // the document's remarks
    Own,     // a push button the frame connects and enables itself
    Stretch, // room between the buttons
};

struct TItemButton
{
    TItemButtonKind Kind;
    // The object name and the key of its caption; the base frame's own buttons keep theirs.
    std::string_view Name = {};
};

// What the row commands act on: the checked rows (the table's check column), or the selected one.
enum class TRowChoice { Checked, Selected };

// How the rows are coloured: not at all, every second row a shade darker, and checked rows yellow.
enum class TRowShading { None, Striped, StripedChecked };

struct TItemsFrameSpec
{
    std::string_view Name;
    std::string_view Section;
    // The rows' object type: a list of other rows leaves the frame without one.
    std::uint16_t RowType;
    std::span<const TItemColumn> Columns;
    std::span<const TItemButton> Buttons = {};
    TRowChoice Rows = TRowChoice::Checked;
    // Every finished cell edit goes into its row at once; the cells nobody types follow.
    bool TakeEachCell = false;
    // When the list ends an edit the row is taken and shown again, unless it refused a value.
    bool ShowRowAfterEdit = false;
    // Cells that derive from one another (a price from the other one): only the typed cells whose
    // value the row does not show go into it, all judged against the row as it was before, and
    // an ended edit takes its cell alone, the row then shown again whole.
    bool TakeChangedCellsOnly = false;
    // The widths are ratios: the shown columns fill the whole width.
    bool RelativeWidths = false;
    // The cell of the first row that a refresh selects; -1: none.
    int FirstCell = -1;
    // The column Sort orders the rows by, and whether it asks first.
    int SortColumn = -1;
    bool AskBeforeSort = false;
    // Deleting the checked rows asks first.
    bool ConfirmDelete = false;
    // The last row is never deleted: the section's "ErrorOneItem" says why.
    bool KeepOneRow = false;
    TRowShading Shading = TRowShading::None;
    // A row taken strictly must be accepted as a whole, else the section's RowRefusedKey says why.
    bool (*RowAccepted)(const Datacore::TBasicDataObject& row) = nullptr;
    std::string_view RowRefusedKey = {};
    // What a new row starts with from the list it joins; null: its defaults.
    void (*NewRow)(Datacore::TBasicDataObject& row, const Datacore::TBasicObjectList& rows) = nullptr;
};

// What is wrong with a declaration, its column table's faults among them; none for a sound one. A
// sound declaration names its section and its rows' type, chooses checked rows only with a check
// column, sorts by a column of its table when it sorts, selects an existing cell, names each
// button at most once (the base frame's two by their kind) and a row check with its message.
std::vector<std::string> ItemsFrameFaults(const TItemsFrameSpec& spec);

// The rows as the buttons see them.
struct TRowsState
{
    int rows = 0;
    int checked = 0;
    bool firstChecked = false;
    bool lastChecked = false;
    // The selected row; -1: none.
    int selected = -1;
    // A list is shown and its rows may be added and deleted now.
    bool changeable = false;
};

// Whether the rows enable a button of the kind; none for the frame's own buttons and the
// remarks. Checked rows: up and down with exactly one checked row that is not the first or the
// last, delete with any; the selected row: up and down unless it is the first or the last, delete
// with one. Sort wants two rows; adding, picking and deleting want a changeable list.
std::optional<bool> RowButtonEnabled(TItemButtonKind kind, TRowChoice choice, const TRowsState& rows);

// Whether the selected row may go from a frame that keeps one row: not the last.
bool MayDeleteRecords(int rowCount);

// Negative, zero or positive as the first name sorts before, with or after the second.
using TNameCompare = std::function<int(const std::string&, const std::string&)>;
// The row exchanges (first, second) that put the rows into ascending order of their names, the
// order computed once (stable) and applied as a permutation: at most one exchange per row.
std::vector<std::pair<int, int>> SortingExchanges(const std::vector<std::string>& names,
                                                  const TNameCompare& compare);

// The remarks button's caption key: "BCommentEmpty" for remarks blank after trimming, else
// "BCommentEdit".
const char* RemarksCaptionKey(std::string_view remarks);

} // namespace Clientcommons
