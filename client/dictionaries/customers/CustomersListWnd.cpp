#include "client/dictionaries/customers/CustomersListWnd.h"

#include "client/dictionaries/parties/FormHelpers.h"

#include "client/dictionaries/customers/CustomerCells.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersQueryRules.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/rules/ListFilter.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/listcontrols/filters/windows/ListSearchFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace Clientdictionaries {

namespace {

constexpr const char* ListSection = "CUSTOMERSLISTWND";
constexpr std::uint32_t ListQuery = 16;
constexpr std::uint16_t ListedType = 16;

QString ListText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(ListSection, key));
}

} // namespace

TCustomersListWnd::TCustomersListWnd(Clientcommons::TServerConnection& connection,
                                     Velmocommons::TObjectEditor& editor, TCustomersListViewWnd& view,
                                     QWidget* parent)
    : TObjectListWindowEx("CustomersListWnd", connection, parent), FView(view),
      FFilters(std::make_unique<Listcontrols::TFrameFilters>(Frame()))
{
    setObjectName(QStringLiteral("CustomersListWnd"));
    EditWnd = &editor;
    ObjectTypeId = ListedType;
    Query.SetQueryId(ListQuery);
    Query.OnBeforeExecute = [this](Datacore::TSelectQuery&) { BeforeQueryExecute(); };

    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.KeyColumn = CustomerIdColumn;
    frame.ClientSort = true;
    frame.AlignByType = true;
    frame.SetOnDrawCell([](QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                           std::uint32_t column, const QString&) { return DrawCustomerCell(painter, cell, record, column); });
    QPalette palette = frame.List().palette();
    palette.setColor(QPalette::Text, Qt::darkBlue);
    frame.List().setPalette(palette);
    frame.OnResultChanged = [this](Velmocommons::TSelectResultFrame&) { UpdateCaption(); };

    auto* filtersPanel = new QWidget(this);
    filtersPanel->setObjectName(QStringLiteral("FiltersPanel"));
    auto* filtersRow = new QHBoxLayout(filtersPanel);
    filtersRow->setContentsMargins(0, 0, 0, 0);
    BView = new QPushButton(filtersPanel);
    BView->setObjectName(QStringLiteral("BView"));
    BView->setAutoDefault(false);
    filtersRow->addWidget(BView);
    const auto filter = [this, filtersPanel, filtersRow](const char* name, std::uint32_t column) {
        auto* filterFrame = new Listcontrols::TListAutoSearchFilterFrame(filtersPanel);
        filterFrame->setObjectName(QString::fromLatin1(name));
        filtersRow->addWidget(filterFrame, 1);
        Listcontrols::TListAutoSearchFilterWnd* window = filterFrame->GetFilterWnd();
        FFilters->Filters().AddColumnFilter(column, Listcontrols::fvtText, *window, 0);
        return window;
    };
    NameFilter = filter("NameFilter", CustomerNameColumn);
    AddressFilter = filter("AddressFilter", CustomerAddressColumn);
    VatNumberFilter = filter("VatNumberFilter", CustomerVatNumberColumn);
    PeselFilter = filter("PeselFilter", CustomerPeselColumn);
    PeselFilterPanel = PeselFilter->parentWidget();
    VatNumberFilter->OnAdjustValue = [](Listcontrols::TListFilterBase&, QString& value) {
        value = Velmocommons::ToQString(VatNumberFilterValue(Velmocommons::ToStdString(value)));
    };
    PeselFilter->OnAdjustValue = [](Listcontrols::TListFilterBase&, QString& value) {
        value = Velmocommons::ToQString(PeselFilterValue(Velmocommons::ToStdString(value)));
    };
    connect(BView, &QPushButton::clicked, this, &TCustomersListWnd::ChangeView);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    PopupMenu->addAction(ActionOpen);
    PopupMenu->addAction(ActionAdd);
    PopupMenu->addAction(ActionDelete);
    PopupMenu->addAction(ActionSelectAll);
    frame.SetListPopupMenu(PopupMenu);

    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("Panel2"));
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    BAdd = ActionButton(ActionAdd, buttons, "BAdd");
    BMenu = new QPushButton(buttons);
    BMenu->setObjectName(QStringLiteral("BMenu"));
    connect(BMenu, &QPushButton::clicked, this,
            [this] { Velmocommons::TBaseForm::ShowButtonMenu(BMenu, PopupMenu); });
    SearchPanel = new Listcontrols::TListSearchFrame(buttons);
    SearchPanel->setObjectName(QStringLiteral("SearchPanel"));
    SearchPanel->OnAdjustPhrase = [](Listcontrols::TListSearchFrame& sender, QString& phrase) {
        phrase = Velmocommons::ToQString(CustomerSearchPhrase(sender.GetColumn(), Velmocommons::ToStdString(phrase)));
    };
    FFilters->SetSearchPanel(SearchPanel, true);
    BRefresh = ActionButton(ActionRefresh, buttons, "BRefresh");
    buttonRow->addWidget(BAdd);
    buttonRow->addWidget(BMenu);
    buttonRow->addWidget(SearchPanel, 1);
    buttonRow->addWidget(BRefresh);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(filtersPanel);
    layout->addWidget(&frame, 1);
    layout->addWidget(buttons);
    setTabOrder(BView, NameFilter->ValueEdit());
    setTabOrder(NameFilter->ValueEdit(), AddressFilter->ValueEdit());
    setTabOrder(AddressFilter->ValueEdit(), VatNumberFilter->ValueEdit());
    setTabOrder(VatNumberFilter->ValueEdit(), PeselFilter->ValueEdit());
    setTabOrder(PeselFilter->ValueEdit(), &frame.List());
    setTabOrder(&frame.List(), BAdd);
    setTabOrder(BAdd, BMenu);
    OnShellLoaded();
}

TCustomersListWnd::~TCustomersListWnd() = default;

void TCustomersListWnd::OnShellLoaded()
{
    TObjectListWindowEx::OnShellLoaded();
    BView->setText(ListText("BView"));
    BMenu->setText(ListText("BMenu"));
    const std::pair<Listcontrols::TListAutoSearchFilterWnd*, const char*> filters[] = {
        {NameFilter, "NameFilter"}, {AddressFilter, "AddressFilter"}, {VatNumberFilter, "VatNumberFilter"},
        {PeselFilter, "PeselFilter"}};
    for (const auto& [window, key] : filters) {
        window->SetDescription(ListText(key));
    }
    UpdateCaption();
}

void TCustomersListWnd::BeforeQueryExecute()
{
    TCustomersQuery query = CustomersListQuery(Clientsettings::Settings().CustomersListView);
    FParameters = std::move(query.parameters);
    Query.SetParameters(&FParameters);
    Frame().ColumnLayout = std::move(query.widths);
}

void TCustomersListWnd::UpdateCaption()
{
    SetWindowCaption(Velmocommons::ToQString(Velmocommons::GTL_LngStr(
        ListSection, "Caption",
        Velmocommons::GTL_StrArgsA(std::to_string(Query.result.GetRecordCount()), std::to_string(Frame().GetRecordCount())),
        2)));
}

void TCustomersListWnd::UpdateActions()
{
    TObjectListWindowEx::UpdateActions();
    if (ActionOpen != nullptr) {
        ActionOpen->setEnabled(Frame().GetSelectedCount() == 1);
    }
    PeselFilterPanel->setVisible(Query.result.IndexOfColumn(CustomerPeselColumn) >= 0);
}

void TCustomersListWnd::ChangeView()
{
    const QPoint corner = BView->mapToGlobal(QPoint(BView->width(), 0));
    FView.adjustSize();
    FView.move(corner.x() - FView.width(), corner.y());
    if (FView.exec() == QDialog::Accepted) {
        const Velmocommons::TWaitCursor wait;
        RefreshList();
    }
}

} // namespace Clientdictionaries
