#pragma once

#include "client/dictionaries/rules/ProductsPickRules.h"
#include "client/objectwindows/lists/DeclaredListWindow.h"

#include <string>
#include <vector>

class QLabel;

// The window from which item lists take products of the dictionary (all products, or those of a
// receipt): the name and EAN search, the stock scope, the supplier filter and adding a product
// through the product editor. A caller gives its whole request with Configure before each opening,
// so nothing of an earlier caller remains; Pick closes the dialog with OK on the selected rows,
// whose ids SelectedKeys gives. Opened for stock or fiscal products only while the dictionary has
// none, it says how to get some. Server errors propagate to the action's handler. GUI thread only.
namespace Clientdictionaries {

class TProductsOnlyWarningWnd;
class TProductsRangeFrame;
class TSuppliersFilterWnd;

class TProductsPickWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    // editor: the product editor, kept by the caller for the program's run.
    TProductsPickWnd(Clientcommons::TServerConnection& connection, Velmocommons::TObjectEditor& editor,
                     QWidget* parent = nullptr);

    // Every value of the request replaces the previous caller's.
    void Configure(const TProductsPickRequest& request);
    const TProductsPickRequest& Request() const { return FRequest; }
    TSuppliersFilterWnd& SuppliersFilter() const;
    TProductsRangeFrame& RangeFrame() const { return *FRange; }
    void OnShellLoaded() override;
    // The connection of the picking window's owner, for what its frames load beside the picks.
    using TDeclaredListWindow::Connection;

protected:
    void showEvent(QShowEvent* event) override;
    QWidget* MakeOwnPart(std::string_view name, QWidget& panel) override;

private:
    void BeforeQueryExecute();
    void HideOtherColumns();
    // The dialog it shows in grows to show every column whole.
    void WidenForColumns();
    // A locked stock-products-only opening without any says how to get some.
    void WarnWithoutOfferedProducts();

    TProductsPickRequest FRequest;
    std::vector<std::string> FParameters;
    std::vector<std::uint32_t> FVisibleColumns;
    // Made at its first showing.
    TProductsOnlyWarningWnd* FStockWarning = nullptr;
    TProductsOnlyWarningWnd* FFiscalWarning = nullptr;
    QLabel* FRangeLabel = nullptr;
    TProductsRangeFrame* FRange = nullptr;
};

} // namespace Clientdictionaries
