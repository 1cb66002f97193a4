#pragma once

#include "client/framework/lists/DeclaredListWindow.h"

#include <cstdint>
#include <string>
#include <vector>

class QTabBar;

// The products dictionary: the stock scope tabs, the supplier filter, prices and stock shown as
// texts with quantities below their minimum in red, and opening, adding and deleting through the
// product editor. Stock-managed products are never deleted from here. Server errors propagate to
// the action's handler. GUI thread only.
namespace Clientdictionaries {

class TSuppliersFilterWnd;

class TProductsListWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    // editor: the product editor, kept by the caller for the program's run.
    TProductsListWnd(Clientcommons::TServerConnection& connection, Velmocommons::TObjectEditor& editor,
                     QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // 1 all products, 2 stock-managed only, 3 not stock-managed; no query runs.
    void SetScope(int scope);
    int Scope() const;
    void DeleteSelected() override;
    void UpdateActions() override;
    // The minimum stocks of the selected stock-managed products, through the warehouse's window.
    void EditMinimumStocks();
    // The selected products, none of them in the stock yet, put into it with their initial stocks.
    void AddToInventory();
    void OnShellLoaded() override;

protected:
    QWidget* MakeOwnPart(std::string_view name, QWidget& panel) override;

private:
    std::vector<std::uint32_t> SelectedStockItems() const;

    QTabBar* FTabs = nullptr;
    TSuppliersFilterWnd* FSuppliers = nullptr;
    std::vector<std::string> FParameters;
    bool FSettingScope = false;
};

} // namespace Clientdictionaries
