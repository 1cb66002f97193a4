#include "client/warehouse/frames/InventoryDocumentsPickWnd.h"

#include "client/framework/lists/ListCommands.h"
#include "client/framework/lists/PickDialogHost.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/warehouse/frames/AcceptedCell.h"
#include "client/warehouse/rules/InventoryListRules.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/WarehouseListViews.h"

namespace Clientwarehouse {

namespace {

namespace Rows = Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

constexpr std::uint32_t NumberColumn = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "serial_no">();
constexpr std::uint32_t IssueDateColumn = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">();

constexpr Velmocommons::TListFilter PickFilters[] = {
    {TListFilterKind::Text, "SeqNoFilter", NumberColumn, 1},
    {TListFilterKind::Own, "PeriodFilter"},
};
constexpr Velmocommons::TCommand PickCommands[] = {
    Rows::Panel("Panel1", "Top"),
    Rows::Put("SeqNoFilter", "Panel1"),
    Rows::Put("PeriodFilter", "Panel1"),
    Rows::Gap("Panel1"),
    Rows::Panel("Panel2", "Bottom"),
    Rows::Gap("Panel2"),
    Rows::Button("BPick", "Panel2", "APick", true),
    Rows::Button("BCancel", "Panel2", "ACancel"),
};
constexpr Velmocommons::TQueryPeriod PickPeriod{
    .documents = Clientcommons::TDocumentsList::InventoryDocuments,
    .dateColumn = IssueDateColumn,
};
constexpr Velmocommons::TListWindowSpec PickSpec{
    .Name = "InventoryDocumentsPickWnd",
    .Section = "INVENTORYDOCUMENTSPICKWND",
    .View = Protocol::InventoryPickViews[0],
    .Filters = PickFilters,
    .Commands = PickCommands,
    .Pick = true,
    .AlignByType = true,
    .NavyText = true,
    .DrawCell = DrawAcceptedCell,
};

} // namespace

TInventoryDocumentsPickWnd::TInventoryDocumentsPickWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TPeriodListWindow(PickSpec, PickPeriod, connection, nullptr, parent)
{
    Frame().SetOnCellText(AcceptedCellText);
    // Only the view's columns show, whatever else the kind's query returns.
    ShowOnlyViewColumns([this]() -> const Protocol::TListView& { return InventoryPickView(FKind); });
    setMinimumSize(600, 360);
    Build();
}

void TInventoryDocumentsPickWnd::PrepareView()
{
    Query.SetQueryId(Protocol::Code(InventoryPickView(FKind).Query));
}

std::optional<std::uint32_t> TInventoryDocumentsPickWnd::PickNote(QWidget& caller, std::uint32_t kind)
{
    FKind = kind;
    return Velmocommons::PickOneKey(*this, caller, QStringLiteral("InventoryDocumentsPickHost"), QSize(800, 440));
}

} // namespace Clientwarehouse
