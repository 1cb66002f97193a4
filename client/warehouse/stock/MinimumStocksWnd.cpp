/*
 * Edits three quantities once and writes them to many stock items. EditStockItems fills the edits
 * from the first item, runs the dialog, then loads, changes and updates the items one after
 * another. The edits are the only store of the typed values: accept() checks their texts before
 * the dialog may close, and ApplyToStockItem reads them again for each item after it closed.
 */
#include "client/warehouse/stock/MinimumStocksWnd.h"

#include "client/commons/store/ObjectStore.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/warehouse/rules/MinimumStocksRules.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_MinimumStocksWnd.h" // made by uic from MinimumStocksWnd.ui

#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace Clientwarehouse {

namespace {

constexpr const char* MinimumsSection = "MINIMUMSTOCKSWND";

// The order matters: ShowStockItem and ApplyToStockItem pair this array by index with their own
// arrays of edits, so a change here has to be made in both. The item is const, yet the quantities
// are writable, which is how ApplyToStockItem stores through them.
std::array<Gxdataspace::TProductQuantity*, 3> MinimumsOf(const Gxdataspace::TStockItem& item)
{
    return {item.GetMinInventory(), item.GetMinTotal(), item.GetMinAvailable()};
}

} // namespace

TMinimumStocksWnd::TMinimumStocksWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TBaseForm("MinimumStocksWnd", parent), FUi(std::make_unique<Ui::TMinimumStocksWnd>()), FConnection(connection)
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TMinimumStocksWnd::~TMinimumStocksWnd() = default;

void TMinimumStocksWnd::OnShellLoaded()
{
    setWindowTitle(Velmocommons::ToQString(Velmocommons::GTL_LngStr(MinimumsSection, "MinimumStocksWnd")));
}

void TMinimumStocksWnd::ShowStockItem(const Gxdataspace::TStockItem& item)
{
    const auto minimums = MinimumsOf(item);
    QLineEdit* const edits[] = {FUi->EMinInventory, FUi->EMinTotal, FUi->EMinAvailable};
    for (std::size_t index = 0; index < minimums.size(); ++index)
        edits[index]->setText(Velmocommons::ToQString(minimums[index]->FormatQuantityPropertyText()));
}

void TMinimumStocksWnd::ApplyToStockItem(Gxdataspace::TStockItem& item) const
{
    const auto minimums = MinimumsOf(item);
    const QLineEdit* const edits[] = {FUi->EMinInventory, FUi->EMinTotal, FUi->EMinAvailable};
    for (std::size_t index = 0; index < minimums.size(); ++index)
        minimums[index]->SetFromText(Velmocommons::ToStdString(edits[index]->text().trimmed()), true);
}

void TMinimumStocksWnd::accept()
{
    const TMinimumStockTexts texts{Velmocommons::ToStdString(FUi->EMinInventory->text()),
                                   Velmocommons::ToStdString(FUi->EMinTotal->text()),
                                   Velmocommons::ToStdString(FUi->EMinAvailable->text())};
    // One negative text of the three is enough. Returning without the base accept keeps the dialog
    // open with the typed texts in place.
    if (AnyMinimumStockNegative(texts)) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(MinimumsSection, "ErrorNegativeMinimumStocks"));
        return;
    }
    TBaseForm::accept();
}

bool TMinimumStocksWnd::EditStockItems(const std::vector<std::uint32_t>& stockItemIds)
{
    // front() below needs at least one id.
    if (stockItemIds.empty())
        return false;
    Clientcommons::TObjectStore store(FConnection);
    Gxdataspace::TStockItem first;
    first.SetId(stockItemIds.front());
    store.Load(first, Clientcommons::TLoadMode::Read);
    ShowStockItem(first);
    FUi->EMinInventory->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    Velmocommons::TWaitCursor wait;
    // Each item is stored on its own: if the third of five ids throws, the first two stay updated
    // and the last two are never loaded.
    for (const std::uint32_t id : stockItemIds) {
        // A new object for each id, the first one included, so the fields not edited here are as
        // fresh as this load and not as old as the opening of the dialog.
        Gxdataspace::TStockItem item;
        item.SetId(id);
        store.Load(item, Clientcommons::TLoadMode::Edit);
        ApplyToStockItem(item);
        store.Update(item, {.dismiss = true});
    }
    return true;
}

} // namespace Clientwarehouse
