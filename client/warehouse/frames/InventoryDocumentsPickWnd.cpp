/*
 * Offers the notes of one kind for choosing and returns the chosen key. PickNote stores the kind
 * first and then runs the shared pick dialog on this window; the view's query and the visible
 * columns are both worked out from that stored kind.
 */
#include "client/warehouse/frames/InventoryDocumentsPickWnd.h"

#include "client/objectwindows/lists/DocumentPickRows.h"
#include "client/objectwindows/lists/PickDialogHost.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/warehouse/frames/AcceptedCell.h"
#include "client/warehouse/rules/InventoryListRules.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/WarehouseListViews.h"

namespace Clientwarehouse {

namespace {

constexpr Velmocommons::TQueryPeriod PickPeriod{
    .documents = Clientcommons::TDocumentsList::InventoryDocuments,
    .dateColumn = Velmocommons::DocumentPick::IssueDateColumn,
};
constexpr Velmocommons::TListWindowSpec PickSpec = Velmocommons::DocumentPick::Spec(
    "InventoryDocumentsPickWnd", "INVENTORYDOCUMENTSPICKWND", Protocol::InventoryPickViews[0], DrawAcceptedCell);

} // namespace

TInventoryDocumentsPickWnd::TInventoryDocumentsPickWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TPeriodListWindow(PickSpec, PickPeriod, connection, nullptr, parent)
{
    // The accepted column needs both hooks: the spec draws its picture, this one gives its text.
    Frame().SetOnCellText(AcceptedCellText);
    // Only the view's columns show, whatever else the kind's query returns.
    ShowOnlyViewColumns([this]() -> const Protocol::TListView& { return InventoryPickView(FKind); });
    setMinimumSize(600, 360);
    Build();
}

// Reads FKind at each call, so the query follows the kind of the latest PickNote.
void TInventoryDocumentsPickWnd::PrepareView()
{
    Query.SetQueryId(Protocol::Code(InventoryPickView(FKind).Query));
}

std::optional<std::uint32_t> TInventoryDocumentsPickWnd::PickNote(QWidget& caller, std::uint32_t kind)
{
    // Must precede PickOneKey, or the dialog would work with the kind of the previous use.
    FKind = kind;
    return Velmocommons::PickOneKey(*this, caller, QStringLiteral("InventoryDocumentsPickHost"), QSize(800, 440));
}

} // namespace Clientwarehouse
