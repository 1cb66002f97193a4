#include "client/invoicelists/windows/InvoicesPickWnd.h"

#include "client/commons/numbering/ListBoundsRequests.h"
#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/lists/LoadingScope.h"
#include "client/framework/lists/PickDialogHost.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/invoicelists/display/InvoiceListColumnIds.h"
#include "client/invoicelists/display/RowFields.h"
#include "client/invoicelists/list/InvoicePickQuery.h"
#include "client/invoicelists/windows/CheckCellPainter.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace Clientinvoicelists {

namespace {

constexpr const char* PickSection = "INVOICESPICKWND";
// The period filter compares the stored values, not the shown texts.
constexpr std::int32_t PeriodRawValues = 23;
constexpr std::uint32_t PickIssueDateColumn =
    Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">();

QString PickText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(PickSection, key));
}

} // namespace

TInvoicesPickWnd::TInvoicesPickWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TObjectListWindowEx("InvoicesPickWnd", connection, parent)
{
    setObjectName(QStringLiteral("InvoicesPickWnd"));
    PickMode = true;
    Query.SetQueryId(static_cast<std::uint32_t>(InvoicePickView({}, "", "").queryId));

    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.KeyColumn = InvoiceListColumn::DocumentId;
    frame.ClientSort = true;
    frame.AlignByType = true;
    // Twelve columns in a dialog: they stay readable and the list scrolls sideways.
    frame.ColumnsReadable = true;
    QPalette palette = frame.List().palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    frame.List().setPalette(palette);
    frame.SetOnDrawCell([](QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                           std::uint32_t columnId, const QString&) {
        if (columnId != InvoiceListColumn::FiscalReceipt) {
            return false;
        }
        const Datacore::TSelectField* field = FieldOf(record, columnId);
        DrawCheckImage(painter, cell.rect, field != nullptr && field->AsBoolean());
        return true;
    });

    auto* filters = new QWidget(this);
    filters->setObjectName(QStringLiteral("Panel1"));
    auto* filterRow = new QHBoxLayout(filters);
    filterRow->setContentsMargins(0, 0, 0, 0);
    auto* numberFrame = new Listcontrols::TListAutoSearchFilterFrame(filters);
    numberFrame->setObjectName(QStringLiteral("SeqNoFilter"));
    SeqNoFilter = numberFrame->GetFilterWnd();
    FFilters.Filters().AddColumnFilter(InvoiceListColumn::Number, Listcontrols::fvtText, *SeqNoFilter, 0);
    FPeriodFrame = new Listcontrols::TListPeriodFilterExFrame(filters);
    FPeriodFrame->setObjectName(QStringLiteral("PeriodFilter"));
    FPeriodFrame->setMinimumWidth(FPeriodFrame->sizeHint().width());
    filterRow->addWidget(numberFrame, 1);
    filterRow->addWidget(FPeriodFrame);
    filterRow->addStretch(1);

    // The period is the query's: the filter on the issue date only mirrors it for the header view.
    FFilters.NoFilterColumns = {PickIssueDateColumn};
    Listcontrols::TListPeriodFilterExWnd& period = PeriodFilter();
    FFilters.Filters().AddColumnFilter(PickIssueDateColumn, PeriodRawValues, period, 0);
    period.Periods().FromColumn = false;
    period.SetIncludeToday(true);
    period.SetIncludeAll(true);
    period.ReloadValues(Query.result, PickIssueDateColumn);
    period.SelectCurrent();
    period.OnChange = [this](Listcontrols::TListFilterBase&) { PeriodChanged(); };
    period.OnPeriodTypeChange = [this](Listcontrols::TListFilterBase&) { PeriodChanged(); };

    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("Panel2"));
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    BPick = Velmocommons::ActionButton(ActionPick, buttons, "BPick");
    BPick->setDefault(true);
    BCancel = Velmocommons::ActionButton(ActionCancel, buttons, "BCancel");
    buttonRow->addStretch(1);
    buttonRow->addWidget(BPick);
    buttonRow->addWidget(BCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(filters);
    layout->addWidget(&frame, 1);
    layout->addWidget(buttons);
    setMinimumSize(600, 360);
    setTabOrder(SeqNoFilter->ValueEdit(), &frame.List());
    setTabOrder(&frame.List(), BPick);
    setTabOrder(BPick, BCancel);
    OnShellLoaded();
}

void TInvoicesPickWnd::OnShellLoaded()
{
    TObjectListWindowEx::OnShellLoaded();
    SetWindowCaption(PickText("InvoicesPickWnd"));
    SeqNoFilter->SetDescription(PickText("SeqNoFilter"));
    PeriodFilter().SetDescription(PickText("PeriodFilter"));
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
    TObjectListWindowEx::PrepareQuery();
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
