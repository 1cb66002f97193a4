#include "client/invoicelists/windows/InvoicesPickWnd.h"

#include "client/commons/numbering/ListBoundsRequests.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/lists/ListCommands.h"
#include "client/framework/lists/LoadingScope.h"
#include "client/framework/lists/PickDialogHost.h"
#include "client/framework/lists/QueryPeriodFilter.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/invoicelists/display/InvoiceListColumnIds.h"
#include "client/invoicelists/display/RowFields.h"
#include "client/invoicelists/list/InvoicePickQuery.h"
#include "client/invoicelists/windows/CheckCellPainter.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/InvoiceListViews.h"

#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <utility>

namespace Clientinvoicelists {

namespace {

constexpr std::uint32_t PickIssueDateColumn =
    Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">();

namespace Rows = Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

// The fiscal receipt column as check images.
bool DrawPickCell(QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                  std::uint32_t columnId)
{
    if (columnId != InvoiceListColumn::FiscalReceipt) {
        return false;
    }
    const Datacore::TSelectField* field = FieldOf(record, columnId);
    DrawCheckImage(painter, cell.rect, field != nullptr && field->AsBoolean());
    return true;
}

constexpr Velmocommons::TListFilter InvoicesPickFilters[] = {
    {TListFilterKind::Text, "SeqNoFilter", InvoiceListColumn::Number, 1},
    {TListFilterKind::Own, "PeriodFilter"},
};
constexpr Velmocommons::TCommand InvoicesPickCommands[] = {
    Rows::Panel("Panel1", "Top"),
    Rows::Put("SeqNoFilter", "Panel1"),
    Rows::Put("PeriodFilter", "Panel1"),
    Rows::Gap("Panel1"),
    Rows::Panel("Panel2", "Bottom"),
    Rows::Gap("Panel2"),
    Rows::Button("BPick", "Panel2", "APick", true),
    Rows::Button("BCancel", "Panel2", "ACancel"),
};
// The all-kinds view of the invoices list, its columns chosen at each query.
constexpr Velmocommons::TListWindowSpec InvoicesPickSpec{
    .Name = "InvoicesPickWnd",
    .Section = "INVOICESPICKWND",
    .View = Protocol::InvoiceListViews[0],
    .Filters = InvoicesPickFilters,
    .Commands = InvoicesPickCommands,
    .Pick = true,
    .AlignByType = true,
    .NavyText = true,
    .DrawCell = DrawPickCell,
};

} // namespace

TInvoicesPickWnd::TInvoicesPickWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TDeclaredListWindow(InvoicesPickSpec, connection, nullptr, parent)
{
    setMinimumSize(600, 360);
    Build();
}

QWidget* TInvoicesPickWnd::MakeOwnPart(std::string_view, QWidget& panel)
{
    FPeriodFrame = Velmocommons::MakeQueryPeriodFilter(*this, panel, PickIssueDateColumn, [this] { PeriodChanged(); });
    return FPeriodFrame;
}

void TInvoicesPickWnd::OnShellLoaded()
{
    TDeclaredListWindow::OnShellLoaded();
    if (FPeriodFrame != nullptr) {
        PeriodFilter().SetDescription(Text("PeriodFilter"));
    }
}

void TInvoicesPickWnd::SetQueryParameters()
{
    Listcontrols::TListPeriodFilterExWnd& period = PeriodFilter();
    TInvoiceListViewPlan plan =
        InvoicePickView(DocumentKinds, period.GetValue(0).toStdString(), period.GetValue(1).toStdString());
    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.HiddenColumns = plan.hiddenColumns;
    frame.ColumnLayout = plan.widths;
    frame.ColumnDecimals.assign(plan.widths.size(), 2);
    FParameters = std::move(plan.parameters);
    Query.SetParameters(&FParameters);
    const Clientcommons::TDateRange range =
        Clientcommons::RequestDocumentsDateRange(Connection(), Clientcommons::TDocumentsList::Invoices);
    period.Periods().RangeFrom = range.first;
    period.Periods().RangeTo = range.last;
}

void TInvoicesPickWnd::PrepareQuery()
{
    Velmocommons::TWaitCursor wait;
    // Loading a result gives the period filter its periods, which may move its choice: that is no
    // change of the user's.
    const Velmocommons::TLoadingScope loading(FLoading);
    SetQueryParameters();
    TDeclaredListWindow::PrepareQuery();
}

void TInvoicesPickWnd::PeriodChanged()
{
    if (FLoading) {
        return;
    }
    Velmocommons::RunGuarded([this] {
        Velmocommons::TWaitCursor wait;
        const Velmocommons::TLoadingScope loading(FLoading);
        SetQueryParameters();
        RefreshList();
    });
}

std::optional<TPickedInvoice> TInvoicesPickWnd::PickInvoice(QWidget& caller)
{
    const bool accepted =
        Velmocommons::ExecPickDialog(*this, caller, QStringLiteral("InvoicesPickHost"), QSize(900, 460), [this] {
            PrepareQuery();
            RunQuery();
            Frame().List().setSelectionMode(QAbstractItemView::SingleSelection);
        });
    const std::vector<Datacore::TSelectRecord*> selected =
        accepted ? Frame().SelectedRecords() : std::vector<Datacore::TSelectRecord*>{};
    if (selected.empty()) {
        return std::nullopt;
    }
    const Datacore::TSelectField* kind = FieldOf(*selected.front(), InvoiceListColumn::DocumentKind);
    return TPickedInvoice{static_cast<std::uint32_t>(Frame().SelectedKeys().front()),
                          kind != nullptr ? kind->AsUnsigned() : 0};
}

} // namespace Clientinvoicelists
