/*
 * Checks a frame's declaration for faults and answers, from plain values, what its buttons may do.
 * ItemsFrameFaults starts with the column table's own faults and appends a text for each broken
 * rule, so one call reports them together. The other functions work from row counts, names or
 * remarks and keep nothing between calls. SortingExchanges only plans: its exchanges must be
 * carried out in the returned order, since each counts on the rows as the earlier ones left them.
 */
#include "client/commons/commands/ItemsFrameSpec.h"

#include <algorithm>
#include <numeric>

namespace Clientcommons {

namespace {

// Indexes start at 0: in a table of two columns 1 is inside and 2 is not. The "none" value -1 is
// outside too, so a caller that allows it tests for it first.
bool InTable(const TItemsFrameSpec& spec, int column)
{
    return column >= 0 && static_cast<std::size_t>(column) < spec.Columns.size();
}

// The name a button is known by: the base frame's add and pick buttons by their kind.
std::string_view ButtonName(const TItemButton& button)
{
    if (button.Kind == TItemButtonKind::Add)
        return "BAdd";
    // A pick button with a name of its own keeps it, so it can stand beside the base frame's.
    if (button.Kind == TItemButtonKind::Pick && button.Name.empty())
        return "SBPick";
    return button.Name;
}

} // namespace

std::vector<std::string> ItemsFrameFaults(const TItemsFrameSpec& spec)
{
    std::vector<std::string> faults = ItemColumnFaults(spec.Columns, spec.RelativeWidths);
    if (spec.Name.empty() || spec.Section.empty())
        faults.push_back("no object name or section");
    if (spec.RowType == 0)
        faults.push_back("no row type");
    if (spec.Rows == TRowChoice::Checked && !CheckColumnOf(spec.Columns))
        faults.push_back("checked rows without a check column");
    if (spec.FirstCell != -1 && !InTable(spec, spec.FirstCell))
        faults.push_back("the first cell lies outside the table");
    // The two sides differ exactly when one of the pair is given without the other.
    if ((spec.RowAccepted == nullptr) != spec.RowRefusedKey.empty())
        faults.push_back("a row check without its message, or a message without its check");
    // The sort column matters only with a Sort button; without one it may stay at -1.
    const bool sorts = std::any_of(spec.Buttons.begin(), spec.Buttons.end(), [](const TItemButton& button) {
        return button.Kind == TItemButtonKind::Sort;
    });
    if (sorts && !InTable(spec, spec.SortColumn))
        faults.push_back("sorting by no column of the table");
    std::vector<std::string_view> names;
    for (const TItemButton& button : spec.Buttons) {
        if (button.Kind == TItemButtonKind::Stretch)
            continue;
        const std::string_view name = ButtonName(button);
        if (name.empty())
            faults.push_back("a button without a name");
        else if (std::find(names.begin(), names.end(), name) != names.end())
            faults.push_back("the button " + std::string(name) + " twice");
        // An empty name is stored too, but the empty test comes first, so a second nameless button
        // is not reported as a duplicate.
        names.push_back(name);
    }
    return faults;
}

std::optional<bool> RowButtonEnabled(TItemButtonKind kind, TRowChoice choice, const TRowsState& rows)
{
    const bool checked = choice == TRowChoice::Checked;
    // The checked row moves alone; the selected one within the list.
    const bool oneToMove = checked ? rows.checked == 1 : rows.selected >= 0;
    // With exactly one row checked, firstChecked means that this row is the top one; with more,
    // oneToMove has already ruled out a move.
    const bool atTop = checked ? rows.firstChecked : rows.selected == 0;
    const bool atBottom = checked ? rows.lastChecked : rows.selected == rows.rows - 1;
    switch (kind) {
    case TItemButtonKind::Add:
    case TItemButtonKind::Pick:
        return rows.changeable;
    case TItemButtonKind::Up:
        return oneToMove && !atTop;
    case TItemButtonKind::Down:
        return oneToMove && !atBottom;
    case TItemButtonKind::Delete:
        return rows.changeable && (checked ? rows.checked >= 1 : rows.selected >= 0);
    case TItemButtonKind::Sort:
        return rows.rows >= 2;
    case TItemButtonKind::Remarks:
    case TItemButtonKind::Own:
    case TItemButtonKind::Stretch:
        break;
    }
    return std::nullopt;
}

bool MayDeleteRecords(int rowCount)
{
    return rowCount > 1;
}

// For the names c, a, b the order is 1, 2, 0. Row 0 wants original row 1: exchange (0, 1) leaves
// a, c, b. Row 1 wants original row 2: exchange (1, 2) leaves a, b, c, and row 2 is already right.
std::vector<std::pair<int, int>> SortingExchanges(const std::vector<std::string>& names,
                                                  const TNameCompare& compare)
{
    const int count = static_cast<int>(names.size());
    std::vector<int> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return compare(names[static_cast<std::size_t>(a)], names[static_cast<std::size_t>(b)]) < 0;
    });
    // at[row]: the original row whose contents the row holds now; where[original]: its row now.
    std::vector<int> at(names.size());
    std::iota(at.begin(), at.end(), 0);
    std::vector<int> where = at;
    std::vector<std::pair<int, int>> exchanges;
    for (int row = 0; row < count; ++row) {
        const int wanted = order[static_cast<std::size_t>(row)];
        // Rows above this one are settled, so the wanted contents lie here or further down, and
        // the second row of an exchange is the greater.
        const int from = where[static_cast<std::size_t>(wanted)];
        if (from == row)
            continue;
        exchanges.emplace_back(row, from);
        // Read before the swap, which overwrites this entry; where needs it to follow the contents
        // that move away.
        const int displaced = at[static_cast<std::size_t>(row)];
        std::swap(at[static_cast<std::size_t>(row)], at[static_cast<std::size_t>(from)]);
        where[static_cast<std::size_t>(wanted)] = row;
        where[static_cast<std::size_t>(displaced)] = from;
    }
    return exchanges;
}

const char* RemarksCaptionKey(std::string_view remarks)
{
    // Empty remarks find no such character either and count as blank.
    const bool blank = remarks.find_first_not_of(" \t\r\n") == std::string_view::npos;
    return blank ? "BCommentEmpty" : "BCommentEdit";
}

} // namespace Clientcommons
