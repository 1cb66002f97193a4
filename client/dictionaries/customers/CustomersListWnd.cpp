#include "client/dictionaries/customers/CustomersListWnd.h"

#include "client/dictionaries/customers/CustomersListParts.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersQueryRules.h"
#include "client/dictionaries/parties/FormHelpers.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/listcontrols/filters/windows/ListSearchFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace Clientdictionaries {

namespace {

constexpr const char* ListSection = "CUSTOMERSLISTWND";
constexpr std::uint32_t ListQuery = Protocol::Code(Protocol::TPredefinedQuery::CustomerDirectory);
constexpr std::uint16_t ListedType = Gxdataspace::TCustomer::TypeId;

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
    ShowCustomerRows(frame);
    frame.OnResultChanged = [this](Velmocommons::TSelectResultFrame&) { UpdateCaption(); };

    auto* filtersPanel = new QWidget(this);
    filtersPanel->setObjectName(QStringLiteral("FiltersPanel"));
    auto* filtersRow = new QHBoxLayout(filtersPanel);
    filtersRow->setContentsMargins(0, 0, 0, 0);
    BView = new QPushButton(filtersPanel);
    BView->setObjectName(QStringLiteral("BView"));
    BView->setAutoDefault(false);
    filtersRow->addWidget(BView);
    NameFilter = AddCustomerFilter(*FFilters, *filtersPanel, *filtersRow, "NameFilter", CustomerNameColumn);
    AddressFilter =
        AddCustomerFilter(*FFilters, *filtersPanel, *filtersRow, "AddressFilter", CustomerAddressColumn);
    VatNumberFilter =
        AddCustomerFilter(*FFilters, *filtersPanel, *filtersRow, "VatNumberFilter", CustomerVatNumberColumn);
    PeselFilter =
        AddCustomerFilter(*FFilters, *filtersPanel, *filtersRow, "PeselFilter", CustomerPeselColumn);
    PeselFilterPanel = PeselFilter->parentWidget();
    connect(BView, &QPushButton::clicked, this, &TCustomersListWnd::ChangeView);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    PopupMenu->addAction(ActionOpen);
    PopupMenu->addAction(ActionAdd);
    ActionRegon = new QAction(this);
    ActionRegon->setObjectName(QStringLiteral("ARegon"));
    ActionRegon->setVisible(false);
    connect(ActionRegon, &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { AddExternal(); }); });
    PopupMenu->addAction(ActionRegon);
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
        phrase = Velmocommons::ToQString(
            CustomerSearchPhrase(sender.GetColumn(), Velmocommons::ToStdString(phrase)));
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
    ActionRegon->setText(ListText("ARegon"));
    const std::pair<Listcontrols::TListAutoSearchFilterWnd*, const char*> filters[] = {
        {NameFilter, "NameFilter"},
        {AddressFilter, "AddressFilter"},
        {VatNumberFilter, "VatNumberFilter"},
        {PeselFilter, "PeselFilter"}};
    for (const auto& [window, key] : filters) {
        window->SetDescription(ListText(key));
    }
    UpdateCaption();
}

void TCustomersListWnd::SetRegonSource(TNewCustomerSource source)
{
    FRegonSource = std::move(source);
    ActionRegon->setVisible(static_cast<bool>(FRegonSource));
}

std::unique_ptr<Datacore::TBasicDataObject> TCustomersListWnd::GetExternalObject()
{
    return FRegonSource ? FRegonSource(*this) : nullptr;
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
    SetWindowCaption(Velmocommons::ToQString(
        Velmocommons::GTL_LngStr(ListSection, "Caption",
                                 Velmocommons::GTL_StrArgsA(std::to_string(Query.result.GetRecordCount()),
                                                            std::to_string(Frame().GetRecordCount())),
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
    if (FView.ChooseAt(*BView)) {
        const Velmocommons::TWaitCursor wait;
        RefreshList();
    }
}

} // namespace Clientdictionaries
