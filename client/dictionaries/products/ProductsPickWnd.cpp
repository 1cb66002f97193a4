#include "client/dictionaries/products/ProductsPickWnd.h"

#include "client/dictionaries/products/ProductCells.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/rules/ListFilter.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/products/Product.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/numbers/Currency.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <set>

namespace Clientdictionaries {

namespace {

constexpr const char* PickSection = "PRODUCTSPICKWND";
constexpr std::uint32_t ProductIdColumn = Fieldnames::ColumnId<Gxdataspace::TProduct, "id">();
constexpr std::uint32_t NameAndEanColumn = Fieldnames::ComputedFieldId<"product_name_ean">();
constexpr std::uint32_t SuppliersColumn = Fieldnames::ComputedFieldId<"product_suppliers">();
constexpr std::uint32_t ProductType = Gxdataspace::TProduct::TypeId;
// The supplier filter accepts a row when one line of its suppliers' names is the supplier.
constexpr std::int32_t WholeLine = 3;

QString PickText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(PickSection, key));
}

QPushButton* ButtonOf(QAction* action, QWidget* parent, const char* name)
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

TProductsPickWnd::TProductsPickWnd(Clientcommons::TServerConnection& connection,
                                   Velmocommons::TObjectEditor& editor, QWidget* parent)
    : TObjectListWindowEx("ProductsPickWnd", connection, parent),
      FFilters(std::make_unique<Listcontrols::TFrameFilters>(Frame()))
{
    setObjectName(QStringLiteral("ProductsPickWnd"));
    EditWnd = &editor;
    ObjectTypeId = ProductType;
    PickMode = true;
    Query.OnBeforeExecute = [this](Datacore::TSelectQuery&) { BeforeQueryExecute(); };
    Query.OnAfterExecute = [this](Datacore::TSelectQuery&) { HideOtherColumns(); };

    Velmocommons::TSelectResultFrame& frame = Frame();
    frame.KeyColumn = ProductIdColumn;
    frame.ClientSort = true;
    frame.AlignByType = true;
    frame.SetOnDrawCell([](QPainter& painter, const QStyleOptionViewItem& cell,
                           const Datacore::TSelectRecord& record, std::uint32_t column,
                           const QString&) { return DrawProductCell(painter, cell, record, column); });
    QPalette palette = frame.List().palette();
    palette.setColor(QPalette::Text, Qt::darkBlue);
    frame.List().setPalette(palette);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(0, 0, 0, 0);
    auto* nameFrame = new Listcontrols::TListAutoSearchFilterFrame(top);
    nameFrame->setObjectName(QStringLiteral("NameFilter"));
    NameFilter = nameFrame->GetFilterWnd();
    LRange = new QLabel(top);
    LRange->setObjectName(QStringLiteral("LRange"));
    ProductsRangeFrame = new QComboBox(top);
    ProductsRangeFrame->setObjectName(QStringLiteral("ProductsRangeFrame"));
    LRange->setBuddy(ProductsRangeFrame);
    auto* suppliersFrame = new Listcontrols::TListAutoSearchFilterFrame(top);
    suppliersFrame->setObjectName(QStringLiteral("SuppliersFilter"));
    SuppliersFilter = suppliersFrame->GetFilterWnd();
    SuppliersFilter->MatchMode = WholeLine;
    topRow->addWidget(nameFrame, 2);
    topRow->addWidget(LRange);
    topRow->addWidget(ProductsRangeFrame);
    topRow->addWidget(suppliersFrame, 2);
    FFilters->Filters().AddColumnFilter(NameAndEanColumn, Listcontrols::fvtText, *NameFilter, 0);
    FFilters->Filters().AddColumnFilter(SuppliersColumn, Listcontrols::fvtText, *SuppliersFilter, 1);
    connect(ProductsRangeFrame, &QComboBox::activated, this, &TProductsPickWnd::RangeChanged);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("Panel2"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(0, 0, 0, 0);
    Button2 = ButtonOf(ActionAdd, bottom, "Button2");
    Button1 = ButtonOf(ActionRefresh, bottom, "Button1");
    BPick = ButtonOf(ActionPick, bottom, "BPick");
    BPick->setDefault(true);
    BCancel = ButtonOf(ActionCancel, bottom, "BCancel");
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    buttons->addStretch(1);
    buttons->addWidget(BPick);
    buttons->addWidget(BCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(top);
    layout->addWidget(&frame, 1);
    layout->addWidget(bottom);
    setMinimumSize(496, 320);
    setTabOrder(NameFilter->ValueEdit(), ProductsRangeFrame);
    setTabOrder(ProductsRangeFrame, SuppliersFilter->ValueEdit());
    setTabOrder(SuppliersFilter->ValueEdit(), &frame.List());
    setTabOrder(&frame.List(), Button2);
    OnShellLoaded();
}

TProductsPickWnd::~TProductsPickWnd() = default;

void TProductsPickWnd::OnShellLoaded()
{
    TObjectListWindowEx::OnShellLoaded();
    SetWindowCaption(PickText("ProductsPickWnd"));
    LRange->setText(PickText("LRange"));
    NameFilter->SetDescription(PickText("NameFilter"));
    SuppliersFilter->SetDescription(PickText("SuppliersFilter"));
    ProductsRangeFrame->clear();
    ProductsRangeFrame->addItems(PickText("ProductsRange").split(QLatin1Char(';'), Qt::SkipEmptyParts));
    ProductsRangeFrame->setCurrentIndex(static_cast<int>(FRequest.scope) - 1);
}

void TProductsPickWnd::Configure(const TProductsPickRequest& request)
{
    FRequest = request;
    ProductsRangeFrame->setCurrentIndex(static_cast<int>(request.scope) - 1);
    ProductsRangeFrame->setEnabled(!request.scopeLocked);
    Listcontrols::TListAutoSearchFilterWnd& supplier = *SuppliersFilter;
    supplier.SelectValue(Velmocommons::ToQString(request.supplier));
}

void TProductsPickWnd::RangeChanged(int index)
{
    FRequest.scope = static_cast<TProductScope>(index + 1);
    RefreshList();
}

void TProductsPickWnd::BeforeQueryExecute()
{
    FParameters = PickParameters(FRequest);
    Query.SetParameters(&FParameters);
    const TProductsPickLayout layout = PickLayoutFor(FRequest.documentType, FRequest.scope);
    Query.SetQueryId(layout.queryId);
    FVisibleColumns = layout.columns;
    Frame().ColumnLayout = layout.shares;
}

void TProductsPickWnd::HideOtherColumns()
{
    std::set<std::uint32_t>& hidden = Frame().HiddenColumns;
    hidden.clear();
    for (int index = 0; index < Query.result.GetColumnCount(); ++index) {
        const std::uint32_t column = Query.result.GetColumnSymbol(index);
        if (std::find(FVisibleColumns.begin(), FVisibleColumns.end(), column) == FVisibleColumns.end()) {
            hidden.insert(column);
        }
    }
}

void TProductsPickWnd::showEvent(QShowEvent* event)
{
    TObjectListWindowEx::showEvent(event);
    NameFilter->ValueEdit()->setFocus();
}

} // namespace Clientdictionaries
