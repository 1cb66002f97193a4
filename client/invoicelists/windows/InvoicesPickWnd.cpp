/*
 * Lets a caller have the user pick one saved invoice from a list shown as a dialog. The columns
 * and the query parameters both come from InvoicePickView with the same DocumentKinds, so what is
 * shown and what is asked for follow one view. The pick returns the row's key with its document
 * kind, or nothing.
 */
#include "client/invoicelists/windows/InvoicesPickWnd.h"

#include "client/objectwindows/lists/DocumentPickRows.h"
#include "client/objectwindows/lists/PickDialogHost.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/display/InvoiceListColumnIds.h"
#include "client/invoicelists/display/RowFields.h"
#include "client/invoicelists/list/InvoicePickQuery.h"
#include "client/invoicelists/windows/CheckCellPainter.h"
#include "shared/protocol/InvoiceListViews.h"

#include <QPainter>
#include <QStyleOptionViewItem>

namespace Clientinvoicelists {

namespace {

// The fiscal receipt column as check images.
bool DrawPickCell(QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                  std::uint32_t columnId)
{
    // False tells the caller that nothing was drawn here, which holds for each column but the
    // fiscal receipt.
    if (columnId != InvoiceListColumn::FiscalReceipt) {
        return false;
    }
    const Datacore::TSelectField* field = FieldOf(record, columnId);
    // A record without the field is drawn unchecked; the null test must stay first, as it guards
    // AsBoolean.
    DrawCheckImage(painter, cell.rect, field != nullptr && field->AsBoolean());
    return true;
}

constexpr Velmocommons::TQueryPeriod InvoicesPickPeriod{
    .documents = Clientcommons::TDocumentsList::Invoices,
    .dateColumn = Velmocommons::DocumentPick::IssueDateColumn,
};
// The all-kinds view of the invoices list, its columns chosen at each query.
constexpr Velmocommons::TListWindowSpec InvoicesPickSpec = Velmocommons::DocumentPick::Spec(
    "InvoicesPickWnd", "INVOICESPICKWND", Protocol::InvoiceListViews[0], DrawPickCell);

} // namespace

TInvoicesPickWnd::TInvoicesPickWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TPeriodListWindow(InvoicesPickSpec, InvoicesPickPeriod, connection, nullptr, parent)
{
    setMinimumSize(600, 360);
    // Runs in this constructor's body because virtual calls made during the base's constructor
    // would not reach the overrides below.
    Build();
}

void TInvoicesPickWnd::PrepareView()
{
    // The columns do not depend on the period.
    const TInvoiceListViewPlan plan = InvoicePickView(DocumentKinds, {}, {});
    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.HiddenColumns = plan.hiddenColumns;
    frame.ColumnLayout = plan.widths;
    // One entry per width, so five widths give five 2s; assign replaces the previous run's entries
    // instead of adding to them.
    frame.ColumnDecimals.assign(plan.widths.size(), 2);
}

std::vector<std::string> TInvoicesPickWnd::QueryParameters(std::string from, std::string to) const
{
    // Builds the plan again, now with the period, and keeps only its parameters.
    return InvoicePickView(DocumentKinds, from, to).parameters;
}

std::optional<TPickedInvoice> TInvoicesPickWnd::PickInvoice(QWidget& caller)
{
    const bool accepted = Velmocommons::ExecListPick(*this, caller, QStringLiteral("InvoicesPickHost"), QSize(900, 460),
                                                     QAbstractItemView::SingleSelection);
    // A cancelled dialog gives an empty vector, so it leaves by the same exit as an accepted one
    // with no row selected, and front() is never called on an empty selection.
    const std::vector<Datacore::TSelectRecord*> selected =
        accepted ? Frame().SelectedRecords() : std::vector<Datacore::TSelectRecord*>{};
    if (selected.empty()) {
        return std::nullopt;
    }
    const Datacore::TSelectField* kind = FieldOf(*selected.front(), InvoiceListColumn::DocumentKind);
    // Single selection makes the first key and the first record the same row; a missing kind field
    // is returned as kind 0.
    return TPickedInvoice{static_cast<std::uint32_t>(Frame().SelectedKeys().front()),
                          kind != nullptr ? kind->AsUnsigned() : 0};
}

} // namespace Clientinvoicelists
