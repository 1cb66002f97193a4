#pragma once

#include "shared/protocol/PredefinedQueries.h"

#include <cstdint>
#include <span>

// The one shape of a list's view that every list declares, as the client and the server both know
// it: the predefined query, the type id of the listed objects (0: each row's own), the key column,
// the columns the list never shows where its query returns them, and the shown columns in the order the
// query returns them, each with its raw width share and the group that brings it. The server checks
// every declared view against its query table at compile time, so a list's widths cannot drift
// from the columns its query returns. Constant data, any thread.
namespace Protocol {

enum class TListColumnGroup : std::uint8_t {
    Always,
    // Payment information (the query's option parameter).
    Payment,
    // The user's object history (the server reads the user's setting itself).
    History,
    // The order a sales document was made from (a parameter of the query).
    Order,
    // A sales document's accounting information (a parameter of the query).
    Accounting,
};

struct TListColumnWidth
{
    std::uint32_t Column;
    double Width;
    TListColumnGroup Group = TListColumnGroup::Always;
};

struct TListView
{
    TPredefinedQuery Query;
    std::uint32_t ObjectType;
    std::uint32_t KeyColumn;
    std::span<const std::uint32_t> Hidden = {};
    // Empty: the list fits its columns itself, and only the key column is checked.
    std::span<const TListColumnWidth> Columns = {};
    // Every column the view does not list is hidden (a pick list showing a few of a wide query's).
    bool OthersHidden = false;
};

// Whether the view never shows the column although its query returns it (the key column aside).
constexpr bool IsHiddenListColumn(const TListView& view, std::uint32_t column)
{
    for (const std::uint32_t hidden : view.Hidden) {
        if (hidden == column) {
            return true;
        }
    }
    if (view.OthersHidden) {
        for (const TListColumnWidth& shown : view.Columns) {
            if (shown.Column == column) {
                return false;
            }
        }
        return true;
    }
    return false;
}

} // namespace Protocol
