/*
 * Holds the decisions behind the inventory documents list. The kind filter selects a view, and
 * from that view come the query, the column widths and the matching pick view. The selected rows,
 * with the filter or the invoicing right, determine the allowed actions and the delete requests.
 * All functions work on their arguments and constant tables, so they can be called in any order.
 */
#include "client/warehouse/rules/InventoryListRules.h"

#include "client/warehouse/rules/NoteKinds.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "shared/protocol/WarehouseListViews.h"

#include <algorithm>
#include <numeric>

namespace Clientwarehouse {

namespace {

bool IsNoteKind(std::uint32_t kind)
{
    return IsDispatchedNoteKind(kind) || NoteKindIndex(ReceivedNoteKinds, kind) >= 0;
}

using Protocol::TDocumentKind;

// The position is the filter's item number, used in both directions by the two functions below. A
// missing entry would compile and become 0, a second "All".
constexpr std::uint32_t KindItems[InventoryKindItems] = {
    0, Protocol::Code(TDocumentKind::GoodsDispatchedNote), Protocol::Code(TDocumentKind::GoodsDispatchedCorrection),
    Protocol::Code(TDocumentKind::GoodsReceivedNote), Protocol::Code(TDocumentKind::GoodsReceivedCorrection)};

} // namespace

int InventoryKindItem(std::uint32_t kind)
{
    for (int item = 0; item < InventoryKindItems; ++item) {
        if (KindItems[item] == kind)
            return item;
    }
    return -1;
}

std::uint32_t InventoryKindOfItem(int item)
{
    // An item of -1, as for no choice, also ends up as 0.
    return item >= 0 && item < InventoryKindItems ? KindItems[item] : 0;
}

// Items 0 to 2 stand for headers 1 to 3; NoteHeadersItem is the inverse, so both must change
// together.
int NoteHeadersOfItem(int item)
{
    return item >= 0 && item < NoteHeadersItems ? item + 1 : 0;
}

int NoteHeadersItem(int headers)
{
    return headers >= 1 && headers <= NoteHeadersItems ? headers - 1 : -1;
}

bool IsDispatchedNoteKind(std::uint32_t kind)
{
    return NoteKindIndex(DispatchedNoteKinds, kind) >= 0;
}

const Protocol::TListView& InventoryListView(std::uint32_t kindFilter)
{
    // The indexes rely on the order of InventoryListViews and equal the item numbers in KindItems.
    // Kind 0 and unknown kinds take view 0.
    switch (static_cast<TDocumentKind>(kindFilter)) {
    case TDocumentKind::GoodsDispatchedNote:
        return Protocol::InventoryListViews[1];
    case TDocumentKind::GoodsDispatchedCorrection:
        return Protocol::InventoryListViews[2];
    case TDocumentKind::GoodsReceivedNote:
        return Protocol::InventoryListViews[3];
    case TDocumentKind::GoodsReceivedCorrection:
        return Protocol::InventoryListViews[4];
    default:
        return Protocol::InventoryListViews[0];
    }
}

const Protocol::TListView& InventoryPickView(std::uint32_t kind)
{
    const Protocol::TListView& listed = InventoryListView(kind);
    for (const Protocol::TListView& view : Protocol::InventoryPickViews) {
        // Matched by query, not by position, so the pick views need not follow the order of the
        // list views.
        if (view.Query == listed.Query)
            return view;
    }
    return Protocol::InventoryPickViews[0];
}

Protocol::TPredefinedQuery InventoryListQuery(std::uint32_t kindFilter)
{
    return InventoryListView(kindFilter).Query;
}

std::vector<double> InventoryListWidths(std::uint32_t kindFilter, bool objectsHistory)
{
    return ScaledViewWidths(InventoryListView(kindFilter), objectsHistory);
}

// Drops the hidden columns first and then scales the rest. Widths 0.2, 0.3 and 0.5, the last a
// history column, become 0.4 and 0.6 without history.
std::vector<double> ScaledViewWidths(const Protocol::TListView& view, bool objectsHistory)
{
    std::vector<double> widths;
    for (const Protocol::TListColumnWidth& column : view.Columns) {
        if (objectsHistory || column.Group != Protocol::TListColumnGroup::History)
            widths.push_back(column.Width);
    }
    // Summed before the loop starts to change the widths. With no columns left the loop does not
    // run, so nothing is divided by 0.
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    for (double& width : widths)
        width /= total;
    return widths;
}

TOrderCell InventoryOrderCell(std::uint32_t orderId, bool orderNumberEmpty)
{
    if (orderId == 0)
        return TOrderCell::None;
    return orderNumberEmpty ? TOrderCell::Deleted : TOrderCell::Number;
}

TInventoryListActions InventoryListActionsOf(const std::vector<TInventoryListRow>& selected, bool invoicingRight)
{
    TInventoryListActions actions;
    const bool one = selected.size() == 1;
    actions.clone = one;
    // front() is safe to evaluate only because "one" is tested first. Comparing with the note
    // kinds alone leaves corrections out.
    actions.correct = one && (selected.front().kind == DispatchedNoteKinds.note ||
                              selected.front().kind == ReceivedNoteKinds.note);
    // all_of is true for an empty selection, hence the separate test. Corrections of dispatched
    // notes pass here too.
    actions.drawInvoice = invoicingRight && !selected.empty() &&
                          std::ranges::all_of(selected, [](const TInventoryListRow& row) { return IsDispatchedNoteKind(row.kind); });
    actions.printDocuments = !selected.empty();
    return actions;
}

bool IsPrintableNote(std::uint32_t missingDataFlags, bool accepted)
{
    return missingDataFlags == 0 && accepted;
}

std::vector<TDeleteRequest> InventoryDeleteRequests(std::uint32_t kindFilter,
                                                    const std::vector<TInventoryListRow>& selected)
{
    if (selected.empty())
        return {};
    // With a note kind as filter, the object type comes from the filter and the rows' own types
    // are not read: ids 4 and 7 make one request {4, 7}. With another filter, such as 0, they make
    // two requests in selection order, even if their types are equal.
    if (IsNoteKind(kindFilter)) {
        TDeleteRequest all{Gxdataspace::DocumentTypeToObjectType(kindFilter), {}};
        for (const TInventoryListRow& row : selected)
            all.ids.push_back(row.id);
        return {all};
    }
    std::vector<TDeleteRequest> requests;
    for (const TInventoryListRow& row : selected)
        requests.push_back({row.objectType, {row.id}});
    return requests;
}

} // namespace Clientwarehouse
