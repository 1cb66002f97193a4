/*
 * Builds the orders page and exchanges its values with the company settings. The code combos, the
 * completion number and the second language's tick are bound in the constructor; the languages and
 * the stock availability go through LoadPage and SavePage. Each of the two optional availability
 * boxes can have a scope frame from the registered maker, and loading and saving test the frame's
 * widget pointer before using it.
 */
#include "client/settings/pages/SettingsPageOrders.h"

#include "client/framework/languages/DocLanguageFrame.h"
#include "client/settings/rules/SettingsCodes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include <tuple>

namespace Clientsettings {

namespace {

// Awaiting, in production, produced, in dispatch, sent, received, returned, finished.
const std::vector<int> ItemStatuses{1, 2, 4, 8, 16, 32, 64, 128};

} // namespace

TSettingsPageOrders::TSettingsPageOrders(QWidget* parent) : TSettingsPage("SettingsPageOrders", parent)
{
    QGroupBox* defaults = Group("GBOrderDefaultSettings");
    auto* form = new QFormLayout(defaults);
    // Service, manufacturing, commerce.
    QComboBox* type = Codes(defaults, "OrderTypeFrame", {1, 2, 4});
    Row(form, "LOrderType", type);
    // Draft, estimate, offer, order, cancelled.
    QComboBox* status = Codes(defaults, "OrderStatusFrame", {1, 2, 4, 8, 256});
    Row(form, "LOrderStatus", status);
    OrderDocsLanguage1Frame = new Velmocommons::TDocLanguageFrame(defaults);
    Row(form, "LOrderDocsLanguage1", OrderDocsLanguage1Frame);
    CBUseLanguage2 = Check(defaults, "CBUseLanguage2");
    OrderDocsLanguage2Frame = new Velmocommons::TDocLanguageFrame(defaults);
    form->addRow(CBUseLanguage2, OrderDocsLanguage2Frame);
    QSpinBox* completion = Spin(defaults, "EOrderCompletionDate", -10000, 10000);
    Row(form, "LOrderCompletionDate", completion);
    QComboBox* newItem = Codes(defaults, "NewOrderItemStatusFrame", ItemStatuses);
    Row(form, "LNewOrderItemStatus", newItem);
    QComboBox* dispatched = Codes(defaults, "OrderItemDispatchedStatusFrame", ItemStatuses);
    Row(form, "LOrderItemDispatchedStatus", dispatched);
    QComboBox* returned = Codes(defaults, "OrderItemReturnedStatusFrame", ItemStatuses);
    Row(form, "LOrderItemReturnedStatus", returned);

    QGroupBox* stocks = Group("GBStocksAvailability");
    auto* stocksLayout = new QVBoxLayout(stocks);
    QCheckBox* inStock = Check(stocks, "CBInStock");
    // Current stock is counted in any case, so this box is ticked, locked and bound to no setting.
    inStock->setChecked(true);
    inStock->setEnabled(false);
    CBOrdered = Check(stocks, "CBOrdered");
    CBSupplies = Check(stocks, "CBSupplies");
    stocksLayout->addWidget(inStock);
    // Each count's scope at the right of its box, when the application gave the frames.
    const TStockScopeFrameMaker& makeScope = StockScopeFrameMaker();
    // scope is a pointer, so although the loop copies each tuple, the new frame lands in the
    // page's member. Both tuples must have the same type for the braced list to compile.
    for (auto [box, kind, scope] : {std::tuple{CBOrdered, TStockScopeKind::Ordered, &OrderedScope},
                                    std::tuple{CBSupplies, TStockScopeKind::Supplies, &SuppliesScope}}) {
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        // Without a registered maker the row has just the box, and the scope's widget stays null.
        if (makeScope) {
            *scope = makeScope(kind, *stocks);
            row->addWidget(scope->widget, 1);
            QWidget* widget = scope->widget;
            // toggled, unlike clicked, also fires on setChecked, so the frame follows the box
            // during loading as well.
            connect(box, &QCheckBox::toggled, widget, &QWidget::setEnabled);
        }
        stocksLayout->addLayout(row);
    }
    Body().addStretch(1);

    BindCodes(type, &S::OrderType);
    BindCodes(status, &S::OrderStatus);
    BindCheck(CBUseLanguage2, &S::UseOrderDocsLanguage2);
    BindSpin(completion, &S::OrderCompletionDate);
    BindCodes(newItem, &S::OrderItemStatus);
    BindCodes(dispatched, &S::OrderItemDispatchedStatus);
    BindCodes(returned, &S::OrderItemReturnedStatus);
    connect(CBUseLanguage2, &QCheckBox::clicked, this, [this] { UpdateControls(); });
}

void TSettingsPageOrders::LoadPage(S& settings)
{
    OrderDocsLanguage1Frame->Load();
    OrderDocsLanguage1Frame->SetSelection(static_cast<int>(settings.OrderDocsLanguage));
    OrderDocsLanguage2Frame->Load();
    OrderDocsLanguage2Frame->SetSelection(static_cast<int>(settings.OrderDocsLanguage2));
    // One number holds both choices as bit flags, so each box tests its own bit and ignores the
    // other.
    CBOrdered->setChecked((settings.OrderStocksAvailability & StocksOrdered) != 0);
    CBSupplies->setChecked((settings.OrderStocksAvailability & StocksSupplies) != 0);
    for (auto [scope, stored, box] : {std::tuple{&OrderedScope, settings.OrderStocksAvailabilityOrdered, CBOrdered},
                                      std::tuple{&SuppliesScope, settings.OrderStocksAvailabilitySupplies, CBSupplies}}) {
        if (scope->widget != nullptr) {
            scope->select(stored);
            // Needed besides the toggled connection: a box that was unticked and stays unticked
            // emits nothing, and its frame would remain enabled.
            scope->widget->setEnabled(box->isChecked());
        }
    }
}

void TSettingsPageOrders::SavePage(S& settings)
{
    // With a negative selection the stored language stays; cast to unsigned, -1 would be saved as
    // a huge number.
    if (OrderDocsLanguage1Frame->Selection() >= 0) {
        settings.OrderDocsLanguage = static_cast<std::uint32_t>(OrderDocsLanguage1Frame->Selection());
    }
    if (OrderDocsLanguage2Frame->Selection() >= 0) {
        settings.OrderDocsLanguage2 = static_cast<std::uint32_t>(OrderDocsLanguage2Frame->Selection());
    }
    // Rebuilt from the two boxes, not merged with the stored number.
    settings.OrderStocksAvailability = StocksAvailabilityOf(CBOrdered->isChecked(), CBSupplies->isChecked());
    // With no frame there is nothing to read, and the stored scope stays. With one, the scope is
    // saved even if its box is unticked, so it is there again when the box is ticked later.
    if (OrderedScope.widget != nullptr)
        settings.OrderStocksAvailabilityOrdered = OrderedScope.scope();
    if (SuppliesScope.widget != nullptr)
        settings.OrderStocksAvailabilitySupplies = SuppliesScope.scope();
}

// Covers the language frame alone; the scope frames follow their boxes through toggled.
void TSettingsPageOrders::UpdateControls()
{
    OrderDocsLanguage2Frame->setEnabled(CBUseLanguage2->isChecked());
}

} // namespace Clientsettings
