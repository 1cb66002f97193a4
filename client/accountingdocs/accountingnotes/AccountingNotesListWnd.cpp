#include "client/accountingdocs/accountingnotes/AccountingNotesListWnd.h"

#include "client/accountingdocs/accountingnotes/AccountingNotesPrinter.h"
#include "client/accountingdocs/accountingnotes/PrintAccountingNotesWnd.h"
#include "client/invoicelists/windows/InvoicesListPaymentsWnd.h"
#include "client/accountingdocs/rules/AccountingNoteListRules.h"
#include "client/commons/numbering/ListBoundsRequests.h"
#include "client/commons/store/ObjectStore.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/lists/ListCommands.h"
#include "client/framework/lists/LoadingScope.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/invoicelists/list/InvoiceListViewPlan.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/accounting/AccountingNoteData.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/AccountingNoteListViews.h"
#include "shared/protocol/ExtendedActions.h"

#include <QAction>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <cmath>

namespace Clientaccountingdocs {

namespace {

namespace Rows = Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

// The period filter compares the stored values, not the shown texts.
constexpr std::int32_t PeriodRawValues = 23;
constexpr std::uint32_t IssueDateColumn = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">();
constexpr std::uint32_t RecipientColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();
constexpr std::uint32_t VatNumberColumn = Fieldnames::ComputedFieldId<"customer_vat_number">();
constexpr std::uint32_t TitlesColumn = Fieldnames::ComputedFieldId<"accountingnote_title">();
constexpr std::uint32_t DueDateColumn = Fieldnames::ColumnId<Gxdataspace::TPaymentTerms, "date">();
constexpr std::uint32_t PaymentDateColumn = Fieldnames::ColumnId<Gxdataspace::TPayment, "date">();
constexpr std::uint32_t PaidColumn = Fieldnames::ComputedFieldId<"accountingnote_paid_amount">();
constexpr std::uint32_t RemainingColumn = Fieldnames::ComputedFieldId<"accountingnote_remaining_amount">();
constexpr std::uint32_t StoresPaymentsColumn =
    Fieldnames::ColumnId<Gxdataspace::TAccountingNoteData, "store_payment_information">();
constexpr const char* ListSection = "ACCOUNTINGNOTESLISTWND";

// The print actions and the headers they print.
constexpr std::pair<const char*, int> PrintActions[] = {{"APrintOriginal", 1}, {"APrintCopy", 2}, {"APrintBoth", 3}};

constexpr Velmocommons::TListFilter NotesListFilters[] = {
    {TListFilterKind::Own, "PeriodFilter"},
    {TListFilterKind::Own, "AdvancedPeriodFilter"},
    {TListFilterKind::Text, "CustomerFilter", RecipientColumn, 2},
    {TListFilterKind::Text, "TitleFilter", TitlesColumn, 2},
    {TListFilterKind::Text, "VatNumberFilter", VatNumberColumn, 1},
};
constexpr Velmocommons::TCommand NotesListCommands[] = {
    Rows::OwnAction("ANew"),
    Rows::OwnAction("AClone"),
    Rows::OwnAction("AMakeFullyPaid"),
    Rows::OwnAction("APrintOriginal"),
    Rows::OwnAction("APrintCopy"),
    Rows::OwnAction("APrintBoth"),
    Rows::OwnAction("AAdvancedPrintDocs"),
    Rows::OwnAction("AView"),
    Rows::Panel("AdvancedFiltersPanel", "Left"),
    Rows::Put("AdvancedPeriodFilter", "AdvancedFiltersPanel"),
    Rows::Panel("FiltersPanel", "Top"),
    Rows::Put("PeriodFilter", "FiltersPanel"),
    Rows::Put("CustomerFilter", "FiltersPanel"),
    Rows::Put("TitleFilter", "FiltersPanel"),
    Rows::Put("VatNumberFilter", "FiltersPanel"),
    Rows::CaptionedButton("BView", "FiltersPanel", "AView"),
    Rows::Menu("PopupMenu"),
    Rows::Put("AOpen", "PopupMenu"),
    Rows::Put("AClone", "PopupMenu"),
    Rows::Gap("PopupMenu"),
    Rows::Put("AMakeFullyPaid", "PopupMenu"),
    Rows::Gap("PopupMenu"),
    Rows::Put("ASelectAll", "PopupMenu"),
    Rows::Put("ADelete", "PopupMenu"),
    Rows::Gap("PopupMenu"),
    Rows::Put("APrintOriginal", "PopupMenu"),
    Rows::Put("APrintCopy", "PopupMenu"),
    Rows::Put("APrintBoth", "PopupMenu"),
    Rows::Gap("PopupMenu"),
    Rows::Put("AAdvancedPrintDocs", "PopupMenu"),
    Rows::Panel("Panel1", "Bottom"),
    Rows::MenuButton("BMenu", "Panel1", "PopupMenu"),
    Rows::Button("BNew", "Panel1", "ANew"),
    Rows::Gap("Panel1"),
    Rows::Button("BRefresh", "Panel1", "ARefresh"),
    Rows::CaptionedButton("BClose", "Panel1", "AClose"),
};
constexpr Velmocommons::TListWindowSpec NotesListSpec{
    .Name = "AccountingNotesListWnd",
    .Section = ListSection,
    .View = Protocol::AccountingNoteListView,
    .Filters = NotesListFilters,
    .Commands = NotesListCommands,
    .AlignByType = true,
    .NavyText = true,
};

const Datacore::TSelectField* FieldOf(const Datacore::TSelectRecord& record, std::uint32_t column)
{
    // The record's lookup does not change it.
    return const_cast<Datacore::TSelectRecord&>(record).FindFieldBySymbol(column);
}

TNoteListColumn NoteColumnOf(std::uint32_t column)
{
    return column == DueDateColumn       ? TNoteListColumn::DueDate
           : column == PaymentDateColumn ? TNoteListColumn::PaymentDate
           : column == PaidColumn        ? TNoteListColumn::Paid
           : column == RemainingColumn   ? TNoteListColumn::Remaining
                                         : TNoteListColumn::Other;
}

// The cell's look by the rows' rules; a row without the payment information column has none.
TNoteListCell CellOf(const Datacore::TSelectRecord& record, std::uint32_t column)
{
    const Datacore::TSelectField* stores = FieldOf(record, StoresPaymentsColumn);
    const Datacore::TSelectField* value = FieldOf(record, column);
    if (stores == nullptr || value == nullptr) {
        return TNoteListCell::Value;
    }
    const bool empty = value->IsEmpty() || (column == DueDateColumn && value->AsDate() == 0);
    return NoteListCell(NoteColumnOf(column), stores->AsBoolean(), empty);
}

bool IsOverdueRow(const Datacore::TSelectRecord& record, std::uint32_t overdueDays)
{
    const Datacore::TSelectField* stores = FieldOf(record, StoresPaymentsColumn);
    const Datacore::TSelectField* due = FieldOf(record, DueDateColumn);
    if (stores == nullptr || due == nullptr) {
        return false;
    }
    const Datacore::TSelectField* remaining = FieldOf(record, RemainingColumn);
    const Velmocommons::Currency left = remaining == nullptr || remaining->IsEmpty()
                                            ? Velmocommons::Currency()
                                            : Velmocommons::Currency::FromDouble(remaining->AsFloat());
    return IsOverdueNote(stores->AsBoolean(), left, due->AsDate(), overdueDays, Velmocommons::Now());
}

} // namespace

TAccountingNotesListWnd::TAccountingNotesListWnd(Clientcommons::TServerConnection& connection,
                                                 Clientsettings::TMySettings& settings,
                                                 Velmocommons::TObjectEditor* editor, QWidget* parent)
    : TDeclaredListWindow(NotesListSpec, connection, editor, parent), FSettings(settings),
      FPrinter(std::make_unique<TAccountingNotesPrinter>(*this, settings)),
      FPrintWnd(new TPrintAccountingNotesWnd(this)),
      FPaymentsWnd(new Clientinvoicelists::TInvoicesListPaymentsWnd(settings, this))
{
    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.ColumnsReadable = true;
    setMinimumSize(900, 420);
    frame.OnResultChanged = [this](Velmocommons::TSelectResultFrame&) {
        ShowCaption();
        UpdateActions();
    };
    frame.OnSelectionChanged = [this](Velmocommons::TSelectResultFrame&) { UpdateActions(); };
    frame.SetOnCellText([this](const Datacore::TSelectRecord& record, std::uint32_t column, const QString& text) {
        return CellText(record, column, text);
    });
    frame.SetOnDrawCell([this](QPainter& painter, const QStyleOptionViewItem& cell,
                               const Datacore::TSelectRecord& record, std::uint32_t column, const QString& text) {
        return DrawCell(painter, cell, record, column, text);
    });
    // Notes are added through New, which prepares them with the company's defaults.
    ActionAdd->setEnabled(false);
    ActionAddExternal->setEnabled(false);
    ActionPick->setEnabled(false);
    Build();
    Listcontrols::TListAutoSearchFilterWnd* vatNumber = TextFilter("VatNumberFilter");
    vatNumber->OnAdjustValue = [](Listcontrols::TListFilterBase&, QString& value) {
        value = Velmocommons::ToQString(Velmocommons::StripNonAlphanumericCopy(Velmocommons::ToStdString(value)));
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
    connect(Action("AMakeFullyPaid"), &QAction::triggered, this, Velmocommons::Guarded(this, &TAccountingNotesListWnd::MakeFullyPaid));
    for (const auto& [name, headers] : PrintActions) {
        connect(Action(name), &QAction::triggered, this,
                [this, headers] { Velmocommons::RunGuarded([this, headers] { PrintDocuments(headers); }); });
    }
    connect(Action("AView"), &QAction::triggered, this, Velmocommons::Guarded(this, &TAccountingNotesListWnd::ShowViewOptions));
    connect(Action("AAdvancedPrintDocs"), &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { AdvancedPrintDocuments(); }); });
}

TAccountingNotesListWnd::~TAccountingNotesListWnd() = default;

QWidget* TAccountingNotesListWnd::MakeOwnPart(std::string_view name, QWidget& panel)
{
    if (name == "AdvancedPeriodFilter") {
        FAdvancedPeriodFrame = new Listcontrols::TPanelPeriodFilterFrame(&panel);
        Listcontrols::TPanelPeriodFilterWnd& advanced = AdvancedPeriodFilter();
        advanced.FromColumn = false;
        return FAdvancedPeriodFrame;
    }
    FPeriodFrame = new Listcontrols::TListPeriodFilterExFrame(&panel);
    FPeriodFrame->setMinimumWidth(FPeriodFrame->sizeHint().width());
    // The period is the query's: the filter on the issue date only mirrors it for the header view.
    Filters().NoFilterColumns = {IssueDateColumn};
    Listcontrols::TListPeriodFilterExWnd& period = PeriodFilter();
    period.Periods().FromColumn = false;
    period.SetIncludeToday(true);
    period.SetIncludeAll(true);
    period.ReloadValues(Query.result, IssueDateColumn);
    period.SelectCurrent();
    period.OnChange = [this](Listcontrols::TListFilterBase&) { PeriodChanged(); };
    period.OnPeriodTypeChange = [this](Listcontrols::TListFilterBase&) { PeriodChanged(); };
    return FPeriodFrame;
}

void TAccountingNotesListWnd::OnShellLoaded()
{
    TDeclaredListWindow::OnShellLoaded();
    if (FPeriodFrame != nullptr) {
        PeriodFilter().SetDescription(Text("PeriodFilter"));
    }
    ShowCaption();
}

void TAccountingNotesListWnd::ApplyXDIMode(int mode)
{
    TDeclaredListWindow::ApplyXDIMode(mode);
    if (FFilterMode) {
        return;
    }
    // The advanced view chooses the period in the side panel, from the recent month on; the
    // filter of the view's period mirrors the query's.
    FFilterMode = mode;
    const bool advanced = mode == 1;
    FPeriodFrame->setVisible(!advanced);
    Listcontrols::TListFilterBase& period =
        advanced ? static_cast<Listcontrols::TListFilterBase&>(AdvancedPeriodFilter()) : PeriodFilter();
    Filters().Filters().AddColumnFilter(IssueDateColumn, PeriodRawValues, period, 0);
    // The column filter took the change handler: a chosen period asks the server again.
    period.OnChange = [this](Listcontrols::TListFilterBase&) { PeriodChanged(); };
    if (advanced) {
        const Velmocommons::TLoadingScope loading(FLoading);
        SetDocumentsDateRange();
        AdvancedPeriodFilter().ReloadValues(Query.result, IssueDateColumn);
        AdvancedPeriodFilter().SelectKind(Listcontrols::pkCurrentMonth);
    }
}

void TAccountingNotesListWnd::SetDocumentsDateRange()
{
    const Clientcommons::TDateRange range =
        Clientcommons::RequestDocumentsDateRange(Connection(), Clientcommons::TDocumentsList::AccountingNotes);
    PeriodFilter().Periods().RangeFrom = range.first;
    PeriodFilter().Periods().RangeTo = range.last;
    AdvancedPeriodFilter().RangeFrom = range.first;
    AdvancedPeriodFilter().RangeTo = range.last;
}

void TAccountingNotesListWnd::SetQueryParameters()
{
    const Listcontrols::TListFilterBase& period =
        FFilterMode == 1 ? static_cast<const Listcontrols::TListFilterBase&>(AdvancedPeriodFilter()) : PeriodFilter();
    const std::optional<Clientcommons::TSessionUser> user = Connection().User();
    Clientinvoicelists::TInvoiceListSwitches switches;
    switches.paymentTerms = FSettings.ShowPaymentTerms;
    switches.objectsHistory = user && user->ProvideObjectsHistory;
    const Clientinvoicelists::TInvoiceListViewPlan plan =
        Clientinvoicelists::PlanListViewColumns(Protocol::AccountingNoteListView, switches);
    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.HiddenColumns = plan.hiddenColumns;
    frame.ColumnLayout = plan.widths;
    frame.ColumnDecimals.assign(plan.widths.size(), 2);
    FParameters = {period.GetValue(0).toStdString(), period.GetValue(1).toStdString(),
                   FSettings.ShowPaymentTerms ? "1" : "0"};
    Query.SetParameters(&FParameters);
    SetDocumentsDateRange();
}

void TAccountingNotesListWnd::PrepareQuery()
{
    Velmocommons::TWaitCursor wait;
    // Loading a result gives the period filter its periods, which may move its choice: that is no
    // change of the user's.
    const Velmocommons::TLoadingScope loading(FLoading);
    SetQueryParameters();
    TDeclaredListWindow::PrepareQuery();
}

void TAccountingNotesListWnd::ShowViewOptions()
{
    // The notes have no order terms and no VAT accounting.
    FPaymentsWnd->Allowed = {};
    FPaymentsWnd->PlaceAt(*Part("BView"));
    if (FPaymentsWnd->exec() != QDialog::Accepted) {
        return;
    }
    {
        Velmocommons::TWaitCursor wait;
        const Velmocommons::TLoadingScope loading(FLoading);
        SetQueryParameters();
        RefreshList();
    }
    std::string error;
    if (SaveCustomSettings && !SaveCustomSettings(error)) {
        Velmocommons::WarnMsg(error);
    }
}

void TAccountingNotesListWnd::PeriodChanged()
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

void TAccountingNotesListWnd::UpdateActions()
{
    TDeclaredListWindow::UpdateActions();
    const TNoteListCommands states = NoteListCommands(Frame().GetSelectedCount(), Frame().GetRecordCount());
    Action("ANew")->setEnabled(NewNote != nullptr);
    Action("AClone")->setEnabled(states.clone && CloneNote != nullptr);
    Action("AMakeFullyPaid")->setEnabled(states.makeFullyPaid);
    for (const auto& [name, headers] : PrintActions) {
        Action(name)->setEnabled(states.printDocuments && !FPrinter->Busy());
    }
    Action("AAdvancedPrintDocs")->setEnabled(states.printDocuments && !FPrinter->Busy());
}

void TAccountingNotesListWnd::ShowCaption()
{
    const std::int32_t total =
        Clientcommons::RequestDocumentsCount(Connection(), Clientcommons::TDocumentsList::AccountingNotes);
    const Velmocommons::TGTLArgs& counts =
        Velmocommons::GTL_StrArgsA(std::to_string(total), std::to_string(Frame().GetRecordCount()));
    SetWindowCaption(Velmocommons::ToQString(Velmocommons::GTL_LngStr(ListSection, "Caption", counts, 2)));
}

void TAccountingNotesListWnd::ShowSavedNote(std::uint32_t id)
{
    if (id == 0) {
        return;
    }
    RefreshList();
    Frame().SelectByKey(id);
}

void TAccountingNotesListWnd::MakeFullyPaid()
{
    std::vector<std::uint32_t> ids;
    for (const Datacore::TSelectRecord* record : Frame().SelectedRecords()) {
        ids.push_back(static_cast<std::uint32_t>(Frame().KeyOf(*record)));
    }
    const auto fields = MakeNotesFullyPaidFields(ids);
    if (fields.empty() || !Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(ListSection, "MakeFullyPaidPrompt"))) {
        return;
    }
    Velmocommons::TWaitCursor wait;
    Clientcommons::TObjectStore(Connection()).Extended(Protocol::TExtendedAction::MakeDocumentsFullyPaid, fields);
    RefreshList();
}

int TAccountingNotesListWnd::AdvancedPrintDocuments()
{
    if (FPrintWnd->exec() != QDialog::Accepted) {
        return 0;
    }
    return PrintDocuments(FPrintWnd->GetHeaders(), FPrintWnd->GetSelectedOnly());
}

int TAccountingNotesListWnd::PrintDocuments(int headers, bool selectedOnly)
{
    const TAccountingNotesPrinter::TPrinted printed = FPrinter->Print(headers, selectedOnly);
    if (printed.incomplete > 0) {
        Velmocommons::WarnMsg(Velmocommons::GTL_LngStr(ListSection, "CantPrintIncomplete"));
    }
    return printed.printed;
}

QString TAccountingNotesListWnd::CellText(const Datacore::TSelectRecord& record, std::uint32_t column,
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

bool TAccountingNotesListWnd::DrawCell(QPainter& painter, const QStyleOptionViewItem& cell,
                                       const Datacore::TSelectRecord& record, std::uint32_t column,
                                       const QString& text) const
{
    const bool selected = (cell.state & QStyle::State_Selected) != 0;
    const bool overdue = !selected && FSettings.HilightOverduePayments && IsOverdueRow(record, FSettings.PaymentOverdue);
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
    painter.setPen(overdue     ? QColor(255, 0, 0)
                   : selected ? cell.palette.color(QPalette::HighlightedText)
                              : cell.palette.color(QPalette::Text));
    painter.drawText(area, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                     cell.fontMetrics.elidedText(CellText(record, column, text), Qt::ElideRight, area.width()));
    painter.restore();
    return true;
}

} // namespace Clientaccountingdocs
