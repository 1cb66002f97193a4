#include "client/dictionaries/products/ProductsListWnd.h"

#include "client/dictionaries/products/ProductCells.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/products/Product.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include <numeric>
#include <utility>

namespace Clientdictionaries {

namespace {

constexpr const char* ListSection = "PRODUCTSLISTWND";
constexpr std::uint32_t DictionaryQuery = Protocol::Code(Protocol::TPredefinedQuery::ProductDirectory);
constexpr std::uint32_t ListKeyColumn = Fieldnames::ColumnId<Gxdataspace::TProduct, "id">();
constexpr std::uint32_t ListStockItemColumn = Fieldnames::ComputedFieldId<"product_stock_item">();
constexpr std::uint32_t ListSuppliersColumn = Fieldnames::ComputedFieldId<"product_suppliers">();
// The supplier filter accepts a row when one line of its suppliers' names is the supplier.
constexpr std::int32_t WholeLineMatch = 3;

QString ListText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(ListSection, key));
}

QPushButton* ListButton(QAction* action, QWidget* parent, const char* name)
{
    auto* button = new QPushButton(action->text(), parent);
    button->setObjectName(QString::fromLatin1(name));
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button, [button, action] {
        button->setText(action->text());
        button->setEnabled(action->isEnabled());
    });
    return button;
}

} // namespace

TProductsListWnd::TProductsListWnd(Clientcommons::TServerConnection& connection,
                                   Velmocommons::TObjectEditor& editor, QWidget* parent)
    : TObjectListWindowEx("ProductsListWnd", connection, parent),
      FFilters(std::make_unique<Listcontrols::TFrameFilters>(Frame()))
{
    setObjectName(QStringLiteral("ProductsListWnd"));
    EditWnd = &editor;
    ObjectTypeId = Gxdataspace::TProduct::TypeId;
    Query.SetQueryId(DictionaryQuery);
    Query.OnBeforeExecute = [this](Datacore::TSelectQuery&) { BeforeQueryExecute(); };

    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.KeyColumn = ListKeyColumn;
    frame.ClientSort = true;
    frame.AlignByType = true;
    frame.HiddenColumns = {465, 470, 489, 495, 1516, 1520, 1521, 1522};
    frame.SetOnDrawCell([](QPainter& painter, const QStyleOptionViewItem& cell,
                           const Datacore::TSelectRecord& record, std::uint32_t column,
                           const QString&) { return DrawProductCell(painter, cell, record, column); });

    auto* filtersPanel = new QWidget(this);
    filtersPanel->setObjectName(QStringLiteral("FiltersPanel"));
    auto* filtersRow = new QHBoxLayout(filtersPanel);
    filtersRow->setContentsMargins(0, 0, 0, 0);
    TabControl = new QTabBar(filtersPanel);
    TabControl->setObjectName(QStringLiteral("TabControl"));
    for (int tab = 0; tab < 3; ++tab) {
        TabControl->addTab(QString());
    }
    auto* suppliersFrame = new Listcontrols::TListAutoSearchFilterFrame(filtersPanel);
    suppliersFrame->setObjectName(QStringLiteral("SuppliersFilter"));
    SuppliersFilter = suppliersFrame->GetFilterWnd();
    SuppliersFilter->MatchMode = WholeLineMatch;
    filtersRow->addWidget(TabControl);
    filtersRow->addStretch(1);
    filtersRow->addWidget(suppliersFrame, 1);
    FFilters->Filters().AddColumnFilter(ListSuppliersColumn, Listcontrols::fvtText, *SuppliersFilter, 0);
    connect(TabControl, &QTabBar::currentChanged, this, [this] {
        if (!FSettingScope) {
            RefreshList();
        }
    });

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
    BAdd = ListButton(ActionAdd, buttons, "BAdd");
    BMenu = new QPushButton(buttons);
    BMenu->setObjectName(QStringLiteral("BMenu"));
    connect(BMenu, &QPushButton::clicked, this,
            [this] { Velmocommons::TBaseForm::ShowButtonMenu(BMenu, PopupMenu); });
    BRefresh = ListButton(ActionRefresh, buttons, "BRefresh");
    buttonRow->addWidget(BAdd);
    buttonRow->addWidget(BMenu);
    buttonRow->addStretch(1);
    buttonRow->addWidget(BRefresh);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(filtersPanel);
    layout->addWidget(&frame, 1);
    layout->addWidget(buttons);
    setTabOrder(&frame.List(), BAdd);
    setTabOrder(BAdd, BMenu);
    setTabOrder(BMenu, BRefresh);
    OnShellLoaded();
}

TProductsListWnd::~TProductsListWnd() = default;

void TProductsListWnd::OnShellLoaded()
{
    TObjectListWindowEx::OnShellLoaded();
    SetWindowCaption(ListText("ProductsListWnd"));
    BMenu->setText(ListText("BMenu"));
    const char* const tabs[] = {"RBAllProducts", "RBStockManagedProducts", "RBNonStockManagedProducts"};
    for (int tab = 0; tab < 3; ++tab) {
        TabControl->setTabText(tab, ListText(tabs[tab]));
    }
    SuppliersFilter->SetDescription(ListText("SuppliersFilter"));
}

void TProductsListWnd::SetScope(int scope)
{
    FSettingScope = true;
    TabControl->setCurrentIndex(scope - 1);
    FSettingScope = false;
}

QSize TProductsListWnd::sizeHint() const
{
    // The column captions of the stock scopes side by side.
    return {1400, 480};
}

int TProductsListWnd::Scope() const
{
    return TabControl->currentIndex() + 1;
}

void TProductsListWnd::BeforeQueryExecute()
{
    FParameters = {std::to_string(Scope())};
    Query.SetParameters(&FParameters);
    // Name, EAN, symbol, GTU, unit, net, purchase, VAT, gross, five quantities, fiscal, active, in
    // proportion to their captions, so that each caption fits at the default size; without stock the
    // purchase price and the quantities are not listed.
    std::vector<double> shares =
        Scope() == 3 ? std::vector<double>{160, 95, 96, 50, 87, 85, 47, 91, 66, 69}
                     : std::vector<double>{160, 95, 96, 50, 87, 85, 97, 47, 91, 101, 100, 55, 88, 75, 66, 69};
    const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
    for (double& share : shares) {
        share /= total;
    }
    Frame().ColumnLayout = std::move(shares);
}

void TProductsListWnd::DeleteSelected()
{
    for (const Datacore::TSelectRecord* record : Frame().SelectedRecords()) {
        const Datacore::TSelectField* stockItem =
            record->GetField(record->GetOwner()->IndexOfColumn(ListStockItemColumn));
        if (stockItem == nullptr) {
            return;
        }
        if (stockItem->AsUnsigned() != 0) {
            Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ListSection, "ErrorCantDeleteStockManaged"));
            return;
        }
    }
    TObjectListWindowEx::DeleteSelected();
}

} // namespace Clientdictionaries
