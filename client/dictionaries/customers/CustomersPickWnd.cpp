#include "client/dictionaries/customers/CustomersPickWnd.h"

#include "client/dictionaries/customers/CustomersListParts.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersQueryRules.h"
#include "client/dictionaries/parties/FormHelpers.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/lists/PickDialogHost.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace Clientdictionaries {

namespace {

constexpr const char* PickSection = "CUSTOMERSPICKWND";
constexpr std::uint32_t PickQuery = Protocol::Code(Protocol::TPredefinedQuery::CustomerPicker);
constexpr std::uint16_t PickedType = Gxdataspace::TCustomer::TypeId;

QString PickText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(PickSection, key));
}

} // namespace

TCustomersPickWnd::TCustomersPickWnd(Clientcommons::TServerConnection& connection,
                                     Velmocommons::TObjectEditor& editor, TCustomersListViewWnd& view,
                                     QWidget* parent)
    : TObjectListWindowEx("CustomersPickWnd", connection, parent), FView(view),
      FFilters(std::make_unique<Listcontrols::TFrameFilters>(Frame()))
{
    setObjectName(QStringLiteral("CustomersPickWnd"));
    EditWnd = &editor;
    ObjectTypeId = PickedType;
    PickMode = true;
    Query.SetQueryId(PickQuery);
    Query.OnBeforeExecute = [this](Datacore::TSelectQuery&) { BeforeQueryExecute(); };

    Velmocommons::TSelectResultFrame& frame = Frame();
    ShowCustomerRows(frame);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(0, 0, 0, 0);
    NameFilter = AddCustomerFilter(*FFilters, *top, *topRow, "NameFilter", CustomerNameColumn);
    VatNumberFilter = AddCustomerFilter(*FFilters, *top, *topRow, "VatNumberFilter", CustomerVatNumberColumn);
    PESELFilter = AddCustomerFilter(*FFilters, *top, *topRow, "PESELFilter", CustomerPeselColumn);
    LCustomerRelation = new QLabel(QStringLiteral("Rodzaj:"), top);
    LCustomerRelation->setObjectName(QStringLiteral("LCustomerRelation"));
    CustomerRelationsRangeFrame = new TCustomerRelationsRangeFrame(top);
    LCustomerRelation->setBuddy(&CustomerRelationsRangeFrame->CBDictionary());
    BView = new QPushButton(QStringLiteral("Widok..."), top);
    BView->setObjectName(QStringLiteral("BView"));
    BView->setAutoDefault(false);
    topRow->addWidget(LCustomerRelation);
    topRow->addWidget(CustomerRelationsRangeFrame);
    topRow->addWidget(BView);
    CustomerRelationsRangeFrame->OnChange = [this](Velmocommons::TStaticDictionaryListFrame&) {
        if (!FPreparing) {
            RefreshList();
        }
    };
    connect(BView, &QPushButton::clicked, this, &TCustomersPickWnd::ChangeView);

    auto* regon = new QAction(this);
    regon->setObjectName(QStringLiteral("ARegon"));
    connect(regon, &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { AddExternal(); }); });
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("Panel2"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(0, 0, 0, 0);
    Button2 = ActionButton(ActionAdd, bottom, "Button2");
    BRegon = ActionButton(regon, bottom, "BRegon");
    BRegon->hide();
    Button1 = ActionButton(ActionRefresh, bottom, "Button1");
    BPick = ActionButton(ActionPick, bottom, "BPick");
    BPick->setDefault(true);
    BCancel = ActionButton(ActionCancel, bottom, "BCancel");
    buttons->addWidget(Button2);
    buttons->addWidget(BRegon);
    buttons->addWidget(Button1);
    buttons->addStretch(1);
    buttons->addWidget(BPick);
    buttons->addWidget(BCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(top);
    layout->addWidget(&frame, 1);
    layout->addWidget(bottom);
    setMinimumSize(600, 360);
    setTabOrder(NameFilter->ValueEdit(), VatNumberFilter->ValueEdit());
    setTabOrder(VatNumberFilter->ValueEdit(), PESELFilter->ValueEdit());
    setTabOrder(PESELFilter->ValueEdit(), &CustomerRelationsRangeFrame->CBDictionary());
    setTabOrder(&CustomerRelationsRangeFrame->CBDictionary(), BView);
    setTabOrder(BView, &frame.List());
    setTabOrder(&frame.List(), Button2);
    OnShellLoaded();
}

TCustomersPickWnd::~TCustomersPickWnd() = default;

void TCustomersPickWnd::OnShellLoaded()
{
    TObjectListWindowEx::OnShellLoaded();
    SetWindowCaption(PickText("CustomersPickWnd"));
    CustomerRelationsRangeFrame->Rebuild(true);
    BRegon->setText(PickText("ARegon"));
    const char* const keys[] = {"NameFilter", "VatNumberFilter", "PESELFilter"};
    Listcontrols::TListAutoSearchFilterWnd* const filters[] = {NameFilter, VatNumberFilter, PESELFilter};
    for (std::size_t i = 0; i < std::size(filters); ++i) {
        filters[i]->SetDescription(PickText(keys[i]));
    }
}

void TCustomersPickWnd::SetRegonSource(TNewCustomerSource source)
{
    FRegonSource = std::move(source);
    BRegon->setVisible(static_cast<bool>(FRegonSource));
}

std::unique_ptr<Datacore::TBasicDataObject> TCustomersPickWnd::GetExternalObject()
{
    return FRegonSource ? FRegonSource(*this) : nullptr;
}

Listcontrols::TListAutoSearchFilterWnd* TCustomersPickWnd::FilterOf(std::uint32_t column) const
{
    switch (column) {
    case CustomerNameColumn:
        return NameFilter;
    case CustomerVatNumberColumn:
        return VatNumberFilter;
    case CustomerPeselColumn:
        return PESELFilter;
    default:
        return nullptr;
    }
}

void TCustomersPickWnd::PrepareQuery()
{
    FPreparing = true;
    struct TDone
    {
        bool& flag;
        ~TDone() { flag = false; }
    } done{FPreparing};
    for (const std::uint32_t column : {CustomerNameColumn, CustomerVatNumberColumn, CustomerPeselColumn}) {
        Listcontrols::TListAutoSearchFilterWnd* window = FilterOf(column);
        window->SelectValue(QString());
        FFilters->Filters().SetColumnFilter(column, QString(), false);
        window->parentWidget()->setVisible(column == SearchColumn);
    }
    if (IsCustomerSearchColumn(SearchColumn)) {
        FFilters->Filters().SetColumnFilter(SearchColumn, QString(), true);
    }
    CustomerRelationsRangeFrame->SelectValue(RelationRange);
    TObjectListWindowEx::PrepareQuery();
}

void TCustomersPickWnd::BeforeQueryExecute()
{
    const auto range =
        static_cast<std::uint32_t>(std::max(0, CustomerRelationsRangeFrame->GetSelectedValue()));
    TCustomersQuery query =
        CustomersPickQuery(Clientsettings::Settings().CustomersListView, SearchColumn, range);
    FParameters = std::move(query.parameters);
    Query.SetParameters(&FParameters);
    Frame().ColumnLayout = std::move(query.widths);
}

void TCustomersPickWnd::ChangeView()
{
    if (FView.ChooseAt(*BView)) {
        RefreshList();
    }
}

std::optional<std::uint32_t> TCustomersPickWnd::PickOne(QWidget& caller, std::uint32_t searchColumn,
                                                        int range)
{
    SearchColumn = searchColumn;
    RelationRange = range;
    const bool accepted =
        Velmocommons::ExecPickDialog(*this, caller, QStringLiteral("CustomersPickHost"), QSize(860, 440), [this] {
            PrepareQuery();
            RunQuery();
            Frame().List().setSelectionMode(QAbstractItemView::SingleSelection);
        });
    if (!accepted || Frame().SelectedKeys().empty()) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(Frame().SelectedKeys().front());
}

void TCustomersPickWnd::showEvent(QShowEvent* event)
{
    TObjectListWindowEx::showEvent(event);
    if (Listcontrols::TListAutoSearchFilterWnd* window = FilterOf(SearchColumn)) {
        window->ValueEdit()->setFocus();
    }
}

} // namespace Clientdictionaries
