#include "client/invoicelists/windows/InvoicesListWnd.h"

#include "client/commons/numbering/ListBoundsRequests.h"
#include "client/commons/store/ObjectStore.h"
#include "client/dictionaries/products/ProductsFilterWnd.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/TabOrder.h"
#include "client/objectwindows/lists/ListReportCommands.h"
#include "client/objectwindows/lists/ListWindowKeys.h"
#include "client/objectwindows/lists/LoadingScope.h"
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
#include "client/listcontrols/filters/rules/ListFilter.h"
#include "client/sales/frames/documents/InvoiceTypeFrame.h"
#include "client/sales/groups/GroupedInvoices.h"
#include "client/sales/groups/InvoiceGroupWnd.h"
#include "client/sales/groups/NewGrouppedInvoiceWnd.h"
#include "client/sales/options/DocumentKindChoices.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Clientinvoicelists {

namespace {

constexpr const char* ListSection = "INVOICESLISTWND";
constexpr std::uint32_t IssueDateColumn =
    Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">();
constexpr std::uint32_t CustomerColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();
constexpr std::uint32_t VatNumberColumn = Fieldnames::ComputedFieldId<"customer_vat_number">();
constexpr std::uint32_t PeselColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "pesel">();
constexpr std::uint32_t ProductsColumn = Fieldnames::ListColumnId<"BASICINVOICE_PRODUCTS">();
// The numbering mode in which the server numbers new documents.
constexpr int AutomaticNumbering = 2;
constexpr std::uint32_t DocumentIdColumn = Fieldnames::ColumnId<Gxdataspace::TBasicInvoice, "id">();
constexpr std::uint32_t DocumentKindColumn =
    Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "document_type">();
// The period filter compares the stored values, not the shown texts.
constexpr std::int32_t RawValues = 23;

// A filter of the column that takes typed text, placed on the panel in a frame of the kind given.
template <class TFrame>
Listcontrols::TListFilterWnd* AddTypedFilter(Listcontrols::TFrameFilters& filters, QWidget& panel,
                                             const char* name, std::uint32_t column)
{
    auto* filterFrame = new TFrame(&panel);
    filterFrame->setObjectName(QString::fromLatin1(name));
    Listcontrols::TListFilterWnd* filter = filterFrame->GetFilterWnd();
    filter->SetTextEntry(true);
    filters.Filters().AddColumnFilter(column, Listcontrols::fvtText, *filter, 0);
    return filter;
}

QString ListText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(ListSection, key));
}

// Caption keys by view kind.
const char* CaptionKey(std::uint32_t kind)
{
    static constexpr const char* Keys[] = {"Caption",     "CaptionVAT",      "CaptionVATMP",    "CaptionVATRR",
                                           "CaptionNote", "CaptionCrt",      "CaptionProforma", "CaptionReceipt",
                                           "CaptionInternal", "CaptionMargin", "CaptionDaily"};
    return kind < std::size(Keys) ? Keys[kind] : Keys[0];
}

struct TNewAction
{
    const char* name;
    std::uint32_t kind;
    bool separatorAfter = false;
};
// The new-document menu in its order.
constexpr TNewAction NewActions[] = {
    {"ANewVAT", 1}, {"ANewVATMP", 2},  {"ANewVATRR", 3},       {"ANewMargin", 9},   {"ANewReceipt", 7, true},
    {"ANewCrt", 5}, {"ANewNote", 4, true}, {"ANewDaily", 10}, {"ANewInternal", 8, true}, {"ANewProForma", 6},
};

constexpr std::uint32_t OrderIdColumn = InvoiceListColumn::OrderId;
constexpr std::uint32_t OrderNumberColumn = InvoiceListColumn::OrderNumber;

QAction* NamedAction(const char* name, QObject* parent)
{
    auto* action = new QAction(parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QPushButton* Button(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QColor ColourOf(const TInvoiceCellLook& look, const QStyleOptionViewItem& cell)
{
    switch (look.colour) {
    case TCellColour::Overdue:
        return QColor(255, 0, 0);
    case TCellColour::Kind: {
        const Clientsales::TKindColour colour = Clientsales::DocumentKindColor(look.colourKind);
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
    if (look.checkBox) {
        DrawCheckImage(painter, cell.rect, look.checked);
        return true;
    }
    const QString text = look.text ? Velmocommons::ToQString(*look.text) : value;
    const QRect area = cell.rect.adjusted(3, 0, -3, 0);
    Qt::Alignment alignment = cell.displayAlignment;
    if (look.centred) {
        alignment = Qt::AlignCenter;
    }
    painter.save();
    painter.setFont(cell.font);
    painter.setPen(ColourOf(look, cell));
    painter.drawText(area, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                     cell.fontMetrics.elidedText(text, Qt::ElideRight, area.width()));
    painter.restore();
    return true;
}

} // namespace

TInvoicesListWnd::TInvoicesListWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                                   QWidget* parent)
    : TObjectListWindow("InvoicesListWnd", connection, parent), FSettings(settings)
{
    setObjectName(QStringLiteral("InvoicesListWnd"));
    setWindowTitle(ListText("InvoicesListWnd"));

    AMakeFullyPaid = NamedAction("AMakeFullyPaid", this);
    connect(AMakeFullyPaid, &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { MakeFullyPaid(); }); });
    AClone = NamedAction("AClone", this);
    connect(AClone, &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { CloneSelected(false, false); }); });
    ACloneWithSlips = NamedAction("ACloneWithSlips", this);
    connect(ACloneWithSlips, &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { CloneWithSlips(); }); });
    ADuplicate = NamedAction("ADuplicate", this);
    connect(ADuplicate, &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { CloneSelected(true, false); }); });
    // Corrections open the correction window, which comes later.
    ACorrect = NamedAction("ACorrect", this);
    ANullify = NamedAction("ANullify", this);
    connect(ACorrect, &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { CorrectSelected(false); }); });
    connect(ANullify, &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { CorrectSelected(true); }); });
    ADrawGDN = NamedAction("ADrawGDN", this);
    connect(ADrawGDN, &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { DrawGdnFromSelected(); }); });
    AFilterGroup = NamedAction("AFilterGroup", this);
    connect(AFilterGroup, &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { FilterGroup(); }); });
    AOpenGroup = NamedAction("AOpenGroup", this);
    connect(AOpenGroup, &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { OpenOrderGroup(false); }); });
    ANewInGroup = NamedAction("ANewInGroup", this);
    connect(ANewInGroup, &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { OpenOrderGroup(true); }); });
    AShowOrder = NamedAction("AShowOrder", this);
    connect(AShowOrder, &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { ShowOrder(); }); });
    ActionDelete = NamedAction("ADelete", this);
    ADeleteWithSlips = NamedAction("ADeleteWithSlips", this);
    connect(ADeleteWithSlips, &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { DeleteDocuments(true); }); });
    ActionSelectAll = NamedAction("ASelectAll", this);
    auto* refresh = NamedAction("ARefresh", this);
    ActionRefresh = refresh;
    ActionOpen = NamedAction("AOpen", this);
    Query.OnBeforeExecute = [this](Datacore::TSelectQuery&) { ApplyViewKind(); };

    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.KeyColumn = DocumentIdColumn;
    frame.ClientSort = true;
    frame.AlignByType = true;
    frame.OnResultChanged = [this](Velmocommons::TSelectResultFrame&) { UpdateCaption(); };
    frame.SetOnDrawCell([this](QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                               std::uint32_t columnId, const QString& text) {
        const bool selected = (cell.state & QStyle::State_Selected) != 0;
        return DrawInvoiceCell(painter, cell,
                               InvoiceCellLook(record, columnId, LookSettings(), selected, Frame().List().hasFocus()),
                               text);
    });
    // A duplicate's number is measured with its mark.
    frame.SetOnCellText([this](const Datacore::TSelectRecord& record, std::uint32_t columnId, const QString& text) {
        const std::optional<std::string> shown = InvoiceCellLook(record, columnId, LookSettings(), false, true).text;
        return shown ? QString::fromStdString(*shown) : text;
    });
    Velmocommons::TSumsStrip& sums = frame.Sums();
    sums.ShowSums = true;
    sums.OnCanSum = [this] { return CanSumSelection(); };
    sums.OnCanSumColumn = [this](std::uint32_t) {
        FSumBans.StartColumn();
        return true;
    };
    sums.OnCanSumValue = [this](const Datacore::TSelectField& field) { return FSumBans.Counts(*field.GetOwner()); };

    auto* filters = new QWidget(this);
    filters->setObjectName(QStringLiteral("FiltersPanel"));
    auto* filterRow = new QHBoxLayout(filters);
    filterRow->setContentsMargins(0, 0, 0, 0);
    auto* typeLabel = new QLabel(ListText("LDocumentType"), filters);
    typeLabel->setObjectName(QStringLiteral("LDocumentType"));
    FTypeFrame = new Clientsales::TInvoiceTypeFrame(filters);
    FTypeFrame->setObjectName(QStringLiteral("InvoiceTypeFrame"));
    typeLabel->setBuddy(FTypeFrame->CBInvoiceType);
    FTypeFrame->SelectDocumentKind(static_cast<std::uint32_t>(std::max(settings.InvoiceType, 0)));
    FTypeFrame->OnChange = [this](Clientsales::TInvoiceTypeFrame&) { ViewKindChanged(); };
    FPeriodFrame = new Listcontrols::TListPeriodFilterExFrame(filters);
    FPeriodFrame->setObjectName(QStringLiteral("PeriodFilter"));
    FViewButton = Button("BView", filters);
    connect(FViewButton, &QPushButton::clicked, this, [this] { ShowViewOptions(); });
    filterRow->addWidget(typeLabel);
    filterRow->addWidget(FTypeFrame);
    // The typed filters share what room is left; the period keeps its own.
    FPeriodFrame->setMinimumWidth(FPeriodFrame->sizeHint().width());
    filterRow->addWidget(FPeriodFrame);
    // The customer and the products take twice the room of the VAT ID and the PESEL.
    using Listcontrols::TListFilterFrame;
    CustomerFilter = AddTypedFilter<TListFilterFrame>(FFilters, *filters, "CustomerFilter", CustomerColumn);
    VatNumberFilter =
        AddTypedFilter<TListFilterFrame>(FFilters, *filters, "VatNumberFilter", VatNumberColumn);
    PeselFilter = AddTypedFilter<TListFilterFrame>(FFilters, *filters, "PeselFilter", PeselColumn);
    // Its values are the single products of the documents.
    ProductsFilter = AddTypedFilter<Clientdictionaries::TProductsFilterFrame>(
        FFilters, *filters, "ProductsFilter", ProductsColumn);
    const std::pair<Listcontrols::TListFilterWnd*, int> typed[] = {
        {CustomerFilter, 2}, {VatNumberFilter, 1}, {PeselFilter, 1}, {ProductsFilter, 2}};
    for (const auto& [filter, stretch] : typed) {
        filterRow->addWidget(filter->parentWidget(), stretch);
    }
    VatNumberFilter->OnAdjustValue = [](Listcontrols::TListFilterBase&, QString& value) {
        value = Velmocommons::ToQString(Velmocommons::StripNonAlphanumericCopy(Velmocommons::ToStdString(value)));
    };
    PeselFilter->OnAdjustValue = [](Listcontrols::TListFilterBase&, QString& value) {
        value = Velmocommons::ToQString(Velmocommons::DigitsOf(Velmocommons::ToStdString(value)));
    };
    filterRow->addWidget(FViewButton);

    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("Panel2"));
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    auto* menuButton = Button("BMenu", buttons);
    BuildPopupMenu();
    FBatch = std::make_unique<TInvoicesBatchOutput>(settings, frame, *this, [this] { return ViewKind(); });
    FBatchActions = std::make_unique<TBatchActions>(*FBatch, *this);
    FBatchActions->AddMenusTo(*FPopupMenu);
    FReportCommands = new Velmocommons::TListReportCommands(*this, Velmocommons::TReportWindowSet::Documents);
    FReportCommands->SetReport(std::make_unique<TInvoicesListReport>(frame, [this] { return ViewKind(); }));
    FReportCommands->AddMenuTo(*FPopupMenu);
    menuButton->setMenu(FPopupMenu);
    Velmocommons::TBaseForm::OpenAtFirstItem(*FPopupMenu);
    frame.SetListPopupMenu(FPopupMenu);
    buttonRow->addWidget(menuButton);
    FNewButton = Button("BNew", buttons);
    auto* refreshButton = Button("Button1", buttons);
    connect(refreshButton, &QPushButton::clicked, refresh, &QAction::trigger);
    connect(refresh, &QAction::changed, refreshButton, [refreshButton, refresh] { refreshButton->setText(refresh->text()); });
    buttonRow->addWidget(FNewButton);
    buttonRow->addWidget(refreshButton);
    buttonRow->addStretch(1);
    BuildNewMenu();

    // The period is the query's: the filter on the issue date only mirrors it for the header view.
    FFilters.NoFilterColumns = {IssueDateColumn};
    Listcontrols::TListPeriodFilterExWnd& period = PeriodFilter();
    FFilters.Filters().AddColumnFilter(IssueDateColumn, RawValues, period, 0);
    period.Periods().FromColumn = false;
    period.SetPeriodType(settings.TaxationPeriod == 2 ? Listcontrols::ptQuarters : Listcontrols::ptMonths);
    period.ReloadValues(Query.result, IssueDateColumn);
    period.SelectCurrent();
    period.OnChange = [this](Listcontrols::TListFilterBase&) { PeriodChanged(); };
    period.OnPeriodTypeChange = [this](Listcontrols::TListFilterBase&) { PeriodChanged(); };

    FPaymentsWnd = new TInvoicesListPaymentsWnd(settings, this);
    FGroupWnd = new Clientsales::TInvoiceGroupWnd(connection, this);
    FGroupedInvoiceWnd = new Clientsales::TNewGrouppedInvoiceWnd(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(filters);
    layout->addWidget(&frame, 1);
    layout->addWidget(buttons);
    // The View button, then the list and the buttons under it: left out, Tab went round the filters
    // and the View button for good and never reached New.
    Velmocommons::ChainTabOrder({FTypeFrame->CBInvoiceType, FPeriodFrame, CustomerFilter->Combo(),
                                 VatNumberFilter->Combo(), PeselFilter->Combo(), ProductsFilter->Combo(),
                                 FViewButton, &frame.List(), menuButton, FNewButton, refreshButton});

    AssignActionHandlers();
    BindKeys();
}

void TInvoicesListWnd::BindKeys()
{
    // Insert and Ctrl+N open the New menu, as its button does.
    auto* newDocument = NamedAction("ANewDocumentKey", this);
    connect(newDocument, &QAction::triggered, FNewButton, &QPushButton::showMenu);
    auto* keys = new Velmocommons::TListWindowKeys(Frame(), newDocument, ActionDelete, nullptr, this);
    // In the simple view's dialog a button left auto-default would take Enter from the filters.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        keys->WatchButton(*button);
    }
}

void TInvoicesListWnd::BuildPopupMenu()
{
    FPopupMenu = new QMenu(this);
    FPopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    for (QAction* action : {ActionOpen, AClone, ACloneWithSlips, ACorrect, ANullify, ADuplicate}) {
        FPopupMenu->addAction(action);
    }
    FPopupMenu->addSeparator();
    for (QAction* action : {AFilterGroup, AOpenGroup, ANewInGroup, AShowOrder}) {
        FPopupMenu->addAction(action);
    }
    FPopupMenu->addSeparator();
    FPopupMenu->addAction(AMakeFullyPaid);
    FPopupMenu->addAction(ADrawGDN);
    FPopupMenu->addSeparator();
    for (QAction* action : {ActionSelectAll, ActionDelete, ADeleteWithSlips}) {
        FPopupMenu->addAction(action);
    }
}

TInvoicesListWnd::~TInvoicesListWnd() = default;

bool TInvoicesListWnd::Busy() const
{
    return FBatch->Busy();
}

void TInvoicesListWnd::BuildNewMenu()
{
    FNewMenu = new QMenu(this);
    FNewMenu->setObjectName(QStringLiteral("PopupNew"));
    for (const TNewAction& entry : NewActions) {
        QAction* action = FNewMenu->addAction(ListText(entry.name));
        action->setObjectName(QString::fromLatin1(entry.name));
        connect(action, &QAction::triggered, this, [this, kind = entry.kind] { NewDocumentOfKind(kind); });
        if (entry.separatorAfter) {
            FNewMenu->addSeparator();
        }
    }
    FNewButton->setMenu(FNewMenu);
    Velmocommons::TBaseForm::OpenAtFirstItem(*FNewMenu);
}

std::uint32_t TInvoicesListWnd::ViewKind() const
{
    return FTypeFrame->GetDocumentKind();
}

void TInvoicesListWnd::SetViewKind(std::uint32_t kind)
{
    FTypeFrame->SelectDocumentKind(kind);
    ViewKindChanged();
}

void TInvoicesListWnd::ApplyXDIMode(int mode)
{
    TObjectListWindow::ApplyXDIMode(mode);
    FFilters.SetHeaderFiltersEnabled(HeaderFiltersEnabled());
}

void TInvoicesListWnd::PrepareQuery()
{
    // Loading a result gives the period filter its periods, which may move its choice: that is no
    // change of the user's and asks nothing more.
    const Velmocommons::TLoadingScope loading(FLoading);
    TObjectListWindow::PrepareQuery();
}

void TInvoicesListWnd::RunQuery()
{
    const Velmocommons::TLoadingScope loading(FLoading);
    TObjectListWindow::RunQuery();
    SyncFiltersWithColumns();
}

void TInvoicesListWnd::RefreshList()
{
    const Velmocommons::TLoadingScope loading(FLoading);
    TObjectListWindow::RefreshList();
    SyncFiltersWithColumns();
}

void TInvoicesListWnd::SyncFiltersWithColumns()
{
    const Datacore::TSelectResult& result = Query.result;
    const TInvoiceListFilterStates states =
        result.GetColumnCount() == 0
            ? InvoiceListFilterStates({})
            : InvoiceListFilterStates([&result](std::uint32_t column) { return result.IndexOfColumn(column) >= 0; });
    const std::pair<QWidget*, TFilterState> filters[] = {{FPeriodFrame, states.period},
                                                         {CustomerFilter->parentWidget(), states.customer},
                                                         {VatNumberFilter->parentWidget(), states.vatNumber},
                                                         {PeselFilter->parentWidget(), states.pesel},
                                                         {ProductsFilter->parentWidget(), states.products}};
    for (const auto& [widget, state] : filters) {
        widget->setVisible(state.visible);
        widget->setEnabled(state.enabled);
    }
}

void TInvoicesListWnd::ApplyViewKind()
{
    const bool history = Connection().User().has_value() && Connection().User()->ProvideObjectsHistory;
    Listcontrols::TListPeriodFilterExWnd& period = PeriodFilter();
    // The periods offered follow the documents' dates, which a new document may widen (the first
    // one gives the list its first period); the query asks for the period chosen from them.
    const Clientcommons::TDateRange range =
        Clientcommons::RequestDocumentsDateRange(Connection(), Clientcommons::TDocumentsList::Invoices);
    if (range != Clientcommons::TDateRange{period.Periods().RangeFrom, period.Periods().RangeTo}) {
        period.Periods().RangeFrom = range.first;
        period.Periods().RangeTo = range.last;
        const bool chosen = !period.GetValue(0).isEmpty();
        period.ReloadValues(Query.result, IssueDateColumn);
        if (!chosen) {
            period.SelectCurrent();
        }
    }
    FPlan = PlanInvoiceListView(ViewKind(), InvoiceListSwitchesOf(FSettings, history), period.GetValue(0).toStdString(),
                                period.GetValue(1).toStdString());
    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.HiddenColumns = FPlan.hiddenColumns;
    frame.ColumnLayout = FPlan.widths;
    frame.ColumnDecimals.assign(FPlan.widths.size(), 2);
    Query.SetQueryId(static_cast<std::uint32_t>(FPlan.queryId));
    Query.SetParameters(&FPlan.parameters);
    ObjectTypeId = FPlan.objectType;
    FTotal.reset();
}

void TInvoicesListWnd::ViewKindChanged()
{
    Velmocommons::TWaitCursor wait;
    RefreshList();
    Frame().RestoreColumnWidths();
}

void TInvoicesListWnd::PeriodChanged()
{
    if (!FLoading) {
        Velmocommons::TWaitCursor wait;
        RefreshList();
    }
}

void TInvoicesListWnd::UpdateCaption()
{
    // Once per query: a re-filter changes only the shown count.
    if (!FTotal.has_value()) {
        FTotal = Clientcommons::RequestDocumentsCount(Connection(), Clientcommons::TDocumentsList::Invoices);
    }
    SetCaptionNamingFilters(
        Velmocommons::ToQString(Velmocommons::GTL_LngStr(
            ListSection, CaptionKey(ViewKind()),
            Velmocommons::GTL_StrArgsA(std::to_string(*FTotal), std::to_string(Frame().GetRecordCount())), 2)),
        FFilters.Filters().NarrowingDescriptions());
}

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
    FPaymentsWnd->Allowed = {true, true};
    FPaymentsWnd->PlaceAt(*FViewButton);
    if (FPaymentsWnd->exec() != QDialog::Accepted) {
        return;
    }
    {
        Velmocommons::TWaitCursor wait;
        RefreshList();
        Frame().RestoreColumnWidths();
    }
    std::string error;
    if (SaveCustomSettings && !SaveCustomSettings(error)) {
        Velmocommons::ErrorMsg(error);
    }
}

void TInvoicesListWnd::NewDocumentOfKind(std::uint32_t kind)
{
    if (!NewDocument) {
        return;
    }
    Gxdataspace::TDocumentType made = kind;
    if (const std::uint32_t id = NewDocument(made); id != 0) {
        DocumentCreated(made, id);
    }
}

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

void TInvoicesListWnd::DefaultAction()
{
    // The window is the kind's, chosen when opening: the base's edit window stays unset.
    if (!PickMode && ActionOpen->isEnabled()) {
        OpenSelected();
        return;
    }
    TObjectListWindow::DefaultAction();
}

void TInvoicesListWnd::UpdateActions()
{
    TObjectListWindow::UpdateActions();
    const int selected = Frame().GetSelectedCount();
    const std::optional<Clientcommons::TSessionUser> user = Connection().User();
    const TSelectedOrder order = SelectedOrder();
    const TInvoiceListActionStates states = InvoiceListActionStates(
        {selected, ViewKind(), SelectedKind(),
         user.has_value() && user->HasDepartmentAccess(Clientcommons::TDepartment::Inventory, true),
         HeaderFiltersEnabled(),
         user.has_value() && user->HasDepartmentAccess(Clientcommons::TDepartment::Orders, false), order.id,
         order.number});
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

TInvoiceListLookSettings TInvoicesListWnd::LookSettings() const
{
    TInvoiceListLookSettings look{ViewKind(), FSettings.HilightOverduePayments, FSettings.PaymentOverdue,
                                  std::floor(Velmocommons::Now())};
    look.texts.notApplicable = Velmocommons::GTL_LngStr(ListSection, "NotApplicable");
    look.texts.paymentNotApplicable = look.texts.notApplicable;
    look.texts.orderDeleted = Velmocommons::GTL_LngStr(ListSection, "OrderDeleted");
    look.texts.duplicate = Velmocommons::GTL_LngStr(ListSection, "Duplicate");
    return look;
}

void TInvoicesListWnd::CloneSelected(bool duplicate, bool withPaymentDocuments)
{
    if (!CloneDocument || Frame().GetSelectedCount() != 1) {
        return;
    }
    const std::vector<TListedDocument> documents = ListedDocuments(Frame().SelectedRecords(), ObjectTypeId);
    if (documents.empty()) {
        return;
    }
    const Clientcommons::TCloneChoice choice{duplicate, withPaymentDocuments, [] {
                                                 return Velmocommons::ConfirmMsg(
                                                     Velmocommons::GTL_LngStr(ListSection, "CloningWithSlipsWarn"));
                                             }};
    Gxdataspace::TDocumentType kind = 0;
    if (const std::uint32_t id = CloneDocument(documents.front(), kind, choice); id != 0) {
        DocumentCreated(kind, id);
    }
}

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

void TInvoicesListWnd::DrawGdnFromSelected()
{
    if (!DrawDispatchedNote || Frame().GetSelectedCount() != 1)
        return;
    const std::vector<TListedDocument> documents = ListedDocuments(Frame().SelectedRecords(), ObjectTypeId);
    if (documents.empty())
        return;
    std::unique_ptr<Datacore::TBasicDataObject> object = Datacore::CreateDataObject(documents.front().typeId, false);
    auto* sale = dynamic_cast<Gxdataspace::TSaleDocument*>(object.get());
    if (sale == nullptr)
        return;
    sale->SetId(documents.front().id);
    Clientcommons::TObjectStore store(Connection());
    {
        Velmocommons::TWaitCursor wait;
        store.Load(*sale, Clientcommons::TLoadMode::Edit);
    }
    // The document's edit lock goes on every way out.
    struct TUnlock
    {
        Clientcommons::TObjectStore& store;
        const Datacore::TBasicDataObject& document;
        ~TUnlock() { Velmocommons::RunGuarded([this] { store.Unlock(document); }); }
    } unlock{store, *sale};
    auto* rows = dynamic_cast<Gxdataspace::TStockManagingRecordsListBase*>(sale->GetRecords());
    if (rows != nullptr)
        rows->RefreshStockInfo(store.Sender(), true);
    const std::uint32_t orderId = sale->InvoiceData<"order_id">().GetValue();
    const TDrawGdnFacts facts{orderId != 0 && store.Exists(Gxdataspace::TOrder::TypeId, orderId),
                              sale->InvoiceData<"inventory_parent_id">().GetValue() != 0 &&
                                  sale->InvoiceData<"inventory_parent_type">().GetValue() != 0,
                              sale->InvoiceData<"stocks_updated">().GetValue(),
                              rows != nullptr ? rows->CountStockRecords() : 0};
    if (const std::optional<TDrawGdnRefusal> refusal = DrawGdnRefusalOf(facts)) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(refusal->section, refusal->key));
        return;
    }
    const std::uint32_t noteId = DrawDispatchedNote(*sale, *this);
    if (noteId == 0)
        return;
    sale->InvoiceData<"inventory_parent_type">().SetValue(Gxdataspace::TGoodsDispatchedNote::Kind);
    sale->InvoiceData<"inventory_parent_id">().SetValue(noteId);
    store.Update(*sale);
    RefreshList();
}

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

void TInvoicesListWnd::FilterGroup()
{
    const TSelectedOrder order = SelectedOrder();
    if (!HeaderFiltersEnabled() || Frame().GetSelectedCount() != 1 || order.number.empty()) {
        return;
    }
    const Listcontrols::TListFilter* filter = FFilters.Filters().FindColumnFilter(OrderNumberColumn);
    if (filter == nullptr || filter->Window == nullptr) {
        return;
    }
    filter->Window->SetActive(true);
    filter->Window->ClearValue();
    filter->Window->SelectValue(Velmocommons::ToQString(order.number));
}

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
    if (Clientsales::NewInvoiceInGroup(run, Connection(), *order.id, newDocument ? nullptr : FGroupWnd) != 0) {
        RefreshList();
        Q_EMIT ObjectsChanged();
    }
}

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
    CloneSelected(false, true);
}

void TInvoicesListWnd::DeleteSelected()
{
    DeleteDocuments(false);
}

void TInvoicesListWnd::DeleteDocuments(bool withPaymentDocuments)
{
    if (Frame().GetSelectedCount() == 0 || !CanDelete()) {
        return;
    }
    DeleteListedDocuments(*this, Connection(), ListedDocuments(Frame().SelectedRecords(), ObjectTypeId),
                          withPaymentDocuments);
}

void TInvoicesListWnd::MakeFullyPaid()
{
    Datacore::TRequest request;
    if (Frame().GetSelectedCount() == 0 || !Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(ListSection, "MakeFullyPaidPrompt")) ||
        !FullyPaidRequest(Frame().SelectedRecords(), ViewKind(), request)) {
        return;
    }
    Velmocommons::TWaitCursor wait;
    Connection().Execute(request);
    RefreshList();
}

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

void TInvoicesListWnd::OnShellLoaded()
{
    TObjectListWindow::OnShellLoaded();
    if (FReportCommands != nullptr) {
        FReportCommands->OnShellLoaded();
    }
    FTypeFrame->ApplyTexts();
    FViewButton->setText(ListText("BView"));
    FNewButton->setText(ListText("BNew"));
    findChild<QPushButton*>(QStringLiteral("BMenu"))->setText(ListText("BMenu"));
    const std::pair<QAction*, const char*> actions[] = {
        {AMakeFullyPaid, "AMakeFullyPaid"},     {AClone, "AOpenAsNew"},   {ACloneWithSlips, "ACloneWithSlips"},
        {ADuplicate, "ADuplicate"},             {ACorrect, "ACorrect"},   {ANullify, "ANullify"},
        {ADeleteWithSlips, "ADeleteWithSlips"}};
    for (const auto& [action, key] : actions) {
        action->setText(ListText(key));
    }
    for (const auto& [action, key] :
         {std::pair{AFilterGroup, "AFilterGroup"}, std::pair{AOpenGroup, "AOpenGroup"},
          std::pair{ANewInGroup, "ANewInGroup"}, std::pair{AShowOrder, "AShowOrder"}}) {
        action->setText(ListText(key));
    }
    ADrawGDN->setText(ListText("ADrawGDN"));
    const std::pair<Listcontrols::TListFilterWnd*, const char*> filters[] = {{CustomerFilter, "CustomerFilter"},
                                                                             {VatNumberFilter, "VatNumberFilter"},
                                                                             {PeselFilter, "PeselFilter"},
                                                                             {ProductsFilter, "ProductsFilter"}};
    for (const auto& [filter, key] : filters) {
        filter->SetDescription(ListText(key));
    }
    FBatchActions->ApplyTexts();
    for (const TNewAction& entry : NewActions) {
        if (QAction* action = FNewMenu->findChild<QAction*>(QString::fromLatin1(entry.name))) {
            action->setText(ListText(entry.name));
        }
    }
    FNewButton->setEnabled(static_cast<bool>(NewDocument));
}

} // namespace Clientinvoicelists
