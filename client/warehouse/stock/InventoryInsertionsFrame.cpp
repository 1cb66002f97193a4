#include "client/warehouse/stock/InventoryInsertionsFrame.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/lists/LoadingScope.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/warehouse/rules/InsertionRules.h"
#include "client/warehouse/rules/PurchasePrices.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QPushButton>
#include <QToolButton>

namespace Clientwarehouse {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

constexpr const char* InsertionsSection = "INVENTORYINSERTIONSFRAME";

Gxdataspace::TInventoryInsertion* InsertionOf(const Listcontrols::TSmartListItem& item)
{
    return static_cast<Gxdataspace::TInventoryInsertion*>(item.Data);
}

} // namespace

TInventoryInsertionsFrame::TInventoryInsertionsFrame(QWidget* parent) : TObjectsFrame(parent)
{
    setObjectName(QStringLiteral("InventoryInsertionsFrame"));
    // The rows are the caller's products only.
    BAdd->setVisible(false);
    SBPick->setVisible(false);
    Listcontrols::TSmartListView& list = ListView();
    list.SetNavigationMode(Listcontrols::nmGrid);
    list.AllowUp = false;
    list.AllowDown = false;
    list.AllowDelete = true;
    list.DeleteConfirmation = false;
    list.OnEndEditing = [this](TItem& item, int) { Velmocommons::RunGuarded([&] { CellEdited(item); }); };
}

void TInventoryInsertionsFrame::SetupColumns()
{
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    columns.Clear();
    const struct
    {
        const char* key;
        Qt::Alignment alignment;
        bool editable;
    } plan[] = {
        {"NameCol", Qt::AlignLeft | Qt::AlignVCenter, false}, {"EanCol", Qt::AlignLeft | Qt::AlignVCenter, false},
        {"QtyCol", Qt::AlignCenter, true},                    {"PriceCol", Qt::AlignRight | Qt::AlignVCenter, true},
        {"ValueCol", Qt::AlignRight | Qt::AlignVCenter, false}, {"", Qt::AlignCenter, false},
    };
    for (const auto& planned : plan) {
        Listcontrols::TSmartListColumn& column = columns.Add();
        if (*planned.key != '\0')
            column.SetCaption(ToQString(Velmocommons::GTL_LngStr(InsertionsSection, planned.key)));
        column.SetAlignment(planned.alignment);
        column.Editable = planned.editable;
    }
    columns.GetColumns(ActionsColumn).SetDataType(Listcontrols::dtActions);
    SetColumnLayout({0.35, 0.18, 0.12, 0.12, 0.15, 0.08});
}

void TInventoryInsertionsFrame::ObjectToItem(TItem& item)
{
    const Gxdataspace::TInventoryInsertion* insertion = InsertionOf(item);
    if (insertion == nullptr)
        return;
    const Gxdataspace::TProduct& product = *insertion->GetProduct();
    item.SetValues(NameColumn, ToQString(product.Prop<"name">().GetValue()));
    item.SetValues(EanColumn, ToQString(product.Prop<"ean">().GetValue()));
    item.SetValues(QuantityColumn, ToQString(insertion->GetQuantityObject()->FormatQuantityPropertyText()));
    item.SetValues(PriceColumn, ToQString(PurchasePriceText(product)));
    item.SetValues(ValueColumn, ToQString(ValueText(insertion->GetNetValue())));
}

bool TInventoryInsertionsFrame::ItemToObject(TItem& item, bool validate)
{
    Gxdataspace::TInventoryInsertion* insertion = InsertionOf(item);
    if (insertion == nullptr)
        return false;
    insertion->GetQuantityObject()->SetFromText(ToStdString(item.GetValues(QuantityColumn).toString()), true);
    ApplyTypedPrice(*insertion->GetProduct(), ToStdString(item.GetValues(PriceColumn).toString()));
    if (validate && !InsertionPriceAccepted(*insertion)) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(InsertionsSection, "ErrorNegativePrices"));
        return false;
    }
    return true;
}

void TInventoryInsertionsFrame::CellEdited(TItem& item)
{
    if (InsertionOf(item) == nullptr || Updating() || FWritingRow)
        return;
    // Showing the row again stores its cells, which must not come back here.
    const Velmocommons::TLoadingScope writing(FWritingRow);
    ItemToObject(item, false);
    ObjectToItem(item);
}

void TInventoryInsertionsFrame::ItemDeleting(TItem& item, bool& allow)
{
    if (!Updating() && !Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(InsertionsSection, "DeletePrompt"))) {
        allow = false;
        return;
    }
    TObjectsFrame::ItemDeleting(item, allow);
}

} // namespace Clientwarehouse
