#pragma once

#include "shared/protocol/ListViews.h"
#include "shared/protocol/PredefinedQueries.h"

#include <cstdint>
#include <vector>

// What the inventory documents list decides, without Qt: the query of the kind filter (0 all,
// 18-21 one kind), the a selection enables (clone one row, correct one note that is no
// correction, draw a sale document from dispatched notes only with the invoicing right, print any
// selection) and the delete requests of a selection: one for all ids of a chosen kind, one per row
// with its own object type under "All". Any thread.
namespace Clientwarehouse {

struct TInventoryListRow
{
    std::uint32_t objectType = 0;
    std::uint32_t id = 0;
    std::uint32_t kind = 0;
    std::uint32_t orderId = 0;
};

// The kind filter's items: "All", the dispatched note, its correction, the received note, its
// correction. The item of a kind, -1 for a kind that is none of them (the filter then keeps its
// choice); the kind of an item, 0 ("All") for none.
inline constexpr int InventoryKindItems = 5;
int InventoryKindItem(std::uint32_t kind);
std::uint32_t InventoryKindOfItem(int item);

// The printout headers' items: the original (1), the copy (2), both (3). The headers of an item, 0
// for none; the item of headers, -1 for other headers (the choice then stays).
inline constexpr int NoteHeadersItems = 3;
int NoteHeadersOfItem(int item);
int NoteHeadersItem(int headers);

// All documents for a kind that is none of the four.
const Protocol::TListView& InventoryListView(std::uint32_t kindFilter);
Protocol::TPredefinedQuery InventoryListQuery(std::uint32_t kindFilter);
// The pick window's view of one kind; the dispatched notes' for a kind that is none of the four.
const Protocol::TListView& InventoryPickView(std::uint32_t kind);
// The shares of the shown columns in order, summing to 1; the history columns only with history.
// The view's width shares scaled to sum 1, the object history's columns only when the server
// keeps it.
std::vector<double> ScaledViewWidths(const Protocol::TListView& view, bool objectsHistory);
std::vector<double> InventoryListWidths(std::uint32_t kindFilter, bool objectsHistory);

enum class TOrderCell {
    None,    // "-": no order
    Deleted, // "(deleted)": the order id stays, its number is gone
    Number,
};
TOrderCell InventoryOrderCell(std::uint32_t orderId, bool orderNumberEmpty);

// A dispatched note or its correction.
bool IsDispatchedNoteKind(std::uint32_t kind);

// Why no sale document is drawn from the selected rows. One row: a row that is no dispatched note
// ends it silently, and an order-related one only while its order exists; several rows: any
// order-related row. A note that already has a sale document is refused in either case, so that
// no note is invoiced twice.
enum class TDrawRefusal {
    None,
    NotDispatched,
    OrderRelated,
    AlreadyInvoiced,
};
struct TDrawCheck
{
    TDrawRefusal refusal = TDrawRefusal::None;
    // The refused row, for the message naming its number.
    std::size_t row = 0;

    bool operator==(const TDrawCheck&) const = default;
};
// orderExists and invoiced answer for a row of the selection (asked of the server only as needed).
template <typename TOrderExists, typename TInvoiced>
TDrawCheck CheckDrawFromNotes(const std::vector<TInventoryListRow>& selected, TOrderExists orderExists,
                              TInvoiced invoiced)
{
    const bool one = selected.size() == 1;
    for (std::size_t row = 0; row < selected.size(); ++row) {
        const TInventoryListRow& note = selected[row];
        if (one && !IsDispatchedNoteKind(note.kind))
            return {TDrawRefusal::NotDispatched, row};
        if (note.orderId != 0 && (!one || orderExists(note)))
            return {TDrawRefusal::OrderRelated, row};
    }
    for (std::size_t row = 0; row < selected.size(); ++row) {
        if (invoiced(selected[row]))
            return {TDrawRefusal::AlreadyInvoiced, row};
    }
    return {};
}

struct TInventoryListActions
{
    bool clone = false;
    bool correct = false;
    bool drawInvoice = false;
    bool printDocuments = false;

    bool operator==(const TInventoryListActions&) const = default;
};

TInventoryListActions InventoryListActionsOf(const std::vector<TInventoryListRow>& selected, bool invoicingRight);

// A listed note prints only when it is complete and accepted.
bool IsPrintableNote(std::uint32_t missingDataFlags, bool accepted);

struct TDeleteRequest
{
    std::uint32_t objectType = 0;
    std::vector<std::uint32_t> ids;

    bool operator==(const TDeleteRequest&) const = default;
};

std::vector<TDeleteRequest> InventoryDeleteRequests(std::uint32_t kindFilter,
                                                    const std::vector<TInventoryListRow>& selected);

} // namespace Clientwarehouse
