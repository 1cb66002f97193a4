#include "client/invoicelists/windows/InvoicesListWnd.h"

#include "client/commons/numbering/ListBoundsRequests.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/lists/LoadingScope.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/results/SumsStrip.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/invoicelists/batchwindows/BatchActions.h"
#include "client/invoicelists/batchwindows/InvoicesBatchOutput.h"
#include "client/invoicelists/display/InvoiceCellLook.h"
#include "client/invoicelists/list/FullyPaidRequest.h"
#include "client/invoicelists/list/PaymentViewOptions.h"
#include "client/invoicelists/windows/InvoicesListPaymentsWnd.h"
#include "client/sales/frames/documents/InvoiceTypeFrame.h"
#include "client/sales/options/DocumentKindChoices.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QAction>
#include <QCloseEvent>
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
constexpr std::uint32_t IssueDateColumn = 1795;
constexpr std::uint32_t DocumentIdColumn = 2701;
constexpr std::uint32_t DocumentKindColumn = 1792;
// The period filter compares the stored values, not the shown texts.
constexpr std::int32_t RawValues = 23;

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
        static const QPixmap on(QStringLiteral(":/invoicelists/check_on.png"));
        static const QPixmap off(QStringLiteral(":/invoicelists/check_off.png"));
        const QPixmap& image = look.checked ? on : off;
        const QSize size = image.deviceIndependentSize().toSize();
        painter.drawPixmap(QRect(cell.rect.center() - QPoint(size.width() / 2, size.height() / 2), size), image);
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

TInvoicesListWnd::TInvoicesListWnd(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
                                   QWidget* parent)
    : TObjectListWindow("InvoicesListWnd", connection, parent), FSettings(settings)
{
    setObjectName(QStringLiteral("InvoicesListWnd"));
    setWindowTitle(ListText("InvoicesListWnd"));

    AMakeFullyPaid = new QAction(this);
    AMakeFullyPaid->setObjectName(QStringLiteral("AMakeFullyPaid"));
    connect(AMakeFullyPaid, &QAction::triggered, this, [this] { MakeFullyPaid(); });
    auto* refresh = new QAction(this);
    refresh->setObjectName(QStringLiteral("ARefresh"));
    ActionRefresh = refresh;
    ActionOpen = new QAction(this);
    ActionOpen->setObjectName(QStringLiteral("AOpen"));
    Query.OnBeforeExecute = [this](Datacore::TSelectQuery&) { ApplyViewKind(); };

    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.KeyColumn = DocumentIdColumn;
    frame.ClientSort = true;
    frame.AlignByType = true;
    // A view has up to twenty columns: they stay readable and the list scrolls sideways.
    frame.ColumnsReadable = true;
    frame.OnResultChanged = [this](Velmocommons::TSelectResultFrame&) { UpdateCaption(); };
    frame.SetOnDrawCell([this](QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                               std::uint32_t columnId, const QString& text) {
        TInvoiceListLookSettings look{ViewKind(), FSettings.HilightOverduePayments, FSettings.PaymentOverdue,
                                      std::floor(Velmocommons::Now())};
        look.texts.notApplicable = Velmocommons::GTL_LngStr(ListSection, "NotApplicable");
        look.texts.paymentNotApplicable = look.texts.notApplicable;
        look.texts.orderDeleted = Velmocommons::GTL_LngStr(ListSection, "OrderDeleted");
        look.texts.duplicate = Velmocommons::GTL_LngStr(ListSection, "Duplicate");
        const bool selected = (cell.state & QStyle::State_Selected) != 0;
        return DrawInvoiceCell(painter, cell,
                               InvoiceCellLook(record, columnId, look, selected, Frame().List().hasFocus()), text);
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
    filterRow->addWidget(FPeriodFrame);
    filterRow->addStretch(1);
    filterRow->addWidget(FViewButton);

    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("Panel2"));
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    auto* menuButton = Button("BMenu", buttons);
    FPopupMenu = new QMenu(this);
    FPopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    FPopupMenu->addAction(ActionOpen);
    FPopupMenu->addSeparator();
    FPopupMenu->addAction(AMakeFullyPaid);
    FBatch = std::make_unique<TInvoicesBatchOutput>(settings, frame, *this, [this] { return ViewKind(); });
    FBatchActions = std::make_unique<TBatchActions>(*FBatch, *this);
    FBatchActions->AddMenusTo(*FPopupMenu);
    menuButton->setMenu(FPopupMenu);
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

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(filters);
    layout->addWidget(&frame, 1);
    layout->addWidget(buttons);
    setTabOrder(FTypeFrame->CBInvoiceType, &frame.List());

    AssignActionHandlers();
}

TInvoicesListWnd::~TInvoicesListWnd() = default;

bool TInvoicesListWnd::Busy() const
{
    return FBatch->Busy();
}

void TInvoicesListWnd::closeEvent(QCloseEvent* event)
{
    if (Busy()) {
        event->ignore();
        return;
    }
    TObjectListWindow::closeEvent(event);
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
}

void TInvoicesListWnd::RefreshList()
{
    const Velmocommons::TLoadingScope loading(FLoading);
    TObjectListWindow::RefreshList();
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
    SetWindowCaption(Velmocommons::ToQString(
        Velmocommons::GTL_LngStr(ListSection, CaptionKey(ViewKind()),
                   Velmocommons::GTL_StrArgsA(std::to_string(*FTotal), std::to_string(Frame().GetRecordCount())), 2)));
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
    const std::uint32_t kind = ViewKind();
    AMakeFullyPaid->setEnabled(selected >= 1 && FSettings.ShowPaymentTerms &&
                               (kind == 0 || Gxdataspace::DocumentTypeStoresPaymentInformation(kind)));
    FBatchActions->UpdateActions(selected);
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
    FTypeFrame->ApplyTexts();
    FViewButton->setText(ListText("BView"));
    FNewButton->setText(ListText("BNew"));
    findChild<QPushButton*>(QStringLiteral("BMenu"))->setText(ListText("BMenu"));
    AMakeFullyPaid->setText(ListText("AMakeFullyPaid"));
    FBatchActions->ApplyTexts();
    for (const TNewAction& entry : NewActions) {
        if (QAction* action = FNewMenu->findChild<QAction*>(QString::fromLatin1(entry.name))) {
            action->setText(ListText(entry.name));
        }
    }
    FNewButton->setEnabled(static_cast<bool>(NewDocument));
}

} // namespace Clientinvoicelists
