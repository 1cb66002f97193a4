#pragma once

#include "client/dictionaries/customers/CustomerChoices.h"
#include "client/dictionaries/customers/CustomersListParts.h"
#include "client/objectwindows/lists/DeclaredListWindow.h"

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace Listcontrols {
class TListAutoSearchFilterWnd;
} // namespace Listcontrols

// The window from which a party frame, a payment window or a supplier list takes a customer of the
// dictionary (active customers only): one incremental filter on the column the caller searches by
// (name, VAT number or PESEL; none for any other column), the relation range (purchasers, suppliers
// or all; the user's change runs the query again), the basic or extended view, and adding a
// customer through the customer editor. Each opening starts from the caller's search column and
// range, with the filters emptied. VAT numbers are filtered by their letters and digits, PESELs by
// digits. The REGON button adds a customer found in REGON, shown once the application gave the
// source; a customer added here can be picked at once. Server errors propagate to the action's
// handler. One instance serves the program; GUI thread only.
namespace Clientdictionaries {

class TCustomersListViewWnd;

class TCustomersPickWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    // editor: the customer editor; view: the view dialog; both kept by the caller for the run.
    TCustomersPickWnd(Clientcommons::TServerConnection& connection, Velmocommons::TObjectEditor& editor,
                      TCustomersListViewWnd& view, QWidget* parent = nullptr);

    // 422, 2550 or 432 shows that column's filter; set by the caller before PrepareQuery.
    std::uint32_t SearchColumn = 0;
    // 1 purchasers, 2 suppliers, 3 all.
    int RelationRange = 0;

    void PrepareQuery() override;
    void OnShellLoaded() override;
    // Shows the window in a dialog over caller with that search and range; the picked customer's id,
    // none when cancelled.
    std::optional<std::uint32_t> PickOne(QWidget& caller, std::uint32_t searchColumn, int range);
    // Shows the REGON button; hidden until given a source.
    void SetRegonSource(TNewCustomerSource source);

    struct TNamedCustomer
    {
        std::uint32_t id = 0;
        std::string name;
    };
    // The active customers of the range (1 purchasers, 2 suppliers, 3 all) by name, as the window
    // lists them: what a party frame completes a typed name with.
    std::vector<TNamedCustomer> CustomerNames(int range);

protected:
    void showEvent(QShowEvent* event) override;
    std::unique_ptr<Datacore::TBasicDataObject> GetExternalObject() override;
    QWidget* MakeOwnPart(std::string_view name, QWidget& panel) override;

private:
    void BeforeQueryExecute();
    void ChangeView();
    Listcontrols::TListAutoSearchFilterWnd* FilterOf(std::uint32_t column) const;

    TCustomersListViewWnd& FView;
    TNewCustomerSource FRegonSource;
    std::vector<std::string> FParameters;
    QLabel* FRelationLabel = nullptr;
    TCustomerRelationsRangeFrame* FRelations = nullptr;
    QPushButton* FViewButton = nullptr;
    bool FPreparing = false;
};

} // namespace Clientdictionaries
