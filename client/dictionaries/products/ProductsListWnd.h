#pragma once

#include "client/dictionaries/rules/ListDocuments.h"
#include "client/objectwindows/lists/DeclaredListWindow.h"
#include "client/objectwindows/lists/DocumentWindows.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QTabBar;

namespace Clientdictionaries {
class TProductToSupplierAssignmentsWnd;
} // namespace Clientdictionaries

// The products dictionary: the stock scope tabs, the supplier filter, prices and stock shown as
// texts with quantities below their minimum in red, and opening, adding and deleting through the
// product editor. Stock-managed products are never deleted from here. The documents started with
// the selected products open in the application's document windows; a command whose window is not
// registered stays off; the supplier dialog assigns or removes a supplier for all the selected products.
// Server errors propagate to the action's handler. GUI thread only.
namespace Clientdictionaries {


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
    // A new document of the row's kind with the selected products, one row each in list order.
    void IssueDocument(const TListDocument& document);

    // The selected products' suppliers changed as the supplier dialog says; the list refreshes.
    void AssignSuppliers();

    // The application's document windows, which outlive the list; null: no document is offered.
    Velmocommons::TDocumentWindows* Documents = nullptr;
    // The supplier dialog, made at its first use and kept by the caller; unset: no command.
    std::function<TProductToSupplierAssignmentsWnd&()> SupplierAssignments;

protected:
    QWidget* MakeOwnPart(std::string_view name, QWidget& panel) override;

private:
    std::vector<std::uint32_t> SelectedStockItems() const;
    // The column's value in each selected row; none for a row whose result lacks the column.
    std::vector<std::optional<std::uint32_t>> SelectedValues(std::uint32_t column) const;
    // The fiscal receipt's and the supply's checks and questions.
    bool MayIssue(const TListDocument& document) const;

    QTabBar* FTabs = nullptr;
    std::vector<std::string> FParameters;
    bool FSettingScope = false;
};

} // namespace Clientdictionaries
