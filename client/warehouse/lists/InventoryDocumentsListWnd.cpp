/*
 * Lists dispatched and received notes together and starts the work on them: opening, making,
 * cloning, correcting, printing, deleting and drawing sale documents. The kind drop-down decides
 * the query, the columns and the caption. The constructor ties the window's own actions to guarded
 * handlers; those that work on chosen notes read them through SelectedRows, and WindowOf turns a
 * row's object type into one of the two borrowed note windows. Notes that were added lead to
 * RefreshList, while drawing is left to the DrawSaleDocument callback.
 */
#include "client/warehouse/lists/InventoryDocumentsListWnd.h"

#include "client/commons/documentfactories/GoodsNoteFactories.h"
#include "client/commons/requests/ServerChecks.h"
#include "client/commons/store/ObjectStore.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/objectwindows/lists/VatNumberFilters.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/warehouse/documents/InventoryDocumentBaseWnd.h"
#include "client/warehouse/documents/WarehouseWindows.h"
#include "client/warehouse/frames/AcceptedCell.h"
#include "client/warehouse/frames/InventoryDocumentTypeFrame.h"
#include "client/warehouse/frames/PrintInventoryDocumentsWnd.h"
#include "client/warehouse/lists/InventoryDocumentsPrinter.h"
#include "client/warehouse/rules/InventoryListRules.h"
#include "shared/datacore/requests/ObjectRequests.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/InventoryDocumentData.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "shared/protocol/WarehouseListViews.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <array>
#include <memory>
#include <vector>

namespace Clientwarehouse {

namespace {

namespace Rows = Velmocommons::ListCommands;
using Velmocommons::GTL_LngStr;
using Velmocommons::GTL_StrArgsA;
using Velmocommons::TGTLArgs;
using Velmocommons::ToQString;
using Gxdataspace::TGoodsDispatchedNote;
using Gxdataspace::TGoodsReceivedNote;
using Protocol::TDocumentKind;
using Velmocommons::TListFilterKind;

// The object type tells dispatched from received notes and chooses the window and the class to
// load; the document kind below also sets corrections apart. The hidden columns are taken by
// position (0 here, 2 for the products filter), so their order in the protocol matters.
constexpr std::uint32_t TypeColumn = Protocol::InventoryListHiddenColumns[0];
constexpr std::uint32_t KindColumn = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "document_type">();
constexpr std::uint32_t NumberColumn = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "serial_no">();
constexpr std::uint32_t IssueDateColumn = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">();
constexpr std::uint32_t CustomerColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();
constexpr std::uint32_t VatNumberColumn = Fieldnames::ComputedFieldId<"customer_vat_number">();
constexpr std::uint32_t OrderIdColumn = Fieldnames::ColumnId<Gxdataspace::TInventoryDocumentData, "order_id">();
constexpr std::uint32_t OrderNumberColumn = Fieldnames::ComputedFieldId<"inventorydocumentdata_order_serial_no">();
constexpr const char* ListSection = "INVENTORYDOCUMENTSLISTWND";

// The sale document each draw action makes.
constexpr std::pair<const char*, TDocumentKind> DrawActions[] = {
    {"ADrawVAT", TDocumentKind::Vat},
    {"ADrawMP", TDocumentKind::VatMp},
    {"ADrawMargin", TDocumentKind::Margin},
    {"ADrawReceipt", TDocumentKind::Receipt},
};
// The printed copies of each print action: the original, the copy, both.
constexpr std::pair<const char*, int> PrintActions[] = {{"APrintOrg", 1}, {"APrintCopy", 2}, {"APrintCopyOrg", 3}};
// The caption's key of each kind filter's item.
constexpr std::array<const char*, InventoryKindItems> CaptionKeys{"Caption", "CaptionGDN", "CaptionGDNCrt", "CaptionGRN",
                                                 "CaptionGRNCrt"};

// Null when the query returned no such column, which callers have to check.
const Datacore::TSelectField* FieldOf(const Datacore::TSelectRecord& record, std::uint32_t column)
{
    // The record's lookup does not change it.
    return const_cast<Datacore::TSelectRecord&>(record).FindFieldBySymbol(column);
}

// A missing column and an empty field both give 0, so a note without an order and a view without
// the order column look alike to the callers.
std::uint32_t UnsignedOf(const Datacore::TSelectRecord& record, std::uint32_t column)
{
    const Datacore::TSelectField* field = FieldOf(record, column);
    return field == nullptr || field->IsEmpty() ? 0 : field->AsUnsigned();
}

// The order column as "-" without an order, the accepted column as its check picture.
bool DrawInventoryCell(QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                       std::uint32_t column)
{
    if (column != OrderNumberColumn ||
        InventoryOrderCell(UnsignedOf(record, OrderIdColumn), true) != TOrderCell::None)
        return DrawAcceptedCell(painter, cell, record, column);
    // The highlight is laid down before the dash, which would otherwise be covered by it.
    const bool selected = (cell.state & QStyle::State_Selected) != 0;
    if (selected)
        painter.fillRect(cell.rect, cell.palette.highlight());
    // Saving and restoring keeps the changed pen from reaching whatever is painted next with this
    // painter.
    painter.save();
    painter.setPen(selected ? cell.palette.highlightedText().color() : cell.palette.text().color());
    painter.drawText(cell.rect, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("-"));
    painter.restore();
    return true;
}

} // namespace

// Makes the same test as DrawInventoryCell, so a cell's text and its drawing agree; a change to
// one needs the other. Other columns go on to AcceptedCellText, which returns the given text where
// it has nothing of its own.
QString InventoryListCellText(const Datacore::TSelectRecord& record, std::uint32_t column, const QString& text)
{
    if (column == OrderNumberColumn && InventoryOrderCell(UnsignedOf(record, OrderIdColumn), true) == TOrderCell::None)
        return QStringLiteral("-");
    return AcceptedCellText(record, column, text);
}

namespace {

// The names tie three places together: the filters here, the panels in the command table and, for
// DocumentTypeFrame, the comparison in MakeOwnPart. A renamed filter must change in all of them.
constexpr Velmocommons::TListFilter InventoryListFilters[] = {
    {TListFilterKind::Own, "DocumentTypeFrame"},
    {TListFilterKind::Own, "PeriodFilter"},
    {TListFilterKind::Own, "AdvancedPeriodFilter"},
    {TListFilterKind::Text, "CustomerFilter", CustomerColumn, 2},
    {TListFilterKind::Text, "VatNumberFilter", VatNumberColumn, 1},
    {TListFilterKind::Text, "ProductsFilter", Protocol::InventoryListHiddenColumns[2], 2},
    {TListFilterKind::Search, "SearchPanel", 0, 1},
};
// The advanced view's header filters leave out the columns the side panel and the bar filter, the
// amounts and the last change.
constexpr std::uint32_t InventoryListUnfilteredColumns[] = {
    CustomerColumn,
    VatNumberColumn,
    IssueDateColumn,
    Fieldnames::ComputedFieldId<"gdn_net_value">(),
    Fieldnames::ComputedFieldId<"gdn_tax_amount">(),
    Fieldnames::ComputedFieldId<"gdn_gross_value">(),
    Fieldnames::ListColumnId<"OBJECTSHISTORY_LAST_CHANGE">(),
};
// The constructor and UpdateActions look these actions up by the same names, and the menus refer
// to them as well, so an action's name has to be changed everywhere at once.
constexpr auto InventoryListCommands = Rows::Table(
    Rows::OwnAction("ANewGDN"),
    Rows::OwnAction("ANewGDNCrt"),
    Rows::OwnAction("ANewGRN"),
    Rows::OwnAction("ANewGRNCrt"),
    Rows::OwnAction("AClone"),
    Rows::OwnAction("ACorrect"),
    Rows::OwnAction("ADrawVAT"),
    Rows::OwnAction("ADrawMP"),
    Rows::OwnAction("ADrawMargin"),
    Rows::OwnAction("ADrawReceipt"),
    Rows::OwnAction("APrintOrg"),
    Rows::OwnAction("APrintCopy"),
    Rows::OwnAction("APrintCopyOrg"),
    Rows::OwnAction("APrintDoc"),
    Rows::PanelOf("AdvancedFiltersPanel", "Left", {"AdvancedPeriodFilter"}),
    Rows::MenuOf("PopupMenu", {"AOpen", "AClone", "ACorrect", "-", "ADrawVAT", "ADrawMP", "ADrawMargin",
                               "ADrawReceipt", "-", "ASelectAll", "ADelete", "-", "APrintOrg", "APrintCopy",
                               "APrintCopyOrg", "APrintDoc"}),
    Rows::MenuOf("PopupNew", {"ANewGDN", "ANewGDNCrt", "ANewGRN", "ANewGRNCrt"}),
    Rows::PanelOf("FiltersPanel", "Top", {"DocumentTypeFrame", "PeriodFilter", "CustomerFilter",
                                          "VatNumberFilter", "ProductsFilter"}),
    Rows::Panel("Panel2", "Bottom"),
    Rows::MenuButton("BNew", "Panel2", "PopupNew"),
    Rows::MenuButton("BMenu", "Panel2", "PopupMenu"),
    Rows::Put("SearchPanel", "Panel2"),
    Rows::Gap("Panel2"),
    Rows::Button("BRefresh", "Panel2", "ARefresh")
);
constexpr Velmocommons::TQueryPeriod InventoryListPeriod{Clientcommons::TDocumentsList::InventoryDocuments,
                                                         IssueDateColumn};
constexpr Velmocommons::TListWindowSpec InventoryListSpec{
    .Name = "InventoryDocumentsListWnd",
    .Section = ListSection,
    .View = Protocol::InventoryListViews[0],
    .Filters = InventoryListFilters,
    .Commands = InventoryListCommands,
    .HeaderFilters = true,
    .UnfilteredColumns = InventoryListUnfilteredColumns,
    .AlignByType = true,
    .NavyText = true,
    .SidePanel = true,
    .DrawCell = DrawInventoryCell,
};

} // namespace

// The two note windows are kept as references and must outlive this list. The printer takes its
// settings from the dispatched notes' window, also for received notes.
TInventoryDocumentsListWnd::TInventoryDocumentsListWnd(Clientcommons::TServerConnection& connection,
                                                       TInventoryDocumentBaseWnd& dispatchedNotes,
                                                       TInventoryDocumentBaseWnd& receivedNotes, QWidget* parent)
    : TPeriodListWindow(InventoryListSpec, InventoryListPeriod, connection, nullptr, parent), FDispatchedNotes(dispatchedNotes),
      FReceivedNotes(receivedNotes),
      FPrinter(std::make_unique<TInventoryDocumentsPrinter>(*this, dispatchedNotes.Settings()))
{
    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.SetOnCellText(InventoryListCellText);
    // The caption is renewed with the shown result and not at the moment the drop-down changes.
    frame.OnResultChanged = [this](Velmocommons::TSelectResultFrame&) { ShowCaption(); };
    Query.OnAfterExecute = [this](Datacore::TSelectQuery&) { PrepareResults(); };
    // Called from this constructor, where virtual calls reach this class's overrides; from a base
    // constructor they would stop at the base's versions. The actions wired below are looked up
    // only afterwards.
    Build();
    Velmocommons::StripTypedVatNumbers(*this, VatNumberColumn);
    const std::pair<const char*, TDocumentKind> newKinds[] = {
        {"ANewGDN", TDocumentKind::GoodsDispatchedNote}, {"ANewGDNCrt", TDocumentKind::GoodsDispatchedCorrection},
        {"ANewGRN", TDocumentKind::GoodsReceivedNote}, {"ANewGRNCrt", TDocumentKind::GoodsReceivedCorrection}};
    // The handlers copy kind, because the local table and the loop's bindings are gone by the time
    // an action fires.
    for (const auto& [name, kind] : newKinds) {
        connect(Action(name), &QAction::triggered, this,
                [this, kind] { Velmocommons::RunGuarded([this, kind] { NewDocument(Protocol::Code(kind)); }); });
    }
    for (const auto& [name, kind] : DrawActions) {
        connect(Action(name), &QAction::triggered, this, [this, kind] {
            Velmocommons::RunGuarded([this, kind] { DrawInvoice(Protocol::Code(kind)); });
        });
    }
    // These actions print selected rows only: APrintCopyOrg, for example, calls PrintDocuments(3,
    // true). Printing all shown rows is possible only through the print window.
    for (const auto& [name, headers] : PrintActions) {
        connect(Action(name), &QAction::triggered, this,
                [this, headers] { Velmocommons::RunGuarded([this, headers] { PrintDocuments(headers, true); }); });
    }
    connect(Action("APrintDoc"), &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { PrintDocumentsByWindow(); }); });
    connect(Action("AClone"), &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { CloneSelected(); }); });
    connect(Action("ACorrect"), &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { CorrectSelected(); }); });
}

// Defined here, where the printer's type is complete, as unique_ptr needs it to delete the
// printer.
TInventoryDocumentsListWnd::~TInventoryDocumentsListWnd() = default;

QSize TInventoryDocumentsListWnd::sizeHint() const
{
    // The dispatched notes' ten columns side by side.
    return {1300, 520};
}

// Builds the kind filter itself, a label beside the drop-down, and leaves every other name, such
// as the period filters, to the base class. The widgets are children of the returned frame and are
// destroyed with it; FKinds and FKindsLabel only point to them.
QWidget* TInventoryDocumentsListWnd::MakeOwnPart(std::string_view name, QWidget& panel)
{
    if (name == "DocumentTypeFrame") {
        auto* frame = new QWidget(&panel);
        auto* row = new QHBoxLayout(frame);
        row->setContentsMargins(0, 0, 0, 0);
        FKindsLabel = new QLabel(frame);
        FKindsLabel->setObjectName(QStringLiteral("LDocumentType"));
        FKinds = new TInventoryDocumentTypeFrame(frame);
        FKindsLabel->setBuddy(FKinds);
        row->addWidget(FKindsLabel);
        row->addWidget(FKinds);
        // Focus given to the wrapper passes to the kind frame and from there to its list, so the
        // keyboard lands on the drop-down.
        frame->setFocusPolicy(Qt::StrongFocus);
        frame->setFocusProxy(FKinds);
        FKinds->OnChange = [this] { KindChanged(); };
        return frame;
    }
    return TPeriodListWindow::MakeOwnPart(name, panel);
}

void TInventoryDocumentsListWnd::OnShellLoaded()
{
    TPeriodListWindow::OnShellLoaded();
    // Both pointers stay null until MakeOwnPart has built the filter.
    if (FKinds != nullptr) {
        FKinds->ApplyTexts();
        FKindsLabel->setText(Text("LDocumentType"));
    }
}

// Changes the choice without running the query, since a value set by code does not fire OnChange;
// the caller refreshes when it wants the new rows. A kind that is no item leaves the filter as it
// was. The filter must already be built.
void TInventoryDocumentsListWnd::SetKindFilter(std::uint32_t kind)
{
    FKinds->SetValue(static_cast<int>(kind));
}

std::uint32_t TInventoryDocumentsListWnd::KindFilter() const
{
    return static_cast<std::uint32_t>(FKinds->GetValue());
}

// Sets the query and the column layout from the same kind, so they have to change together. The
// history setting of the signed-in user also affects the widths; without a user it counts as off.
void TInventoryDocumentsListWnd::PrepareView()
{
    const Protocol::TListView& view = InventoryListView(KindFilter());
    Query.SetQueryId(Protocol::Code(view.Query));
    Velmocommons::TSelectResultFrame& frame = Frame();
    const std::optional<Clientcommons::TSessionUser> user = Connection().User();
    frame.ColumnLayout = InventoryListWidths(KindFilter(), user.has_value() && user->ProvideObjectsHistory);
    // Sized from the layout just assigned, so it must come after it: every column gets two
    // decimals.
    frame.ColumnDecimals.assign(frame.ColumnLayout.size(), 2);
}

// Writes a notice into the order number of notes whose order is gone, working on the received
// records only. The order's id and the emptiness of its number decide this together. The wording
// is shared with the invoices' list, hence the other section.
void TInventoryDocumentsListWnd::PrepareResults()
{
    const std::string deleted = GTL_LngStr("INVOICESLISTWND", "OrderDeleted");
    for (int index = 0; index < Query.result.GetRecordCount(); ++index) {
        Datacore::TSelectRecord& record = *Query.result.GetRecord(index);
        Datacore::TSelectField* number = record.FindFieldBySymbol(OrderNumberColumn);
        // A query without the order number column has no field to fill and is passed over.
        if (number != nullptr &&
            InventoryOrderCell(UnsignedOf(record, OrderIdColumn), number->IsEmpty()) == TOrderCell::Deleted)
            number->SetText(deleted);
    }
}

// The keys are indexed by the drop-down's position, not by the kind, so CaptionKeys must keep the
// order of the items: index 3 gives CaptionGRN. With nothing chosen the index is -1, which is
// raised to 0 and gives the general caption.
std::string_view TInventoryDocumentsListWnd::CaptionKey() const
{
    return CaptionKeys[static_cast<std::size_t>(std::max(0, FKinds->List().currentIndex()))];
}

// Runs on a user's pick. The query is prepared anew before it runs, because another kind may need
// another query and other columns.
void TInventoryDocumentsListWnd::KindChanged()
{
    Velmocommons::RunGuarded([this] {
        PrepareQuery();
        RunQuery();
    });
}

// Gives one row per selected record in the order of Frame().SelectedRecords(). DrawInvoice relies
// on this when it uses a row's index to find the record again, so no record may be skipped here.
std::vector<TInventoryListRow> TInventoryDocumentsListWnd::SelectedRows() const
{
    std::vector<TInventoryListRow> rows;
    for (const Datacore::TSelectRecord* record : Frame().SelectedRecords()) {
        rows.push_back({UnsignedOf(*record, TypeColumn), static_cast<std::uint32_t>(Frame().KeyOf(*record)),
                        UnsignedOf(*record, KindColumn), UnsignedOf(*record, OrderIdColumn)});
    }
    return rows;
}

// Returns a borrowed window, or null for an object type that is neither note; callers then do
// nothing.
TInventoryDocumentBaseWnd* TInventoryDocumentsListWnd::WindowOf(std::uint32_t objectType) const
{
    if (objectType == TGoodsDispatchedNote::TypeId)
        return &FDispatchedNotes;
    if (objectType == TGoodsReceivedNote::TypeId)
        return &FReceivedNotes;
    return nullptr;
}

// The list holds two object types, so the edit window and the type are set from the selected row
// each time before the base class opens it. With no row or several rows EditWnd becomes null and
// nothing opens.
void TInventoryDocumentsListWnd::OpenSelected()
{
    const std::vector<TInventoryListRow> rows = SelectedRows();
    EditWnd = rows.size() == 1 ? WindowOf(rows.front().objectType) : nullptr;
    if (EditWnd == nullptr)
        return;
    ObjectTypeId = rows.front().objectType;
    TPeriodListWindow::OpenSelected();
}

void TInventoryDocumentsListWnd::DefaultAction()
{
    OpenSelected();
}

// The base class sets its actions first, and the states below then replace or add to them. The
// rules work on the selected rows and on the user's access to invoicing; without a signed-in user
// that access counts as missing.
void TInventoryDocumentsListWnd::UpdateActions()
{
    TPeriodListWindow::UpdateActions();
    const std::vector<TInventoryListRow> rows = SelectedRows();
    const std::optional<Clientcommons::TSessionUser> user = Connection().User();
    const TInventoryListActions actions = InventoryListActionsOf(
        rows, user.has_value() && user->HasDepartmentAccess(Clientcommons::TDepartment::Invoicing, true));
    // Matches OpenSelected, which handles exactly one row.
    if (ActionOpen != nullptr)
        ActionOpen->setEnabled(rows.size() == 1);
    Action("AClone")->setEnabled(actions.clone);
    Action("ACorrect")->setEnabled(actions.correct);
    // Drawing also needs the owner's callback; without it these actions stay disabled whatever is
    // selected.
    for (const auto& [name, kind] : DrawActions)
        Action(name)->setEnabled(actions.drawInvoice && DrawSaleDocument != nullptr);
    // A busy printer disables the actions, so they cannot start a second run during the first.
    for (const auto& [name, headers] : PrintActions)
        Action(name)->setEnabled(actions.printDocuments && !FPrinter->Busy());
    // The window may print all shown rows.
    Action("APrintDoc")->setEnabled(!FPrinter->Busy());
}

// Returns the printed count, or 0 after a cancel. The window is made at the first use, belongs to
// this list and is kept, which is how the last choice comes back.
int TInventoryDocumentsListWnd::PrintDocumentsByWindow()
{
    if (FPrintWnd == nullptr)
        FPrintWnd = new TPrintInventoryDocumentsWnd(this);
    if (FPrintWnd->exec() != QDialog::Accepted)
        return 0;
    return PrintDocuments(FPrintWnd->GetHeaders(), FPrintWnd->GetSelectedOnly());
}

int TInventoryDocumentsListWnd::PrintDocuments(int headers, bool selectedOnly)
{
    const TInventoryDocumentsPrinter::TPrinted printed = FPrinter->Print(headers, selectedOnly);
    // One warning covers the whole run, however many notes were refused; the others have been
    // dealt with by then.
    if (printed.refused > 0)
        Velmocommons::WarnMsg(GTL_LngStr(ListSection, "CantPrintIncomplete"));
    return printed.printed;
}

// Does nothing without a selection or when CanDelete says no. A delete request names a single
// object type, so the selection is first divided into requests, and each becomes a group with its
// type, its ids and the message for the server.
void TInventoryDocumentsListWnd::DeleteSelected()
{
    const std::vector<TInventoryListRow> rows = SelectedRows();
    if (rows.empty() || !CanDelete())
        return;
    std::vector<TDeleteGroup> groups;
    for (const TDeleteRequest& request : InventoryDeleteRequests(KindFilter(), rows))
        groups.push_back(
            {request.objectType, request.ids,
             Datacore::ObjectIdsRequest(Protocol::ActionDeleteObjects, request.objectType, request.ids)});
    DeleteGroups(groups);
}

// Kinds accepted by IsDispatchedNoteKind go to the dispatched notes' window and the rest to the
// received notes' one. A result of 0 leaves the list as it is.
void TInventoryDocumentsListWnd::NewDocument(std::uint32_t kind)
{
    TInventoryDocumentBaseWnd& window = IsDispatchedNoteKind(kind) ? FDispatchedNotes : FReceivedNotes;
    if (NewGoodsNote(window, kind, this) != 0)
        RefreshList();
}

void TInventoryDocumentsListWnd::CloneSelected()
{
    EditMadeFromSelected(false);
}

void TInventoryDocumentsListWnd::CorrectSelected()
{
    EditMadeFromSelected(true);
}

// Common path of cloning and correcting for exactly one selected row: load the source, fill a new
// note of the same class and hand it to the matching window. If filling fails, no window opens.
void TInventoryDocumentsListWnd::EditMadeFromSelected(bool correction)
{
    const std::vector<TInventoryListRow> rows = SelectedRows();
    TInventoryDocumentBaseWnd* window = rows.size() == 1 ? WindowOf(rows.front().objectType) : nullptr;
    if (window == nullptr)
        return;
    Clientcommons::TObjectStore store(Connection());
    // One generic lambda serves both note classes. It loads the full source by id, since the
    // list's row holds only a few columns; copy is used for a clone and ignored for a correction.
    const auto made = [&]<typename TNote>(TNote& note, const auto& copy) -> bool {
        TNote source;
        source.SetId(rows.front().id);
        store.Load(source, Clientcommons::TLoadMode::Read);
        return correction ? note.FillCorrection(source) : copy(note, source);
    };
    std::unique_ptr<Datacore::TBasicDataObject> note;
    if (rows.front().objectType == TGoodsDispatchedNote::TypeId) {
        auto dispatched = std::make_unique<TGoodsDispatchedNote>();
        if (!made(*dispatched, Clientcommons::CopyAsGoodsDispatchedNote))
            return;
        note = std::move(dispatched);
    } else {
        auto received = std::make_unique<TGoodsReceivedNote>();
        if (!made(*received, Clientcommons::CopyAsGoodsReceivedNote))
            return;
        note = std::move(received);
    }
    std::int64_t id = 0;
    // The note is passed by reference and stays owned here, so it has to live until the call
    // returns. The list is read again only when the window reports an addition.
    if (window->AddExternalObject(*this, *note, id))
        RefreshList();
}

// Checks all selected notes before loading any, then passes them together to DrawSaleDocument. A
// refusal for one note therefore stops the whole selection, and no partial sale document is drawn.
void TInventoryDocumentsListWnd::DrawInvoice(std::uint32_t kind)
{
    const std::vector<TInventoryListRow> rows = SelectedRows();
    if (rows.empty() || DrawSaleDocument == nullptr)
        return;
    Clientcommons::TObjectStore store(Connection());
    // The rule gets its server lookups as callbacks: whether a row's order still exists, and the
    // server's check of the note itself.
    const TDrawCheck check = CheckDrawFromNotes(
        rows, [&](const TInventoryListRow& row) { return store.Exists(Gxdataspace::TOrder::TypeId, row.orderId); },
        [&](const TInventoryListRow& row) { return Clientcommons::CheckDocumentOnServer(Connection(), row.kind, row.id); });
    if (check.refusal == TDrawRefusal::OrderRelated) {
        Velmocommons::ErrorMsg(GTL_LngStr("ORDERS", "ErrorInvoiceToOrderRelated"));
        return;
    }
    if (check.refusal == TDrawRefusal::AlreadyInvoiced) {
        // check.row counts within rows, which has the same order as the selected records, so it
        // finds the note whose number the message shows.
        const Datacore::TSelectRecord& record = *Frame().SelectedRecords()[check.row];
        const Datacore::TSelectField* number = FieldOf(record, NumberColumn);
        Velmocommons::ErrorMsg(
            GTL_LngStr(ListSection, "ErrorNoteAlreadyInvoiced", number == nullptr ? std::string() : number->GetText()));
        return;
    }
    // The remaining refusals end here without a message.
    if (check.refusal != TDrawRefusal::None)
        return;
    // notes owns the loaded objects and sources only points at them. Holding them through
    // unique_ptr keeps their addresses valid while the vector grows.
    std::vector<std::unique_ptr<TGoodsDispatchedNote>> notes;
    std::vector<const Gxdataspace::TStockManagingDocument*> sources;
    {
        // The wait cursor covers the loading only; its block ends before the callback, which may
        // open a window of its own.
        Velmocommons::TWaitCursor wait;
        for (const TInventoryListRow& row : rows) {
            auto& note = *notes.emplace_back(std::make_unique<TGoodsDispatchedNote>());
            note.SetId(row.id);
            store.Load(note, Clientcommons::TLoadMode::Read);
            sources.push_back(&note);
        }
    }
    // The pointers are valid for the length of this call only, because the notes are destroyed
    // when the method returns.
    DrawSaleDocument(kind, sources, *this);
}

} // namespace Clientwarehouse
