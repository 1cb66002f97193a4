#include "client/accountingdocs/notelists/PayableNotesListWnd.h"

#include "client/commons/numbering/ListBoundsRequests.h"
#include "client/commons/store/ObjectStore.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/lists/LoadingScope.h"
#include "client/framework/lists/QueryPeriodFilter.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/invoicelists/list/InvoiceListViewPlan.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/ExtendedActions.h"

#include <QAction>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <cmath>

namespace Clientaccountingdocs {

namespace {

// The period filter compares the stored values, not the shown texts.
constexpr std::int32_t PeriodRawValues = 23;
constexpr std::uint32_t IssueDateColumn =
    Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">();

const Datacore::TSelectField* FieldOf(const Datacore::TSelectRecord& record, std::uint32_t column)
{
    // The record's lookup does not change it.
    return const_cast<Datacore::TSelectRecord&>(record).FindFieldBySymbol(column);
}

} // namespace

TPayableNotesListWnd::TPayableNotesListWnd(const Velmocommons::TListWindowSpec& spec,
                                           const TPayableNotesKind& kind,
                                           Clientcommons::TServerConnection& connection,
                                           Clientsettings::TMySettings& settings,
                                           Velmocommons::TObjectEditor* editor, QWidget* parent)
    : TDeclaredListWindow(spec, connection, editor, parent), FKind(kind), FSettings(settings)
{
    Velmocommons::TSelectResultFrame& frame = Frame();
    setMinimumSize(900, 420);
    frame.OnResultChanged = [this](Velmocommons::TSelectResultFrame&) {
        ShowCaption();
        UpdateActions();
    };
    frame.OnSelectionChanged = [this](Velmocommons::TSelectResultFrame&) { UpdateActions(); };
    frame.SetOnCellText([this](const Datacore::TSelectRecord& record, std::uint32_t column,
                               const QString& text) { return CellText(record, column, text); });
    frame.SetOnDrawCell(
        [this](QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
               std::uint32_t column,
               const QString& text) { return DrawCell(painter, cell, record, column, text); });
    // Notes are added through New, which prepares them with the company's defaults.
    ActionAdd->setEnabled(false);
    ActionAddExternal->setEnabled(false);
    ActionPick->setEnabled(false);
    Build();
    Listcontrols::TListAutoSearchFilterWnd* vatNumber = TextFilter("VatNumberFilter");
    vatNumber->OnAdjustValue = [](Listcontrols::TListFilterBase&, QString& value) {
        value =
            Velmocommons::ToQString(Velmocommons::StripNonAlphanumericCopy(Velmocommons::ToStdString(value)));
    };
    connect(Action("ANew"), &QAction::triggered, this, [this] {
        Velmocommons::RunGuarded([this] {
            if (NewNote) {
                ShowSavedNote(NewNote());
            }
        });
    });
    connect(Action("AClone"), &QAction::triggered, this, [this] {
        Velmocommons::RunGuarded([this] {
            const std::vector<Datacore::TSelectRecord*> selected = Frame().SelectedRecords();
            if (CloneNote && selected.size() == 1) {
                ShowSavedNote(CloneNote(static_cast<std::uint32_t>(Frame().KeyOf(*selected.front()))));
            }
        });
    });
    connect(Action("AMakeFullyPaid"), &QAction::triggered, this,
            Velmocommons::Guarded(this, &TPayableNotesListWnd::MakeFullyPaid));
}

TPayableNotesListWnd::~TPayableNotesListWnd() = default;

QWidget* TPayableNotesListWnd::MakeOwnPart(std::string_view name, QWidget& panel)
{
    if (name == "AdvancedPeriodFilter") {
        FAdvancedPeriodFrame = Velmocommons::MakeAdvancedQueryPeriodFilter(panel);
        return FAdvancedPeriodFrame;
    }
    FPeriodFrame = new Listcontrols::TListPeriodFilterExFrame(&panel);
    FPeriodFrame->setMinimumWidth(FPeriodFrame->sizeHint().width());
    // The period is the query's: the filter on the issue date only mirrors it for the header view.
    Filters().NoFilterColumns = {IssueDateColumn};
    Listcontrols::TListPeriodFilterExWnd& period = PeriodFilter();
    Filters().Filters().AddColumnFilter(IssueDateColumn, PeriodRawValues, period, 0);
    period.Periods().FromColumn = false;
    period.SetIncludeToday(true);
    period.SetIncludeAll(true);
    period.ReloadValues(Query.result, IssueDateColumn);
    period.SelectCurrent();
    period.OnChange = [this](Listcontrols::TListFilterBase&) { PeriodChanged(); };
    period.OnPeriodTypeChange = [this](Listcontrols::TListFilterBase&) { PeriodChanged(); };
    return FPeriodFrame;
}

void TPayableNotesListWnd::OnShellLoaded()
{
    TDeclaredListWindow::OnShellLoaded();
    if (FPeriodFrame != nullptr) {
        PeriodFilter().SetDescription(Text("PeriodFilter"));
    }
    ShowCaption();
}

void TPayableNotesListWnd::ApplyXDIMode(int mode)
{
    TDeclaredListWindow::ApplyXDIMode(mode);
    if (FAdvancedPeriodFrame == nullptr || FAdvancedView) {
        return;
    }
    // The advanced view chooses the period in the side panel, from the recent month on; the filter
    // that mirrors the query's period is the side panel's then.
    FAdvancedView = mode == 1;
    FPeriodFrame->setVisible(!FAdvancedView);
    if (!FAdvancedView) {
        return;
    }
    const Velmocommons::TLoadingScope loading(FLoading);
    SetDocumentsDateRange();
    Velmocommons::UseAdvancedQueryPeriod(*this, AdvancedPeriodFilter(), IssueDateColumn, [this] { PeriodChanged(); });
}

void TPayableNotesListWnd::SetDocumentsDateRange()
{
    const Clientcommons::TDateRange range = Clientcommons::RequestDocumentsDateRange(Connection(), FKind.documents);
    PeriodFilter().Periods().RangeFrom = range.first;
    PeriodFilter().Periods().RangeTo = range.last;
    if (FAdvancedPeriodFrame != nullptr) {
        AdvancedPeriodFilter().RangeFrom = range.first;
        AdvancedPeriodFilter().RangeTo = range.last;
    }
}

void TPayableNotesListWnd::RefreshWithSettings()
{
    Velmocommons::TWaitCursor wait;
    const Velmocommons::TLoadingScope loading(FLoading);
    SetQueryParameters();
    RefreshList();
}

void TPayableNotesListWnd::SetQueryParameters()
{
    const Listcontrols::TListFilterBase& period =
        FAdvancedView ? static_cast<const Listcontrols::TListFilterBase&>(AdvancedPeriodFilter()) : PeriodFilter();
    const std::optional<Clientcommons::TSessionUser> user = Connection().User();
    Clientinvoicelists::TInvoiceListSwitches switches;
    switches.paymentTerms = FSettings.ShowPaymentTerms;
    switches.objectsHistory = user && user->ProvideObjectsHistory;
    const Clientinvoicelists::TInvoiceListViewPlan plan =
        Clientinvoicelists::PlanListViewColumns(Spec().View, switches);
    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.HiddenColumns = plan.hiddenColumns;
    frame.ColumnLayout = plan.widths;
    frame.ColumnDecimals.assign(plan.widths.size(), 2);
    FParameters = {period.GetValue(0).toStdString(), period.GetValue(1).toStdString(),
                   FSettings.ShowPaymentTerms ? "1" : "0"};
    Query.SetParameters(&FParameters);
    SetDocumentsDateRange();
}

void TPayableNotesListWnd::PrepareQuery()
{
    Velmocommons::TWaitCursor wait;
    // Loading a result gives the period filter its periods, which may move its choice: that is no
    // change of the user's.
    const Velmocommons::TLoadingScope loading(FLoading);
    SetQueryParameters();
    TDeclaredListWindow::PrepareQuery();
}

void TPayableNotesListWnd::PeriodChanged()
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

void TPayableNotesListWnd::UpdateActions()
{
    TDeclaredListWindow::UpdateActions();
    const TNoteListCommands states = NoteListCommands(Frame().GetSelectedCount(), Frame().GetRecordCount());
    Action("ANew")->setEnabled(NewNote != nullptr);
    Action("AClone")->setEnabled(states.clone && CloneNote != nullptr);
    Action("AMakeFullyPaid")->setEnabled(states.makeFullyPaid);
}

void TPayableNotesListWnd::ShowCaption()
{
    const std::int32_t total = Clientcommons::RequestDocumentsCount(Connection(), FKind.documents);
    const Velmocommons::TGTLArgs& counts =
        Velmocommons::GTL_StrArgsA(std::to_string(total), std::to_string(Frame().GetRecordCount()));
    SetWindowCaption(Velmocommons::ToQString(Velmocommons::GTL_LngStr(ShellSection(), "Caption", counts, 2)));
}

void TPayableNotesListWnd::ShowSavedNote(std::uint32_t id)
{
    if (id == 0) {
        return;
    }
    RefreshList();
    Frame().SelectByKey(id);
}

void TPayableNotesListWnd::MakeFullyPaid()
{
    std::vector<std::uint32_t> ids;
    for (const Datacore::TSelectRecord* record : Frame().SelectedRecords()) {
        ids.push_back(static_cast<std::uint32_t>(Frame().KeyOf(*record)));
    }
    const auto fields = MakeNotesFullyPaidFields(ids, Protocol::Code(FKind.kind));
    if (fields.empty() ||
        !Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(ShellSection(), "MakeFullyPaidPrompt"))) {
        return;
    }
    Velmocommons::TWaitCursor wait;
    Clientcommons::TObjectStore(Connection())
        .Extended(Protocol::TExtendedAction::MakeDocumentsFullyPaid, fields);
    RefreshList();
}

QString TPayableNotesListWnd::CellText(const Datacore::TSelectRecord& record, std::uint32_t column,
                                       const QString& text) const
{
    switch (CellOf(record, column)) {
    case TNoteListCell::Dash:
        return QStringLiteral("-");
    case TNoteListCell::NotApplicable:
        return Text("NotApplicable");
    case TNoteListCell::Value:
        break;
    }
    return text;
}

bool TPayableNotesListWnd::DrawCell(QPainter& painter, const QStyleOptionViewItem& cell,
                                    const Datacore::TSelectRecord& record, std::uint32_t column,
                                    const QString& text) const
{
    const bool selected = (cell.state & QStyle::State_Selected) != 0;
    const bool overdue = !selected && FSettings.HilightOverduePayments && IsOverdueRow(record);
    const TNoteListCell look = CellOf(record, column);
    if (!overdue && look == TNoteListCell::Value) {
        return false;
    }
    if (selected) {
        painter.fillRect(cell.rect, cell.palette.brush(QPalette::Highlight));
    }
    const QRect area = cell.rect.adjusted(3, 0, -3, 0);
    // The column's own alignment, as the default drawing would take it from the model.
    Velmocommons::TResultModel& model = Frame().Model();
    const QModelIndex index = model.index(Frame().IndexOfRecord(&record), model.ColumnOfId(column));
    const Qt::Alignment alignment = look != TNoteListCell::Value
                                        ? Qt::AlignCenter
                                        : Qt::Alignment(model.data(index, Qt::TextAlignmentRole).toInt());
    painter.save();
    painter.setFont(cell.font);
    painter.setPen(overdue    ? QColor(255, 0, 0)
                   : selected ? cell.palette.color(QPalette::HighlightedText)
                              : cell.palette.color(QPalette::Text));
    painter.drawText(
        area, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine),
        cell.fontMetrics.elidedText(CellText(record, column, text), Qt::ElideRight, area.width()));
    painter.restore();
    return true;
}

TNoteListCell TPayableNotesListWnd::CellOf(const Datacore::TSelectRecord& record, std::uint32_t column) const
{
    // A row without the payment information column has no look of its own.
    const Datacore::TSelectField* stores = FieldOf(record, FKind.storesPaymentsColumn);
    const Datacore::TSelectField* value = FieldOf(record, column);
    if (stores == nullptr || value == nullptr) {
        return TNoteListCell::Value;
    }
    const bool empty = value->IsEmpty() || (column == FKind.dueDateColumn && value->AsDate() == 0);
    const TNoteListColumn kind = column == FKind.dueDateColumn       ? TNoteListColumn::DueDate
                                 : column == FKind.paymentDateColumn ? TNoteListColumn::PaymentDate
                                 : column == FKind.paidColumn        ? TNoteListColumn::Paid
                                 : column == FKind.remainingColumn   ? TNoteListColumn::Remaining
                                                                     : TNoteListColumn::Other;
    return NoteListCell(kind, stores->AsBoolean(), empty);
}

bool TPayableNotesListWnd::IsOverdueRow(const Datacore::TSelectRecord& record) const
{
    const Datacore::TSelectField* stores = FieldOf(record, FKind.storesPaymentsColumn);
    const Datacore::TSelectField* due = FieldOf(record, FKind.dueDateColumn);
    if (stores == nullptr || due == nullptr) {
        return false;
    }
    const Datacore::TSelectField* remaining = FieldOf(record, FKind.remainingColumn);
    const Velmocommons::Currency left = remaining == nullptr || remaining->IsEmpty()
                                            ? Velmocommons::Currency()
                                            : Velmocommons::Currency::FromDouble(remaining->AsFloat());
    return IsOverdueNote(stores->AsBoolean(), left, due->AsDate(), FSettings.PaymentOverdue,
                         Velmocommons::Now());
}

} // namespace Clientaccountingdocs
