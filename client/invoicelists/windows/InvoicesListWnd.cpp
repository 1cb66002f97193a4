/*
 * Lists sale documents of one kind or of all kinds and runs the commands on them. Constant tables
 * declare the filters, actions, menus and panels; the constructor hooks up the frame, the sums,
 * the batch output and the dialogs. PrepareView turns the view kind, the settings and the period
 * into FPlan, from which QueryParameters, the columns and the object type are taken, so it must
 * come before them. Commands work from the selected rows and on callbacks that the owner sets, and
 * reload the list after a change.
 */
#include "client/invoicelists/windows/InvoicesListWnd.h"

#include "client/commons/kinds/ClientKindTable.h"
#include "client/commons/numbering/ListBoundsRequests.h"
#include "client/commons/store/ObjectStore.h"
#include "client/dictionaries/products/ProductsFilterWnd.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/objectwindows/lists/ListReportCommands.h"
#include "client/objectwindows/lists/ValueFilterFrames.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/results/SumsStrip.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/invoicelists/batchwindows/BatchActions.h"
#include "client/invoicelists/batchwindows/InvoicesBatchOutput.h"
#include "client/invoicelists/display/InvoiceCellLook.h"
#include "client/invoicelists/display/InvoiceListColumnIds.h"
#include "client/invoicelists/list/FullyPaidRequest.h"
#include "client/invoicelists/list/InvoiceListActions.h"
#include "client/invoicelists/list/InvoiceListFilterStates.h"
#include "client/invoicelists/list/PaymentViewOptions.h"
#include "client/invoicelists/windows/CheckCellPainter.h"
#include "client/invoicelists/windows/InvoicesListPaymentsWnd.h"
#include "client/invoicelists/windows/InvoicesListReport.h"
#include "client/invoicelists/windows/ListedDocumentsDelete.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/periods/MonthPeriods.h"
#include "client/listcontrols/filters/rules/ListFilter.h"
#include "client/sales/frames/documents/InvoiceTypeFrame.h"
#include "client/sales/groups/GroupedInvoices.h"
#include "client/sales/groups/InvoiceGroupWnd.h"
#include "client/sales/groups/NewGrouppedInvoiceWnd.h"
#include "client/documents/options/DocumentKindChoices.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "shared/protocol/InvoiceListViews.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace Clientinvoicelists {

namespace {

constexpr const char* ListSection = "INVOICESLISTWND";
constexpr std::uint32_t IssueDateColumn = InvoiceListColumn::IssueDate;
constexpr std::uint32_t CustomerColumn = InvoiceListColumn::Customer;
constexpr std::uint32_t VatNumberColumn = InvoiceListColumn::VatNumber;
constexpr std::uint32_t PeselColumn = InvoiceListColumn::Pesel;
constexpr std::uint32_t ProductsColumn = InvoiceListColumn::Products;
// The numbering mode in which the server numbers new documents.
constexpr int AutomaticNumbering = 2;
constexpr std::uint32_t DocumentKindColumn = InvoiceListColumn::DocumentKind;
constexpr std::uint32_t OrderIdColumn = InvoiceListColumn::OrderId;
constexpr std::uint32_t OrderNumberColumn = InvoiceListColumn::OrderNumber;

namespace Rows = Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

// The typed filters share what room is left, the customer and the products twice the VAT ID's and
// the PESEL's; the period keeps its own. The VAT ID and the PESEL are compared as the server
// stores them.
constexpr Velmocommons::TListFilter InvoicesListFilters[] = {
    {TListFilterKind::Own, "LDocumentType"},
    {TListFilterKind::Own, "InvoiceTypeFrame"},
    {TListFilterKind::Own, "PeriodFilter"},
    {.Kind = TListFilterKind::Value,
     .Name = "CustomerFilter",
     .Column = CustomerColumn,
     .Stretch = 2,
     .TypedText = true},
    {.Kind = TListFilterKind::Value,
     .Name = "VatNumberFilter",
     .Column = VatNumberColumn,
     .Stretch = 1,
     .TypedText = true,
     .Keeps = Velmocommons::TValueFilterKeeps::LettersAndDigits},
    {.Kind = TListFilterKind::Value,
     .Name = "PeselFilter",
     .Column = PeselColumn,
     .Stretch = 1,
     .TypedText = true,
     .Keeps = Velmocommons::TValueFilterKeeps::Digits},
    {.Kind = TListFilterKind::Value,
     .Name = "ProductsFilter",
     .Column = ProductsColumn,
     .Stretch = 2,
     .MakeFrame = &Velmocommons::MakeValueFilter<Clientdictionaries::TProductsFilterFrame>,
     .TypedText = true},
};

// The kinds of the New menu in its order; each is made by its kind's own new-document command.
constexpr Protocol::TDocumentKind NewDocumentKinds[] = {
    Protocol::TDocumentKind::Vat,
    Protocol::TDocumentKind::VatMp,
    Protocol::TDocumentKind::VatRr,
    Protocol::TDocumentKind::Margin,
    Protocol::TDocumentKind::Receipt,
    Protocol::TDocumentKind::CorrectingInvoice,
    Protocol::TDocumentKind::CorrectingNote,
    Protocol::TDocumentKind::DailyReport,
    Protocol::TDocumentKind::Internal,
    Protocol::TDocumentKind::ProForma,
};

// Names are the only link between this table and the code: ConnectActions fetches the actions and
// SyncFiltersWithColumns the filters by these strings, so a rename must be made in both places.
// The ANew names must also match the NewAction names of the kinds in NewDocumentKinds.
constexpr auto InvoicesListCommands = Rows::Table(
    Rows::OwnActions({"AClone", "ACloneWithSlips", "ADuplicate", "ACorrect", "ANullify", "AFilterGroup", "AOpenGroup",
                      "ANewInGroup", "AShowOrder", "AMakeFullyPaid", "ADrawGDN", "ADeleteWithSlips"}),
    Rows::OwnActions({"ANewVAT", "ANewVATMP", "ANewVATRR", "ANewMargin", "ANewReceipt", "ANewCrt", "ANewNote",
                      "ANewDaily", "ANewInternal", "ANewProForma"}),
    Rows::OwnAction("AView"),
    Rows::PanelOf("FiltersPanel", "Top", {"LDocumentType", "InvoiceTypeFrame", "PeriodFilter", "CustomerFilter",
                                          "VatNumberFilter", "PeselFilter", "ProductsFilter"}),
    Rows::CaptionedButton("BView", "FiltersPanel", "AView"),
    Rows::MenuOf("PopupMenu", {"AOpen", "AClone", "ACloneWithSlips", "ACorrect", "ANullify", "ADuplicate", "-",
                               "AFilterGroup", "AOpenGroup", "ANewInGroup", "AShowOrder", "-", "AMakeFullyPaid",
                               "ADrawGDN", "-", "ASelectAll", "ADelete", "ADeleteWithSlips", "-",
                               "popPrintDocuments", "popSaveDocuments"}),
    Rows::MenuOf("popPrintDocuments", {"APrintOrg", "APrintCopy", "APrintCopyOrg", "-", "APrintDoc"}),
    Rows::MenuOf("popSaveDocuments", {"ASaveOrg", "ASaveCopy", "ASaveCopyOrg", "-", "ASaveDoc"}),
    Rows::MenuOf("PopupNew", {"ANewVAT", "ANewVATMP", "ANewVATRR", "ANewMargin", "ANewReceipt", "-", "ANewCrt",
                              "ANewNote", "-", "ANewDaily", "ANewInternal", "-", "ANewProForma"}),
    Rows::Panel("Panel2", "Bottom"),
    Rows::ButtonMenu("BMenu", "Panel2", "PopupMenu"),
    Rows::ButtonMenu("BNew", "Panel2", "PopupNew"),
    Rows::Button("Button1", "Panel2", "ARefresh"),
    Rows::Gap("Panel2")
);

// The all-kinds view; each run applies the view of the kind chosen.
constexpr Velmocommons::TListWindowSpec InvoicesListSpec{
    .Name = "InvoicesListWnd",
    .Section = ListSection,
    .View = Protocol::InvoiceListViews[0],
    .Filters = InvoicesListFilters,
    .Commands = InvoicesListCommands,
    .HeaderFilters = true,
    .AlignByType = true,
    .OwnNewCommands = true,
    .InsertShows = "BNew",
};
// The window dates its documents and counts them in its own caption; the periods are the months or
// quarters of the tax settlement alone.
constexpr Velmocommons::TQueryPeriod InvoicesPeriod{
    .documents = std::nullopt, .dateColumn = IssueDateColumn, .todayAndAll = false, .everyRun = true};

QString ListText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(ListSection, key));
}

// Caption keys by view kind.
const char* ViewCaptionKey(std::uint32_t kind)
{
    // The kind is the index, so the order is fixed: 0 gives "Caption", 1 "CaptionVAT" and 10
    // "CaptionDaily". A kind of 11 or more falls back to "Caption".
    static constexpr const char* Keys[] = {"Caption",     "CaptionVAT",      "CaptionVATMP",    "CaptionVATRR",
                                           "CaptionNote", "CaptionCrt",      "CaptionProforma", "CaptionReceipt",
                                           "CaptionInternal", "CaptionMargin", "CaptionDaily"};
    return kind < std::size(Keys) ? Keys[kind] : Keys[0];
}

QColor ColourOf(const TInvoiceCellLook& look, const QStyleOptionViewItem& cell)
{
    // List breaks out to the palette's colour below the switch, and so would a value without a
    // case, so that a colour comes back on every path.
    switch (look.colour) {
    case TCellColour::Overdue:
        return QColor(255, 0, 0);
    case TCellColour::Kind: {
        const Clientdocuments::TKindColour colour = Clientdocuments::DocumentKindColor(look.colourKind);
        return QColor(colour.red, colour.green, colour.blue);
    }
    case TCellColour::List:
        break;
    }
    return cell.palette.color(QPalette::HighlightedText);
}

// Draws the cell as the display rules decided: the selection's background, then the check box or
// the text, cut with an ellipsis on one line.
bool DrawInvoiceCell(QPainter& painter, const QStyleOptionViewItem& cell, const TInvoiceCellLook& look, const QString& value)
{
    const bool selected = (cell.state & QStyle::State_Selected) != 0;
    if (selected) {
        painter.fillRect(cell.rect, cell.palette.brush(QPalette::Highlight));
    }
    // A check cell ends here, so the text, alignment and colour of its look play no part.
    if (look.checkBox) {
        DrawCheckImage(painter, cell.rect, look.checked);
        return true;
    }
    // A text in the look replaces the cell's own value; without one the value is drawn as it came.
    // The area loses 3 pixels on each side, so a cell 100 pixels wide cuts its text to 94.
    const QString text = look.text ? Velmocommons::ToQString(*look.text) : value;
    const QRect area = cell.rect.adjusted(3, 0, -3, 0);
    Qt::Alignment alignment = cell.displayAlignment;
    if (look.centred) {
        alignment = Qt::AlignCenter;
    }
    // The view uses the same painter for the cells that follow, so the font and pen set here must
    // be put back.
    painter.save();
    painter.setFont(cell.font);
    painter.setPen(ColourOf(look, cell));
    painter.drawText(area, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                     cell.fontMetrics.elidedText(text, Qt::ElideRight, area.width()));
    painter.restore();
    return true;
}


} // namespace

// The hooks read the view kind, the settings and the selection when they are called, so a later
// change needs no new wiring. They capture this and are set before the window's parts exist, which
// is why the kind is passed on as a function and not as a value.
TInvoicesListWnd::TInvoicesListWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                                   QWidget* parent)
    : TPeriodListWindow(InvoicesListSpec, InvoicesPeriod, connection, nullptr, parent), FSettings(settings)
{
    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.OnResultChanged = [this](Velmocommons::TSelectResultFrame&) { ShowCountedCaption(); };
    frame.SetOnDrawCell([this](QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                               std::uint32_t columnId, const QString& text) {
        const bool selected = (cell.state & QStyle::State_Selected) != 0;
        return DrawInvoiceCell(painter, cell,
                               InvoiceCellLook(record, columnId, LookSettings(), selected, Frame().List().hasFocus()),
                               text);
    });
    // A duplicate's number is measured with its mark.
    frame.SetOnCellText([this](const Datacore::TSelectRecord& record, std::uint32_t columnId, const QString& text) {
        // Only the text of the look is used here, so the cell is described as unselected in a
        // focused list, whatever its real state.
        const std::optional<std::string> shown = InvoiceCellLook(record, columnId, LookSettings(), false, true).text;
        return shown ? QString::fromStdString(*shown) : text;
    });
    Velmocommons::TSumsStrip& sums = frame.Sums();
    sums.ShowSums = true;
    // These three hooks share FSumBans and FSumColumn and depend on their order: the selection
    // check rebuilds the bans, the column hook restarts them and notes the column, and the value
    // hook then judges each field by both.
    sums.OnCanSum = [this] { return CanSumSelection(); };
    sums.OnCanSumColumn = [this](std::uint32_t columnId) {
        FSumBans.StartColumn();
        FSumColumn = columnId;
        return true;
    };
    // A row that adds nothing leaves its number to the next row that carries it (a duplicate's to
    // its original).
    sums.OnCanSumValue = [this](const Datacore::TSelectField& field) {
        // The order of the two tests matters: Counts is asked only about a field that AddsToSums
        // accepts. Swapped, a row that adds nothing could use up the number before the row that
        // should count came.
        return AddsToSums(*field.GetOwner(), FSumColumn) && FSumBans.Counts(*field.GetOwner());
    };

    // The batch commands' actions come before the menus that the declaration places them into.
    FBatch = std::make_unique<TInvoicesBatchOutput>(settings, frame, *this, [this] { return ViewKind(); });
    FBatchActions = std::make_unique<TBatchActions>(*FBatch, *this);
    ReportCommands().SetWindowSet(Velmocommons::TReportWindowSet::Documents);
    ReportCommands().SetReport(std::make_unique<TInvoicesListReport>(frame, [this] { return ViewKind(); }));
    // The window is given as parent to each of the three dialogs, so they are held as plain
    // pointers and not deleted here.
    FPaymentsWnd = new TInvoicesListPaymentsWnd(settings, this);
    FGroupWnd = new Clientsales::TInvoiceGroupWnd(connection, this);
    FGroupedInvoiceWnd = new Clientsales::TNewGrouppedInvoiceWnd(this);
    // FTypeFrame is set only in MakeOwnPart, so the type frame and its label can be used only
    // after the parts are built; the buddy link and ConnectActions therefore come last.
    Build();
    findChild<QLabel*>(QStringLiteral("LDocumentType"))->setBuddy(FTypeFrame->CBInvoiceType);
    ConnectActions();
}

// Defined here because std::unique_ptr needs the complete type to delete what it holds, and this
// file includes the headers of the batch classes.
TInvoicesListWnd::~TInvoicesListWnd() = default;

// Makes the label and the kind selector that the filter table marks as Own; any other name, such
// as the period filter's, is left to the base.
QWidget* TInvoicesListWnd::MakeOwnPart(std::string_view name, QWidget& panel)
{
    if (name == "LDocumentType") {
        // The label starts without a text; OnShellLoaded sets it.
        return new QLabel(&panel);
    }
    if (name == "InvoiceTypeFrame") {
        FTypeFrame = new Clientsales::TInvoiceTypeFrame(&panel);
        // The stored type is signed, so a negative value such as -1 becomes 0, the view of all
        // kinds. The kind is selected before OnChange is set, so this first choice cannot start a
        // refresh while the window is still being built.
        FTypeFrame->SelectDocumentKind(static_cast<std::uint32_t>(std::max(FSettings.InvoiceType, 0)));
        FTypeFrame->OnChange = [this](Clientsales::TInvoiceTypeFrame&) { ViewKindChanged(); };
        return FTypeFrame;
    }
    return TPeriodListWindow::MakeOwnPart(name, panel);
}

void TInvoicesListWnd::ConnectActions()
{
    // Finds the action by name, keeps it in its member for UpdateActions to enable or disable, and
    // runs the body inside RunGuarded. The body takes the window as its argument, so the lambdas
    // below need no capture of their own.
    const auto bind = [this](QAction*& action, const char* name, auto body) {
        action = Action(name);
        connect(action, &QAction::triggered, this, [this, body] { Velmocommons::RunGuarded([this, body] { body(*this); }); });
    };
    bind(AMakeFullyPaid, "AMakeFullyPaid", [](TInvoicesListWnd& list) { list.MakeFullyPaid(); });
    bind(AClone, "AClone", [](TInvoicesListWnd& list) { list.CloneSelected(false, false); });
    bind(ACloneWithSlips, "ACloneWithSlips", [](TInvoicesListWnd& list) { list.CloneWithSlips(); });
    bind(ADuplicate, "ADuplicate", [](TInvoicesListWnd& list) { list.CloneSelected(true, false); });
    bind(ACorrect, "ACorrect", [](TInvoicesListWnd& list) { list.CorrectSelected(false); });
    bind(ANullify, "ANullify", [](TInvoicesListWnd& list) { list.CorrectSelected(true); });
    bind(ADrawGDN, "ADrawGDN", [](TInvoicesListWnd& list) { list.DrawGdnFromSelected(); });
    bind(AFilterGroup, "AFilterGroup", [](TInvoicesListWnd& list) { list.FilterGroup(); });
    bind(AOpenGroup, "AOpenGroup", [](TInvoicesListWnd& list) { list.OpenOrderGroup(false); });
    bind(ANewInGroup, "ANewInGroup", [](TInvoicesListWnd& list) { list.OpenOrderGroup(true); });
    bind(AShowOrder, "AShowOrder", [](TInvoicesListWnd& list) { list.ShowOrder(); });
    bind(ADeleteWithSlips, "ADeleteWithSlips", [](TInvoicesListWnd& list) { list.DeleteDocuments(true); });
    connect(Action("AView"), &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { ShowViewOptions(); }); });
    // The kind is captured by value, since the loop variable is gone by the time an action is
    // triggered.
    for (const Protocol::TDocumentKind kind : NewDocumentKinds) {
        connect(Action(Clientcommons::ClientKindRow(kind).NewAction.Text), &QAction::triggered, this,
                [this, kind] { NewDocumentOfKind(Protocol::Code(kind)); });
    }
}

bool TInvoicesListWnd::Busy() const
{
    return FBatch->Busy();
}

// The selector is the only place that holds the kind, so this needs the parts to be built. 0
// stands for all kinds, and other methods test for it.
std::uint32_t TInvoicesListWnd::ViewKind() const
{
    return FTypeFrame->GetDocumentKind();
}

// Selects the kind from code and then refreshes explicitly, which a choice made in the selector
// does through OnChange.
void TInvoicesListWnd::SetViewKind(std::uint32_t kind)
{
    FTypeFrame->SelectDocumentKind(kind);
    ViewKindChanged();
}

// The filters are matched after the base's run, because they depend on the columns of the result
// that the run brought. RefreshList does the same for the same reason.
void TInvoicesListWnd::RunQuery()
{
    TPeriodListWindow::RunQuery();
    SyncFiltersWithColumns();
}

void TInvoicesListWnd::RefreshList()
{
    TPeriodListWindow::RefreshList();
    SyncFiltersWithColumns();
}

// Shows and enables the five filters by the columns present in the current result, as these differ
// from one view to another. The names must be those in the filter table, since Part looks the
// widgets up by them.
void TInvoicesListWnd::SyncFiltersWithColumns()
{
    const Datacore::TSelectResult& result = Query.result;
    // Before there is a result with columns, an empty function is passed instead of a lookup that
    // would answer "missing" for each column.
    const TInvoiceListFilterStates states =
        result.GetColumnCount() == 0
            ? InvoiceListFilterStates({})
            : InvoiceListFilterStates([&result](std::uint32_t column) { return result.IndexOfColumn(column) >= 0; });
    const std::pair<const char*, TFilterState> filters[] = {{"PeriodFilter", states.period},
                                                            {"CustomerFilter", states.customer},
                                                            {"VatNumberFilter", states.vatNumber},
                                                            {"PeselFilter", states.pesel},
                                                            {"ProductsFilter", states.products}};
    for (const auto& [name, state] : filters) {
        QWidget* widget = Part(name);
        widget->setVisible(state.visible);
        widget->setEnabled(state.enabled);
    }
}

// Makes one plan for the next run and spreads it over the frame, the query and ObjectTypeId, so
// that the hidden columns, widths, query and object type all belong to the same view kind. A value
// set from elsewhere is overwritten at the next run.
void TInvoicesListWnd::PrepareView()
{
    // There may be no session user; the first test keeps the second from reading an empty
    // optional, and history then counts as off.
    const bool history = Connection().User().has_value() && Connection().User()->ProvideObjectsHistory;
    FPlan = PlanInvoiceListView(ViewKind(), InvoiceListSwitchesOf(FSettings, history),
                                PeriodFilter().GetValue(0).toStdString(), PeriodFilter().GetValue(1).toStdString());
    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.HiddenColumns = FPlan.hiddenColumns;
    frame.ColumnLayout = FPlan.widths;
    // The decimals go by position like the widths, so both lists must be equally long: 12 widths
    // give 12 entries of 2.
    frame.ColumnDecimals.assign(FPlan.widths.size(), 2);
    Query.SetQueryId(static_cast<std::uint32_t>(FPlan.queryId));
    ObjectTypeId = FPlan.objectType;
    // Clearing the total makes the next ShowCountedCaption ask the server for a new one.
    FTotal.reset();
}

// The arguments are ignored. PrepareView must have run for this query, or the parameters returned
// are those of the previous plan.
std::vector<std::string> TInvoicesListWnd::QueryParameters(std::string, std::string) const
{
    // The plan was made over the same period.
    return FPlan.parameters;
}

std::optional<Listcontrols::TPeriodType> TInvoicesListWnd::StartPeriodType() const
{
    return Listcontrols::PeriodTypeOfStored(FSettings.TaxationPeriod);
}

std::optional<Clientcommons::TDateRange> TInvoicesListWnd::DocumentsDateRange()
{
    // The periods offered follow the documents' dates, which a new document may widen.
    return Clientcommons::RequestDocumentsDateRange(Connection(), Clientcommons::TDocumentsList::Invoices);
}

// The widths are restored after the refresh, because the refresh brings in the plan, and with it
// the column layout, of the newly chosen kind.
void TInvoicesListWnd::ViewKindChanged()
{
    Velmocommons::TWaitCursor wait;
    RefreshList();
    Frame().RestoreColumnWidths();
}

void TInvoicesListWnd::ShowCountedCaption()
{
    // Once per run: a re-filter changes only the shown count.
    if (!FTotal.has_value()) {
        FTotal = Clientcommons::RequestDocumentsCount(Connection(), Clientcommons::TDocumentsList::Invoices);
    }
    // The total goes into the text first and the shown count second: 120 documents, of which the
    // filters leave 15, pass "120" and then "15". The descriptions of the narrowing filters are
    // handed over beside the text.
    SetCaptionNamingFilters(
        Velmocommons::ToQString(Velmocommons::GTL_LngStr(
            ListSection, ViewCaptionKey(ViewKind()),
            Velmocommons::GTL_StrArgsA(std::to_string(*FTotal), std::to_string(Frame().GetRecordCount())), 2)),
        Filters().Filters().NarrowingDescriptions());
}

// Refuses to sum a selection of mixed currencies, as such a total would mean nothing. Otherwise it
// rebuilds the bans from all visible rows, not just the selected ones, before the columns and
// values are asked about.
bool TInvoicesListWnd::CanSumSelection()
{
    if (!HasSingleCurrency(Frame().SelectedRecords())) {
        return false;
    }
    FSumBans.Rebuild(Frame().VisibleRecords().Records());
    return true;
}


void TInvoicesListWnd::ShowViewOptions()
{
    // Both optional groups, order terms and accounting information, are allowed in this list. This
    // must be set before exec(), since the dialog loads its controls by it as it is shown.
    FPaymentsWnd->Allowed = {true, true};
    FPaymentsWnd->PlaceAt(*Part("BView"));
    if (FPaymentsWnd->exec() != QDialog::Accepted) {
        return;
    }
    {
        // The block ends the wait cursor before the settings are saved, so an error message does
        // not appear under it.
        Velmocommons::TWaitCursor wait;
        RefreshList();
        Frame().RestoreColumnWidths();
    }
    std::string error;
    // A failed save undoes nothing: the dialog has already put the choices into FSettings and the
    // list has been reloaded with them. Without the callback they are not passed on for saving at
    // all.
    if (SaveCustomSettings && !SaveCustomSettings(error)) {
        Velmocommons::ErrorMsg(error);
    }
}

void TInvoicesListWnd::NewDocumentOfKind(std::uint32_t kind)
{
    if (!NewDocument) {
        return;
    }
    // The kind is passed in a variable of its own, and DocumentCreated gets it as it stands after
    // the call, so that a kind changed by the callback is the one looked for. An id of 0 means
    // that nothing was made, and the list is left alone.
    Gxdataspace::TDocumentType made = kind;
    if (const std::uint32_t id = NewDocument(made); id != 0) {
        DocumentCreated(made, id);
    }
}

// In a view of one kind the view itself answers, even with nothing selected. In the view of all
// kinds the first selected row decides: of three rows of kinds 4, 1 and 1 the result is 4. No
// selection or no such field gives 0.
std::uint32_t TInvoicesListWnd::SelectedKind() const
{
    if (const std::uint32_t view = ViewKind(); view != 0) {
        return view;
    }
    const std::vector<Datacore::TSelectRecord*> selected = Frame().SelectedRecords();
    const Datacore::TSelectField* field =
        selected.empty() ? nullptr : selected.front()->GetField(Query.result.IndexOfColumn(DocumentKindColumn));
    return field != nullptr ? field->AsUnsigned() : 0;
}

// With several rows selected, only the first key is opened. The list is reloaded and
// ObjectsChanged sent only if the callback returns true.
void TInvoicesListWnd::OpenSelected()
{
    const std::vector<std::int64_t> keys = Frame().SelectedKeys();
    if (!OpenDocument || keys.empty()) {
        return;
    }
    if (OpenDocument(SelectedKind(), static_cast<std::uint32_t>(keys.front()))) {
        RefreshList();
        Q_EMIT ObjectsChanged();
    }
}

// In pick mode, or while opening is disabled, the action stays with the base.
void TInvoicesListWnd::DefaultAction()
{
    // The window is the kind's, chosen when opening: the base's edit window stays unset.
    if (!PickMode && ActionOpen->isEnabled()) {
        OpenSelected();
        return;
    }
    TPeriodListWindow::DefaultAction();
}

// The base goes first, and the window's own actions are set after it. The facts about the
// selection, the view and the user are gathered once, InvoiceListActionStates judges them, and the
// results are combined with the callbacks that are set.
void TInvoicesListWnd::UpdateActions()
{
    TPeriodListWindow::UpdateActions();
    const int selected = Frame().GetSelectedCount();
    const std::optional<Clientcommons::TSessionUser> user = Connection().User();
    const TSelectedOrder order = SelectedOrder();
    // The facts are matched by position, with Booleans and kinds side by side, so their order must
    // be kept. Without a user both department accesses are false.
    const TInvoiceListActionStates states = InvoiceListActionStates(
        {selected, ViewKind(), SelectedKind(),
         user.has_value() && user->HasDepartmentAccess(Clientcommons::TDepartment::Inventory, true),
         HeaderFiltersEnabled(),
         user.has_value() && user->HasDepartmentAccess(Clientcommons::TDepartment::Orders, false), order.id,
         order.number});
    // The state says whether a command suits the selection, the callback whether it can be carried
    // out; both are needed. An unset CloneDocument thus disables all three cloning actions,
    // whatever is selected.
    const bool clones = static_cast<bool>(CloneDocument);
    AClone->setEnabled(clones && states.clone);
    ACloneWithSlips->setEnabled(clones && states.cloneWithSlips);
    ADuplicate->setEnabled(clones && states.duplicate);
    const bool corrections = static_cast<bool>(CorrectDocument) && states.correct;
    ACorrect->setEnabled(corrections);
    ANullify->setEnabled(corrections);
    ADeleteWithSlips->setEnabled(states.deleteWithSlips);
    AMakeFullyPaid->setEnabled(states.makeFullyPaid);
    ADrawGDN->setEnabled(static_cast<bool>(DrawDispatchedNote) && states.drawGdn);
    AFilterGroup->setEnabled(states.filterGroup);
    AOpenGroup->setEnabled(static_cast<bool>(EditNewInvoice) && states.openGroup);
    ANewInGroup->setEnabled(static_cast<bool>(EditNewInvoice) && states.newInGroup);
    AShowOrder->setEnabled(static_cast<bool>(OpenOrder) && states.showOrder);
    FBatchActions->UpdateActions(selected);
}

// Runs for each cell drawn or measured, so a changed setting or language shows at the next repaint
// without any cache to clear.
TInvoiceListLookSettings TInvoicesListWnd::LookSettings() const
{
    // The floor drops the fraction of Now(), so 45000.75 becomes 45000.0 and all cells are judged
    // by the same value until the whole part changes.
    TInvoiceListLookSettings look{ViewKind(), FSettings.HilightOverduePayments, FSettings.PaymentOverdue,
                                  std::floor(Velmocommons::Now())};
    look.texts.notApplicable = Velmocommons::GTL_LngStr(ListSection, "NotApplicable");
    look.texts.paymentNotApplicable = look.texts.notApplicable;
    look.texts.orderDeleted = Velmocommons::GTL_LngStr(ListSection, "OrderDeleted");
    look.texts.duplicate = Velmocommons::GTL_LngStr(ListSection, "Duplicate");
    return look;
}

// Serves three commands through its two flags: AClone passes false and false, ACloneWithSlips
// false and true, ADuplicate true and false. It needs exactly one selected row and checks this
// itself, not relying on the action being disabled.
void TInvoicesListWnd::CloneSelected(bool duplicate, bool withPaymentDocuments)
{
    if (!CloneDocument || Frame().GetSelectedCount() != 1) {
        return;
    }
    const std::vector<TListedDocument> documents = ListedDocuments(Frame().SelectedRecords(), ObjectTypeId);
    if (documents.empty()) {
        return;
    }
    // The warning is handed over as a function, so the question appears only if and when the
    // callback calls it.
    const Clientcommons::TCloneChoice choice{duplicate, withPaymentDocuments, [] {
                                                 return Velmocommons::ConfirmMsg(
                                                     Velmocommons::GTL_LngStr(ListSection, "CloningWithSlipsWarn"));
                                             }};
    Gxdataspace::TDocumentType kind = 0;
    if (const std::uint32_t id = CloneDocument(documents.front(), kind, choice); id != 0) {
        DocumentCreated(kind, id);
    }
}

// Correcting and nullifying differ only in the flag given to the callback. Either way the new
// document is looked for as a correcting invoice, whatever the kind of the selected one.
void TInvoicesListWnd::CorrectSelected(bool nullify)
{
    if (!CorrectDocument || Frame().GetSelectedCount() != 1) {
        return;
    }
    const std::vector<TListedDocument> documents = ListedDocuments(Frame().SelectedRecords(), ObjectTypeId);
    if (documents.empty()) {
        return;
    }
    if (const std::uint32_t id = CorrectDocument(documents.front(), nullify); id != 0) {
        DocumentCreated(Protocol::Code(Protocol::TDocumentKind::CorrectingInvoice), id);
    }
}

// Loads the selected document for editing, checks whether a goods dispatched note may be drawn
// from it, has the callback make the note, and then records the note in the document and saves it.
// Each early return after the load still releases the lock through the TUnlock object.
void TInvoicesListWnd::DrawGdnFromSelected()
{
    if (!DrawDispatchedNote || Frame().GetSelectedCount() != 1)
        return;
    const std::vector<TListedDocument> documents = ListedDocuments(Frame().SelectedRecords(), ObjectTypeId);
    if (documents.empty())
        return;
    std::unique_ptr<Datacore::TBasicDataObject> object = Datacore::CreateDataObject(documents.front().typeId, false);
    auto* sale = dynamic_cast<Gxdataspace::TSaleDocument*>(object.get());
    // A document that is not a sale document ends here, before anything has been loaded or locked.
    if (sale == nullptr)
        return;
    // The new object is empty, so it needs its id before the store can load it.
    sale->SetId(documents.front().id);
    Clientcommons::TObjectStore store(Connection());
    {
        Velmocommons::TWaitCursor wait;
        store.Load(*sale, Clientcommons::TLoadMode::Edit);
    }
    // The document's edit lock goes on every way out.
    struct TUnlock
    {
        // Both references stay valid in the destructor, because the store and the document are
        // declared earlier and so are destroyed later.
        Clientcommons::TObjectStore& store;
        const Datacore::TBasicDataObject& document;
        // Destructors are noexcept by default, and an exception leaving this one would end the
        // program, so the unlocking runs inside RunGuarded.
        ~TUnlock() { Velmocommons::RunGuarded([this] { store.Unlock(document); }); }
    } unlock{store, *sale};
    // The records may be of a list type without stock handling; rows is then null, no stock is
    // refreshed and the count of stock records below is 0.
    auto* rows = dynamic_cast<Gxdataspace::TStockManagingRecordsListBase*>(sale->GetRecords());
    if (rows != nullptr)
        rows->RefreshStockInfo(store.Sender(), true);
    const std::uint32_t orderId = sale->InvoiceData<"order_id">().GetValue();
    // The order counts only if it still exists, and the store is asked only for an id other than
    // 0. An inventory parent counts only when both its id and its type are set: an id of 7 with
    // type 0 is no parent.
    const TDrawGdnFacts facts{orderId != 0 && store.Exists(Gxdataspace::TOrder::TypeId, orderId),
                              sale->InvoiceData<"inventory_parent_id">().GetValue() != 0 &&
                                  sale->InvoiceData<"inventory_parent_type">().GetValue() != 0,
                              sale->InvoiceData<"stocks_updated">().GetValue(),
                              rows != nullptr ? rows->CountStockRecords() : 0};
    if (const std::optional<TDrawGdnRefusal> refusal = DrawGdnRefusalOf(facts)) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(refusal->section, refusal->key));
        return;
    }
    // 0 means that no note was made; the document is then not saved.
    const std::uint32_t noteId = DrawDispatchedNote(*sale, *this);
    if (noteId == 0)
        return;
    // Type and id are set together, since the check above accepts a parent only with both. Once
    // saved, they make that fact true at the next attempt. The update runs while the edit lock is
    // still held.
    sale->InvoiceData<"inventory_parent_type">().SetValue(Gxdataspace::TGoodsDispatchedNote::Kind);
    sale->InvoiceData<"inventory_parent_id">().SetValue(noteId);
    store.Update(*sale);
    RefreshList();
}

// Reads the first selected row only, so the commands that use it check for a single selection
// themselves. The id is unset with no selection or no order column, and 0 if the row has no such
// field; those commands treat both as no order.
TInvoicesListWnd::TSelectedOrder TInvoicesListWnd::SelectedOrder() const
{
    const std::vector<Datacore::TSelectRecord*> selected = Frame().SelectedRecords();
    const Datacore::TSelectResult& result = Query.result;
    const int idIndex = result.IndexOfColumn(OrderIdColumn);
    if (selected.empty() || idIndex < 0) {
        return {};
    }
    const Datacore::TSelectField* id = selected.front()->GetField(idIndex);
    const Datacore::TSelectField* number =
        selected.front()->GetField(result.IndexOfColumn(OrderNumberColumn));
    return {id != nullptr ? id->AsUnsigned() : 0u, number != nullptr ? number->GetText() : std::string()};
}

// Narrows the list to the documents that carry the selected row's order number, by way of that
// column's header filter. It does nothing if header filters are off, the number is empty or the
// column has no filter window.
void TInvoicesListWnd::FilterGroup()
{
    const TSelectedOrder order = SelectedOrder();
    if (!HeaderFiltersEnabled() || Frame().GetSelectedCount() != 1 || order.number.empty()) {
        return;
    }
    const Listcontrols::TListFilter* filter = Filters().Filters().FindColumnFilter(OrderNumberColumn);
    if (filter == nullptr || filter->Window == nullptr) {
        return;
    }
    // The old value is cleared before the number is selected, so that no earlier choice stays
    // beside it. The number is a copy taken above, so it survives a change of the rows or the
    // selection caused by these calls.
    filter->Window->SetActive(true);
    filter->Window->ClearValue();
    filter->Window->SelectValue(Velmocommons::ToQString(order.number));
}

// Serves both group commands: for a new document no group window is passed, otherwise FGroupWnd is
// handed over. An unset order id and an id of 0 both end it early, so reading the optional below
// is valid.
void TInvoicesListWnd::OpenOrderGroup(bool newDocument)
{
    const TSelectedOrder order = SelectedOrder();
    if (!EditNewInvoice || Frame().GetSelectedCount() != 1 || order.id.value_or(0) == 0) {
        return;
    }
    const Clientsales::TGroupedInvoiceRun run{
        *FGroupedInvoiceWnd, static_cast<std::uint32_t>(std::max(FSettings.InvoiceType, 0)),
        FSettings.StorePaymentInformation,
        [this](Gxdataspace::TSaleDocument& invoice) { return EditNewInvoice(invoice, *this); }};
    // A result other than 0 means a change, so the list is reloaded and other listeners are told.
    if (Clientsales::NewInvoiceInGroup(run, Connection(), *order.id, newDocument ? nullptr : FGroupWnd) != 0) {
        RefreshList();
        Q_EMIT ObjectsChanged();
    }
}

// Like the group commands, it needs one selected row with an order id other than 0; the list is
// reloaded only if OpenOrder returns true.
void TInvoicesListWnd::ShowOrder()
{
    const TSelectedOrder order = SelectedOrder();
    if (!OpenOrder || Frame().GetSelectedCount() != 1 || order.id.value_or(0) == 0) {
        return;
    }
    if (OpenOrder(*order.id, *this)) {
        RefreshList();
        Q_EMIT ObjectsChanged();
    }
}

void TInvoicesListWnd::CloneWithSlips()
{
    // The slips of the copy need new numbers, which only the server's numbering can give at once.
    if (FSettings.SeqNoMode != AutomaticNumbering) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ListSection, "CloningSlipsAutonumber"));
        return;
    }
    // The copy is an ordinary clone, not a duplicate, with its payment documents.
    CloneSelected(false, true);
}

void TInvoicesListWnd::DeleteSelected()
{
    DeleteDocuments(false);
}

// Both delete commands end here, so the selection and the right to delete are checked in one
// place. The flag says whether the payment documents go too: false for the plain command, true for
// ADeleteWithSlips.
void TInvoicesListWnd::DeleteDocuments(bool withPaymentDocuments)
{
    if (Frame().GetSelectedCount() == 0 || !CanDelete()) {
        return;
    }
    DeleteListedDocuments(*this, ListedDocuments(Frame().SelectedRecords(), ObjectTypeId),
                          withPaymentDocuments);
}

void TInvoicesListWnd::MakeFullyPaid()
{
    Datacore::TRequest request;
    // The order of the tests matters: without a selection no question is asked, and the request is
    // filled only after a yes. If FullyPaidRequest returns false, nothing is sent.
    if (Frame().GetSelectedCount() == 0 || !Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(ListSection, "MakeFullyPaidPrompt")) ||
        !FullyPaidRequest(Frame().SelectedRecords(), ViewKind(), request)) {
        return;
    }
    Velmocommons::TWaitCursor wait;
    Connection().Execute(request);
    RefreshList();
}

// Reloads the list and then selects the new document. In a view of one kind the key is enough, and
// a document of another kind, such as a correcting invoice made from the VAT view, leaves the
// selection as the reload left it.
void TInvoicesListWnd::DocumentCreated(std::uint32_t kind, std::uint32_t id)
{
    RefreshList();
    const std::uint32_t view = ViewKind();
    if (view != 0) {
        if (kind == view) {
            Frame().SelectByKey(id);
        }
        return;
    }
    // In the view of all kinds an id alone does not identify a document, so a row must match in
    // both id and kind: id 15 of kind 1 is not id 15 of kind 5. If the filters hide the new row,
    // nothing is selected here.
    const Datacore::TSelectResult& result = Query.result;
    const int kindIndex = result.IndexOfColumn(DocumentKindColumn);
    for (int position = 0; position < Frame().GetRecordCount(); ++position) {
        const Datacore::TSelectRecord& record = *Frame().GetVisibleRecord(position);
        const Datacore::TSelectField* field = record.GetField(kindIndex);
        if (Frame().KeyOf(record) == id && field != nullptr && field->AsUnsigned() == kind) {
            Frame().SelectIndexOnly(position);
            return;
        }
    }
}


// The base goes first, because the captions set below must replace those it gives, the clone
// action's among them.
void TInvoicesListWnd::OnShellLoaded()
{
    TPeriodListWindow::OnShellLoaded();
    // The clone keeps its caption under a key of its own.
    Action("AClone")->setText(ListText("AOpenAsNew"));
    findChild<QLabel*>(QStringLiteral("LDocumentType"))->setText(ListText("LDocumentType"));
    FTypeFrame->ApplyTexts();
    FBatchActions->ApplyTexts();
    // The button follows NewDocument as it stands at this moment; setting the callback later does
    // not enable it until this runs again.
    Part("BNew")->setEnabled(static_cast<bool>(NewDocument));
    // The base showed the window's name; after a run the caption counts again.
    if (FTotal.has_value()) {
        ShowCountedCaption();
    }
}

} // namespace Clientinvoicelists
