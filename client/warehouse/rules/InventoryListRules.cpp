#include "client/warehouse/rules/InventoryListRules.h"

#include "client/warehouse/rules/NoteKinds.h"
#include "shared/datamodel/documents/DocumentKinds.h"

#include <algorithm>

namespace Clientwarehouse {

namespace {

bool IsDispatchKind(std::uint32_t kind)
{
    return NoteKindIndex(DispatchedNoteKinds, kind) >= 0;
}

bool IsNoteKind(std::uint32_t kind)
{
    return IsDispatchKind(kind) || NoteKindIndex(ReceivedNoteKinds, kind) >= 0;
}

} // namespace

Protocol::TPredefinedQuery InventoryListQuery(std::uint32_t kindFilter)
{
    using Protocol::TPredefinedQuery;
    using Protocol::TDocumentKind;
    switch (static_cast<TDocumentKind>(kindFilter)) {
    case TDocumentKind::GoodsDispatchedNote:
        return TPredefinedQuery::GoodsDispatchedNotes;
    case TDocumentKind::GoodsDispatchedCorrection:
        return TPredefinedQuery::GoodsDispatchedCorrections;
    case TDocumentKind::GoodsReceivedNote:
        return TPredefinedQuery::GoodsReceivedNotes;
    case TDocumentKind::GoodsReceivedCorrection:
        return TPredefinedQuery::GoodsReceivedCorrections;
    default:
        return TPredefinedQuery::InventoryDocuments;
    }
}

TInventoryListActions InventoryListActionsOf(const std::vector<TInventoryListRow>& selected, bool invoicingRight)
{
    TInventoryListActions actions;
    const bool one = selected.size() == 1;
    actions.clone = one;
    actions.correct = one && (selected.front().kind == DispatchedNoteKinds.note ||
                              selected.front().kind == ReceivedNoteKinds.note);
    actions.drawInvoice = invoicingRight && !selected.empty() &&
                          std::ranges::all_of(selected, [](const TInventoryListRow& row) { return IsDispatchKind(row.kind); });
    actions.printDocuments = !selected.empty();
    return actions;
}

std::vector<TDeleteRequest> InventoryDeleteRequests(std::uint32_t kindFilter,
                                                    const std::vector<TInventoryListRow>& selected)
{
    if (selected.empty())
        return {};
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
