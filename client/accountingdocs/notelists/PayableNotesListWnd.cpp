/*
 * Connects a period list of notes to its result frame: the constructor hands the frame callbacks
 * for cell text, drawing and sums, and the commands act on the records selected when they run.
 * Cell text and cell drawing both ask CellOf how a cell looks, so the two agree. The settings
 * object is shared with the view options dialog and decides the payment columns, one query
 * parameter and the red rows. Commands that change notes end with a refresh of the list, and a
 * saved note is selected after it.
 */
#include "client/accountingdocs/notelists/PayableNotesListWnd.h"

#include "client/commons/store/ObjectStore.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/objectwindows/lists/VatNumberFilters.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/results/SumsStrip.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/invoicelists/display/InvoiceSumBans.h"
#include "client/invoicelists/list/InvoiceListViewPlan.h"
#include "client/invoicelists/windows/InvoicesListPaymentsWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/ExtendedActions.h"

#include <QAction>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <cmath>

namespace Clientaccountingdocs {

namespace {

// Every kind's due and payment dates.
constexpr std::uint32_t PayableDueDateColumn = Fieldnames::ColumnId<Gxdataspace::TPaymentTerms, "date">();
constexpr std::uint32_t PayablePaymentDateColumn = Fieldnames::ColumnId<Gxdataspace::TPayment, "date">();

// Null means that the record has no such column. The callers test for it before reading, since the
// columns a list brings depend on the view.
const Datacore::TSelectField* FieldBySymbol(const Datacore::TSelectRecord& record, std::uint32_t column)
{
    // The record's lookup does not change it.
    return const_cast<Datacore::TSelectRecord&>(record).FindFieldBySymbol(column);
}

} // namespace

// kind is kept as a reference and read on later paints and commands. The frame's callbacks capture
// this and are in place before Build runs, so the frame already has them while the window is being
// built.
TPayableNotesListWnd::TPayableNotesListWnd(const Velmocommons::TListWindowSpec& spec,
                                           const TPayableNotesKind& kind,
                                           Clientcommons::TServerConnection& connection,
                                           Companysettings::TMySettings& settings,
                                           Velmocommons::TObjectEditor* editor, QWidget* parent)
    : TPeriodListWindow(spec, kind.period, connection, editor, parent), FKind(kind), FSettings(settings),
      FPaymentsWnd(new Clientinvoicelists::TInvoicesListPaymentsWnd(settings, this))
{
    Velmocommons::TSelectResultFrame& frame = Frame();
    setMinimumSize(900, 420);
    // A new result changes the record count as well as the selection, and both decide which
    // commands are enabled; a mere change of selection leaves the caption alone.
    frame.OnResultChanged = [this](Velmocommons::TSelectResultFrame&) {
        ShowCaption();
        UpdateActions();
    };
    frame.OnSelectionChanged = [this](Velmocommons::TSelectResultFrame&) { UpdateActions(); };
    Velmocommons::TSumsStrip& sums = frame.Sums();
    sums.ShowSums = true;
    // Amounts of several currencies make no sum.
    sums.OnCanSum = [this] {
        return Clientinvoicelists::HasSingleCurrency(Frame().SelectedRecords(), FKind.currencyColumn);
    };
    frame.SetOnCellText([this](const Datacore::TSelectRecord& record, std::uint32_t column,
                               const QString& text) { return CellText(record, column, text); });
    // The callback's result tells the frame who paints: true when DrawCell has painted the cell
    // itself, false to leave it to the default drawing.
    frame.SetOnDrawCell(
        [this](QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
               std::uint32_t column,
               const QString& text) { return DrawCell(painter, cell, record, column, text); });
    Build();
    Velmocommons::StripTypedVatNumbers(*this, Fieldnames::ComputedFieldId<"customer_vat_number">());
    // NewNote is looked up when the command runs, not when it is connected: it is a public member
    // that can be assigned only after this constructor has finished.
    connect(Action("ANew"), &QAction::triggered, this, [this] {
        Velmocommons::RunGuarded([this] {
            if (NewNote) {
                ShowSavedNote(NewNote());
            }
        });
    });
    connect(Action("AClone"), &QAction::triggered, this, [this] {
        Velmocommons::RunGuarded([this] {
            // The selection is counted again here instead of relying on the action's enabled
            // state: a copy needs exactly one source, and front() needs a selection that is not
            // empty.
            const std::vector<Datacore::TSelectRecord*> selected = Frame().SelectedRecords();
            if (CloneNote && selected.size() == 1) {
                ShowSavedNote(CloneNote(static_cast<std::uint32_t>(Frame().KeyOf(*selected.front()))));
            }
        });
    });
    connect(Action("AMakeFullyPaid"), &QAction::triggered, this,
            Velmocommons::Guarded(this, &TPayableNotesListWnd::MakeFullyPaid));
    connect(Action("AView"), &QAction::triggered, this,
            Velmocommons::Guarded(this, &TPayableNotesListWnd::ShowViewOptions));
}

TPayableNotesListWnd::~TPayableNotesListWnd() = default;

// Turns the settings and the session's user into the column plan. Without a user the history
// switch counts as off. Every entry of the width layout gets two decimals, so the decimals list
// has to be sized from the same plan as the widths.
void TPayableNotesListWnd::PrepareView()
{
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
}

// The third value follows the same setting that PrepareView uses for the columns, so the query and
// the visible columns have to change together. With payment terms shown, the values are from, to
// and "1"; otherwise the last one is "0".
std::vector<std::string> TPayableNotesListWnd::QueryParameters(std::string from, std::string to) const
{
    return {std::move(from), std::move(to), FSettings.ShowPaymentTerms ? "1" : "0"};
}

// The base class sets its own states first, then the commands of this list are set from the
// selected and total counts. A missing callback disables New or Clone whatever the counts say.
void TPayableNotesListWnd::UpdateActions()
{
    TPeriodListWindow::UpdateActions();
    const TNoteListCommands states = NoteListCommands(Frame().GetSelectedCount(), Frame().GetRecordCount());
    Action("ANew")->setEnabled(NewNote != nullptr);
    Action("AClone")->setEnabled(states.clone && CloneNote != nullptr);
    Action("AMakeFullyPaid")->setEnabled(states.makeFullyPaid);
}

// Shared end of New and Clone. An id of 0 means that nothing was saved, so the list and its
// selection stay as they are. Otherwise the refresh has to come first: the new note has no row in
// the old result that could be selected.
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
    // An empty field list means there is nothing to send. It is tested before the prompt, so the
    // user is not asked to confirm a request that would do nothing.
    const auto fields = MakeNotesFullyPaidFields(ids, Protocol::Code(FKind.kind));
    if (fields.empty() ||
        !Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(ShellSection(), "MakeFullyPaidPrompt"))) {
        return;
    }
    // Created after the prompt, so the wait cursor does not cover the question; it lasts to the
    // end of the method and so spans both the request and the refresh.
    Velmocommons::TWaitCursor wait;
    Clientcommons::TObjectStore(Connection())
        .Extended(Protocol::TExtendedAction::MakeDocumentsFullyPaid, fields);
    RefreshList();
}

void TPayableNotesListWnd::ShowViewOptions()
{
    // The notes have no order terms and no VAT accounting.
    FPaymentsWnd->Allowed = {};
    FPaymentsWnd->PlaceAt(*Part("BView"));
    if (FPaymentsWnd->exec() != QDialog::Accepted) {
        return;
    }
    // The list is asked again before the settings are stored. A failed store therefore ends in a
    // warning, with the list already following the new choice.
    Requery();
    std::string error;
    if (SaveCustomSettings && !SaveCustomSettings(error)) {
        Velmocommons::WarnMsg(error);
    }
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
    // A selected row does not count as overdue, so the selection colours win over red. The setting
    // is tested before IsOverdueRow, which would otherwise look up fields and read the clock for
    // each painted cell.
    const bool overdue = !selected && FSettings.HilightOverduePayments && IsOverdueRow(record);
    const TNoteListCell look = CellOf(record, column);
    // An ordinary value in a row that is not red needs nothing special. A selected overdue row
    // with a plain amount also leaves here, as overdue is false for it.
    if (!overdue && look == TNoteListCell::Value) {
        return false;
    }
    // Selected cells get this far only with a dash or "n/a". The default drawing is skipped for
    // them, so the highlight has to be filled here or the cell would stand out from its row.
    if (selected) {
        painter.fillRect(cell.rect, cell.palette.brush(QPalette::Highlight));
    }
    const QRect area = cell.rect.adjusted(3, 0, -3, 0);
    // The column's own alignment, as the default drawing would take it from the model.
    Velmocommons::TResultModel& model = Frame().Model();
    const QModelIndex index = model.index(Frame().IndexOfRecord(&record), model.ColumnOfId(column));
    // Dashes and "n/a" are centred; a red value keeps its column's alignment, so overdue amounts
    // still line up with those of the other rows.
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

// Sorts the column into one of the rule's column kinds and lets NoteListCell decide from that
// kind, the note's payment switch and whether the value is empty.
TNoteListCell TPayableNotesListWnd::CellOf(const Datacore::TSelectRecord& record, std::uint32_t column) const
{
    // A row without the payment information column has no look of its own.
    const Datacore::TSelectField* stores = FieldBySymbol(record, FKind.storesPaymentsColumn);
    const Datacore::TSelectField* value = FieldBySymbol(record, column);
    if (stores == nullptr || value == nullptr) {
        return TNoteListCell::Value;
    }
    // A due date of 0 counts as empty, but a zero elsewhere does not: a remaining amount of 0.00
    // is a real value, while a due date of 0 is treated as no date.
    const bool empty = value->IsEmpty() || (column == PayableDueDateColumn && value->AsDate() == 0);
    const TNoteListColumn kind = column == PayableDueDateColumn       ? TNoteListColumn::DueDate
                                 : column == PayablePaymentDateColumn ? TNoteListColumn::PaymentDate
                                 : column == FKind.paidColumn         ? TNoteListColumn::Paid
                                 : column == FKind.remainingColumn    ? TNoteListColumn::Remaining
                                                                      : TNoteListColumn::Other;
    return NoteListCell(kind, stores->AsBoolean(), empty);
}

// Gathers the row's values for the overdue rule. A row without the payment switch or the due date
// column is never overdue, so a list without payment columns shows no red.
bool TPayableNotesListWnd::IsOverdueRow(const Datacore::TSelectRecord& record) const
{
    const Datacore::TSelectField* stores = FieldBySymbol(record, FKind.storesPaymentsColumn);
    const Datacore::TSelectField* due = FieldBySymbol(record, PayableDueDateColumn);
    if (stores == nullptr || due == nullptr) {
        return false;
    }
    const Datacore::TSelectField* remaining = FieldBySymbol(record, FKind.remainingColumn);
    // A missing or empty remaining amount is passed on as a default Currency instead of being read
    // as a number.
    const Velmocommons::Currency left = remaining == nullptr || remaining->IsEmpty()
                                            ? Velmocommons::Currency()
                                            : Velmocommons::Currency::FromDouble(remaining->AsFloat());
    // The current time is read on each call, so a note can turn red on a later repaint without a
    // new query.
    return IsOverdueNote(stores->AsBoolean(), left, due->AsDate(), FSettings.PaymentOverdue,
                         Velmocommons::Now());
}

} // namespace Clientaccountingdocs
