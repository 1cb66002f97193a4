/*
 * Lists fiscal receipts by period and lets the user add or clone one, or draw an invoice or a
 * goods dispatched note from it. The constant tables describe the columns, filters and commands to
 * the base list window, and the constructor connects the commands to handlers. The dialogs are
 * reached through callbacks such as NewReceipt and EditDrawnInvoice; while one is unset, its
 * command is disabled and its handler returns at once. Both draw handlers check the selected row,
 * load the receipt for editing, check again on the loaded data, run the callback, and then write
 * the link into the receipt under its lock.
 */
#include "client/invoicelists/fiscalreceipts/FiscalReceiptsListWnd.h"

#include "client/commons/store/ObjectStore.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/invoicelists/display/RowFields.h"
#include "client/invoicelists/list/FiscalReceiptListRules.h"
#include "client/invoicelists/list/InvoiceListViewPlan.h"
#include "client/invoicelists/windows/CheckCellPainter.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceiptRecordsList.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "shared/protocol/FiscalReceiptListViews.h"

#include <QAction>
#include <QMenu>

#include <exception>

namespace Clientinvoicelists {

namespace {

namespace Rows = Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

constexpr std::uint32_t IssueDateColumn = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">();
constexpr std::uint32_t NumberColumn = Fieldnames::ColumnId<Gxdataspace::TFiscalReceiptData, "ordinal_number">();
constexpr std::uint32_t PrintedColumn = Fieldnames::ColumnId<Gxdataspace::TFiscalReceiptData, "printed">();
// The receipt's link to the invoice drawn from it, stored alone.
constexpr std::uint32_t InvoiceLinkColumns[] = {
    Fieldnames::ColumnId<Gxdataspace::TFiscalReceiptData, "invoice_id">(),
    Fieldnames::ColumnId<Gxdataspace::TFiscalReceiptData, "invoice_object_type">()};
// An empty value in this computed column is read as "not invoiced yet" when a selected row is
// checked. The loaded receipt is asked for its stored invoice_id instead.
constexpr std::uint32_t InvoiceColumn = Fieldnames::ComputedFieldId<"fiscalreceipt_invoice">();
constexpr std::uint32_t DateTimeColumn = Fieldnames::ComputedFieldId<"fiscalreceipt_datetime">();
constexpr const char* Section = "FISCALRECEIPTSLISTWND";

// The draw commands and the invoice kinds they make: VAT, VAT MP, pro forma.
constexpr std::pair<const char*, std::uint32_t> DrawActions[] = {
    {"ADrawVATInvoice", Protocol::Code(Protocol::TDocumentKind::Vat)},
    {"ADrawVATMPInvoice", Protocol::Code(Protocol::TDocumentKind::VatMp)},
    {"ADrawProforma", Protocol::Code(Protocol::TDocumentKind::ProForma)},
};

// False means that nothing was painted and the cell is left to the caller; true means that the
// cell is finished.
bool DrawPrintedCell(QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                     std::uint32_t column)
{
    if (column != PrintedColumn)
        return false;
    // The background goes first, as the check image is painted over it; a printed cell in a
    // selected row would otherwise lack the highlight.
    if (cell.state & QStyle::State_Selected)
        painter.fillRect(cell.rect, cell.palette.highlight());
    // A result without the column shows an unticked box.
    const Datacore::TSelectField* field = FieldOf(record, column);
    DrawCheckImage(painter, cell.rect, field != nullptr && field->AsBoolean());
    return true;
}

// The receipt's edit lock, released on every way out but an update that released it.
struct TReceiptLock
{
    // Both are references, so the store and the receipt must be declared before the lock in the
    // same scope: they are then destroyed after it, and Unlock still has both.
    Clientcommons::TObjectStore& store;
    Gxdataspace::TFiscalReceipt& receipt;
    bool released = false;
    ~TReceiptLock()
    {
        if (released)
            return;
        // An exception that left a destructor would end the program, so a failed unlock is
        // swallowed here.
        try {
            store.Unlock(receipt);
        } catch (const std::exception&) {
            // The server releases a session's locks at its end too.
        }
    }
};

// The command table below places these filters by the same names in its panels, so a rename has to
// be made in both.
constexpr Velmocommons::TListFilter FiscalReceiptsFilters[] = {
    {TListFilterKind::Own, "PeriodFilter"},
    {TListFilterKind::Own, "AdvancedPeriodFilter"},
    {TListFilterKind::Text, "ProductsFilter", Fieldnames::ComputedFieldId<"fiscalreceipt_products">(), 1},
    {TListFilterKind::Search, "SearchPanel", 0, 1},
};
// Action names are plain strings that the constructor and UpdateActions look up again through
// Action, so a misspelt one is not caught by the compiler. The order in PopupMenu matters too: the
// constructor inserts the draw submenu by position.
constexpr auto FiscalReceiptsCommands = Rows::Table(
    Rows::OwnAction("ANewFiscalReceipt"),
    Rows::OwnAction("AClone"),
    Rows::OwnAction("ADrawVATInvoice"),
    Rows::OwnAction("ADrawVATMPInvoice"),
    Rows::OwnAction("ADrawProforma"),
    Rows::OwnAction("ADrawGDN"),
    Rows::PanelOf("AdvancedFiltersPanel", "Left", {"AdvancedPeriodFilter"}),
    Rows::PanelOf("FiltersPanel", "Top", {"PeriodFilter", "ProductsFilter"}),
    Rows::MenuOf("PopupMenu", {"AOpen", "AClone", "-", "ASelectAll", "ADelete"}),
    Rows::Panel("Panel2", "Bottom"),
    Rows::Button("BRefresh", "Panel2", "ARefresh"),
    Rows::MenuButton("BMenu", "Panel2", "PopupMenu"),
    Rows::Button("BNew", "Panel2", "ANewFiscalReceipt"),
    Rows::Gap("Panel2"),
    Rows::Put("SearchPanel", "Panel2")
);
constexpr Velmocommons::TQueryPeriod FiscalReceiptsPeriod{Clientcommons::TDocumentsList::FiscalReceipts, IssueDateColumn,
                                                          "LIssueDate"};
constexpr Velmocommons::TListWindowSpec FiscalReceiptsSpec{
    .Name = "FiscalReceiptsListWnd",
    .Section = Section,
    .View = Protocol::FiscalReceiptListViews::FiscalReceipts,
    .Filters = FiscalReceiptsFilters,
    .Commands = FiscalReceiptsCommands,
    .AlignByType = true,
    .NavyText = true,
    .DrawCell = DrawPrintedCell,
};

} // namespace

// The popup menu and the actions are used from the submenu onwards, so that part has to follow
// Build.
TFiscalReceiptsListWnd::TFiscalReceiptsListWnd(Clientcommons::TServerConnection& connection,
                                               Companysettings::TMySettings& settings, Velmocommons::TObjectEditor& editor,
                                               QWidget* parent)
    : TPeriodListWindow(FiscalReceiptsSpec, FiscalReceiptsPeriod, connection, &editor, parent), FSettings(settings)
{
    Velmocommons::TSelectResultFrame& frame = Frame();
    Query.OnAfterExecute = [](Datacore::TSelectQuery& query) { PadReceiptNumbers(query.result); };
    // A new result can change both the rows and the selection, so the caption and the enabled
    // commands are worked out again.
    frame.OnResultChanged = [this](Velmocommons::TSelectResultFrame&) {
        ShowCaption();
        UpdateActions();
    };
    Query.SetOrderByColumn(DateTimeColumn);
    setMinimumWidth(900);
    Build();
    // The invoices drawn from a receipt, in a submenu before the selection's items.
    auto* draw = new QMenu(PopupMenu());
    // No member keeps the submenu; OnShellLoaded and UpdateActions find it by this object name.
    // The popup menu is its parent and deletes it.
    draw->setObjectName(QStringLiteral("popDrawInvoice"));
    for (const auto& [name, kind] : DrawActions) {
        draw->addAction(Action(name));
        // The kind is copied into the handler, so each action keeps its own after the loop has
        // moved on. The work goes through RunGuarded because loading and storing can throw, and Qt
        // does not support exceptions leaving a slot.
        connect(Action(name), &QAction::triggered, this,
                [this, kind = kind] { Velmocommons::RunGuarded([this, kind] { DrawInvoice(kind); }); });
    }
    draw->addSeparator();
    draw->addAction(Action("ADrawGDN"));
    connect(Action("ADrawGDN"), &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { DrawGdn(); }); });
    const QList<QAction*> items = PopupMenu()->actions();
    // The popup menu starts with AOpen, AClone and a separator, so item 2 is the separator and the
    // submenu lands right after AClone. With a null position Qt appends the menu at the end, which
    // covers a menu of two items or fewer.
    PopupMenu()->insertMenu(items.size() > 2 ? items[2] : nullptr, draw);
    connect(Action("ANewFiscalReceipt"), &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { AddNewReceipt(); }); });
    connect(Action("AClone"), &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { CloneSelected(); }); });
}

// The submenu is not part of the command table, so its title is set here, with its object name as
// the text key.
void TFiscalReceiptsListWnd::OnShellLoaded()
{
    TPeriodListWindow::OnShellLoaded();
    if (auto* draw = findChild<QMenu*>(QStringLiteral("popDrawInvoice")))
        draw->setTitle(Text("popDrawInvoice"));
}

// A command needs two things: the rules must allow it for the number of selected rows and the
// user's inventory access, and its callback must be set. Without a session user the inventory
// access counts as missing.
void TFiscalReceiptsListWnd::UpdateActions()
{
    TPeriodListWindow::UpdateActions();
    const std::optional<Clientcommons::TSessionUser> user = Connection().User();
    const TFiscalReceiptListCommands commands = FiscalReceiptListCommandsOf(
        static_cast<int>(Frame().SelectedKeys().size()),
        user.has_value() && user->HasDepartmentAccess(Clientcommons::TDepartment::Inventory, true));
    Action("AClone")->setEnabled(commands.clone && CloneReceipt != nullptr);
    Action("ANewFiscalReceipt")->setEnabled(NewReceipt != nullptr);
    for (const auto& [name, kind] : DrawActions)
        Action(name)->setEnabled(commands.drawInvoice && EditDrawnInvoice != nullptr);
    Action("ADrawGDN")->setEnabled(commands.drawGdn && DrawDispatchedNote != nullptr);
    if (auto* draw = findChild<QMenu*>(QStringLiteral("popDrawInvoice")))
        draw->setEnabled(commands.drawInvoice && (EditDrawnInvoice != nullptr || DrawDispatchedNote != nullptr));
}

bool TFiscalReceiptsListWnd::ConfirmDelete()
{
    return Velmocommons::ConfirmDeleteMsg(Velmocommons::GTL_LngStr(Section, "DeletePrompt"));
}

void TFiscalReceiptsListWnd::PrepareView()
{
    Velmocommons::TSelectResultFrame& frame = Frame();
    const std::optional<Clientcommons::TSessionUser> user = Connection().User();
    const TInvoiceListViewPlan plan = PlanListViewColumns(
        Protocol::FiscalReceiptListViews::FiscalReceipts, {.objectsHistory = user && user->ProvideObjectsHistory});
    frame.ColumnLayout = plan.widths;
    // The decimals are matched to the columns by position, so this follows the assignment of the
    // layout and takes its size; each column gets 2.
    frame.ColumnDecimals.assign(frame.ColumnLayout.size(), 2);
}

void TFiscalReceiptsListWnd::PrepareQuery()
{
    TPeriodListWindow::PrepareQuery();
    // The number is the default order for a list that has none; a sort column already chosen
    // stays.
    if (Frame().SortColumn == 0)
        Frame().SortByColumn(NumberColumn);
}

void TFiscalReceiptsListWnd::AddNewReceipt()
{
    if (!NewReceipt)
        return;
    const std::uint32_t id = NewReceipt(*this);
    // Zero means that no receipt came out of the callback, so the list and its selection stay as
    // they are.
    if (id == 0)
        return;
    // The refresh comes first, because the new receipt has no row to select in the old result.
    RefreshList();
    Frame().SelectByKey(id);
}

void TFiscalReceiptsListWnd::CloneSelected()
{
    const std::vector<std::int64_t> keys = Frame().SelectedKeys();
    // The handler checks the selection itself and does not rely on the action being disabled;
    // front on an empty list would be undefined.
    if (keys.size() != 1 || !CloneReceipt)
        return;
    const std::uint32_t id = CloneReceipt(static_cast<std::uint32_t>(keys.front()), *this);
    if (id == 0)
        return;
    RefreshList();
    Frame().SelectByKey(id);
}

// Shows the reason for a refusal itself, so the callers just return on false. DrawInvoice asks it
// twice, first with the values of the row and then with those of the locked receipt.
bool TFiscalReceiptsListWnd::MayDrawInvoice(bool invoiced, bool printed)
{
    switch (ReceiptInvoiceRefusal(invoiced, printed)) {
    case TReceiptInvoiceRefusal::AlreadyInvoiced:
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(Section, "ErrorInvoiceAlreadyExists"));
        return false;
    case TReceiptInvoiceRefusal::NotPrinted:
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(Section, "ErrorReceiptNotPrinted"));
        return false;
    case TReceiptInvoiceRefusal::None:
        break;
    }
    return true;
}

void TFiscalReceiptsListWnd::DrawInvoice(std::uint32_t kind)
{
    const std::vector<Datacore::TSelectRecord*> selected = Frame().SelectedRecords();
    if (selected.size() != 1 || !EditDrawnInvoice)
        return;
    const Datacore::TSelectField* invoiceField = FieldOf(*selected.front(), InvoiceColumn);
    const Datacore::TSelectField* printedField = FieldOf(*selected.front(), PrintedColumn);
    // Without both columns the row cannot be judged, so nothing is drawn and no message is shown.
    if (invoiceField == nullptr || printedField == nullptr)
        return;
    // A refusal that the list can already see is given before the receipt is loaded and locked.
    if (!MayDrawInvoice(!invoiceField->IsEmpty(), printedField->AsBoolean()))
        return;
    Clientcommons::TObjectStore store(Connection());
    Gxdataspace::TFiscalReceipt receipt;
    receipt.SetId(static_cast<std::uint32_t>(Frame().SelectedKeys().front()));
    store.Load(receipt, Clientcommons::TLoadMode::Edit);
    // The guard is created after Load has succeeded, so a failed load leaves it nothing to
    // release. From here on each return unlocks the receipt unless released is set.
    TReceiptLock unlock{store, receipt};
    // Another user may have drawn an invoice or the row may be stale: the locked receipt decides.
    const Gxdataspace::TFiscalReceiptData& receiptData = *receipt.GetFiscalReceiptData();
    if (!MayDrawInvoice(receiptData.Prop<"invoice_id">().GetValue() != 0, receiptData.Prop<"printed">().GetValue()))
        return;
    Gxdataspace::TRegularInvoice invoice;
    invoice.FillFromFiscalReceipts(receipt);
    // The kind and the payment setting are written after the filling, so that nothing taken from
    // the receipt can replace them.
    invoice.Header<"document_type">().SetValue(kind);
    invoice.InvoiceData<"store_payment_information">().SetValue(FSettings.StorePaymentInformation);
    // Zero means that no invoice was stored: the receipt stays unchanged and the guard unlocks it.
    if (EditDrawnInvoice(invoice, *this) == 0)
        return;
    // The invoice is stored whether or not its link to the receipt is.
    if (InvoiceDrawn)
        InvoiceDrawn(kind, invoice.GetId());
    // The link is the id together with the object type. Both are set before the update, which
    // names exactly these two columns.
    receipt.GetFiscalReceiptData()->Prop<"invoice_id">().SetValue(invoice.GetId());
    receipt.GetFiscalReceiptData()->Prop<"invoice_object_type">().SetValue(
        Gxdataspace::TRegularInvoice::TypeId);
    try {
        // With dismiss the update also gives up the edit lock, which is why released is set after
        // it. If it throws, released is still false and the guard unlocks.
        store.UpdateColumns(receipt, InvoiceLinkColumns, {.dismiss = true});
    } catch (const std::exception& error) {
        // The invoice exists by now, so the message gives its serial number, by which the user can
        // find it, along with the error text.
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStrW(Section, "ErrorInvoiceLinkNotSaved",
                                                         invoice.Header<"serial_no">().GetValue()) +
                               "\n" + error.what());
        RefreshList();
        return;
    }
    unlock.released = true;
    RefreshList();
}

// Follows the same path as DrawInvoice with other conditions: the receipt need not be printed, but
// its stock records and any note it already has are considered.
void TFiscalReceiptsListWnd::DrawGdn()
{
    const std::vector<Datacore::TSelectRecord*> selected = Frame().SelectedRecords();
    if (selected.size() != 1 || !DrawDispatchedNote)
        return;
    // A missing invoice column does not stop the command here, as the loaded receipt is asked
    // again below.
    const Datacore::TSelectField* invoiceField = FieldOf(*selected.front(), InvoiceColumn);
    if (invoiceField != nullptr && !invoiceField->IsEmpty()) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(Section, "ErrorReceiptInvoiceAssociated"));
        return;
    }
    Clientcommons::TObjectStore store(Connection());
    Gxdataspace::TFiscalReceipt receipt;
    receipt.SetId(static_cast<std::uint32_t>(Frame().SelectedKeys().front()));
    {
        // The inner scope ends the wait cursor before a message or the note's dialog can appear.
        Velmocommons::TWaitCursor wait;
        store.Load(receipt, Clientcommons::TLoadMode::Edit);
        receipt.GetRecords()->RefreshStockInfo(store.Sender(), false);
    }
    TReceiptLock unlock{store, receipt};
    // The locked receipt decides: another user may have invoiced it or drawn its note meanwhile.
    const TReceiptGdnFacts facts{
        receipt.GetFiscalReceiptData()->Prop<"invoice_id">().GetValue() != 0, receipt.GetRecords()->CountStockRecords(),
        receipt.InvoiceData<"inventory_parent_id">().GetValue() != 0, receipt.InvoiceData<"stocks_updated">().GetValue()};
    // A null key means that nothing stands in the way; otherwise it names the message in this
    // window's section.
    if (const char* refusal = ReceiptGdnRefusalKey(facts)) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(Section, refusal));
        return;
    }
    const std::uint32_t noteId = DrawDispatchedNote(receipt, *this);
    if (noteId == 0)
        return;
    // Only a note that is still a dispatched note, as stored, becomes the receipt's.
    Gxdataspace::TGoodsDispatchedNote note;
    note.SetId(noteId);
    store.Load(note, Clientcommons::TLoadMode::Read);
    if (note.Header<"document_type">().GetValue() != Gxdataspace::TGoodsDispatchedNote::Kind)
        return;
    // The parent's type and id are set together, and a later attempt finds the id not zero in the
    // facts above. The whole receipt is updated here, not single columns as for the invoice link.
    receipt.InvoiceData<"inventory_parent_type">().SetValue(Gxdataspace::TGoodsDispatchedNote::Kind);
    receipt.InvoiceData<"inventory_parent_id">().SetValue(noteId);
    store.Update(receipt, {.dismiss = true});
    // Set after the update has succeeded, so a throw from it still leaves the unlocking to the
    // guard.
    unlock.released = true;
}

} // namespace Clientinvoicelists
