#pragma once

#include "client/objectwindows/editwindows/ObjectBaseWndEx.h"
#include "client/objectwindows/editwindows/ObjectBindings.h"

#include <cstdint>
#include <functional>
#include <memory>

class QTabWidget;

namespace Gxdataspace {
class TProduct;
} // namespace Gxdataspace

namespace Ui {
class TProductWnd;
} // namespace Ui

// The editor of one product of the dictionary: name (with its translations per document language,
// saved with the product), description, unit, VAT rate, net and gross
// prices (the typed one is the base price, drawn in maroon, and the other follows it), discount,
// EAN, producer's code, fiscal data, remarks, the active flag and the GTU groups. A price edit recalculates
// on Enter, and on leaving it only when it was changed; the rate recalculates whenever it is left or chosen.
// Save first takes a pending price edit, then refuses input in the order of ProductRules, and refuses a
// second product of the same name (the server's duplicate check), keeping the window open with the input. A
// new product starts with the company's default unit and rate.
// For a user who may change the inventory, the stock tab switches the product's stock management on
// (saving a new product first) or off, at once and after a prompt, and Save also stores the stock
// item's purchase price and minimum stocks: the stock item is loaded for editing before anything is
// written (a refusal says so and keeps the window open) and the product keeps its edit lock until the
// stock item is stored. A window that switched stock management closes accepted, so that its caller
// refreshes. The stock tab's change and history buttons open the warehouse's windows (ProductStockCommands).
// The suppliers tab lists the product's suppliers, saved with the product. The form is ProductWnd.ui; the fields are bound to the product's properties and every
// request goes through the store. One instance serves the program; GUI thread only.
namespace Clientdictionaries {

class TCustomersPickWnd;
class TProductTranslatedValuesWnd;

class TProductWnd : public Velmocommons::TObjectBaseWndEx
{
    Q_OBJECT

public:
    explicit TProductWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);
    ~TProductWnd() override;

    bool SaveObject(bool closing) override;
    bool ApplyControls(bool validate) override;
    void ObjectToControls(bool firstTime) override;
    void OnShellLoaded() override;

    void done(int result) override;
    // The customers pick window of the suppliers tab, made at its first use and kept by the caller;
    // the tab shows to a user who may change the inventory once it is set.
    void SetSuppliersPick(std::function<TCustomersPickWnd&()> pick);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BindFields();
    // Derived looks: the price colours, the fiscal name's enabling and the stock tab.
    void UpdateControls();
    // Reformats the edited price or rate and recomputes the other price.
    void RecalculatePrices(QWidget* sender);
    void ShowPrices();
    void ShowFault(const char* messageKey, QWidget* field);
    bool MayChangeStock() const;
    void ShowStockItem();
    // The stored stock alone, leaving the typed price and minimums.
    void ShowCurrentState();
    // The product update and the stock item's, the product's lock held until both are stored.
    bool UpdateWithStockItem();
    void SwitchStockManagement();

    std::unique_ptr<Ui::TProductWnd> FUi;
    // The form's top widget (PGC), which the form object does not hold.
    QTabWidget* FPages = nullptr;
    Clientcommons::TServerConnection& FConnection;
    Velmocommons::TObjectBindings<Gxdataspace::TProduct> FBindings;
    Gxdataspace::TProduct* FProduct = nullptr;
    // 0: the product is not stock-managed, or the user may not change the inventory.
    std::uint32_t FStockItemId = 0;
    // A child of the window, kept with it.
    TProductTranslatedValuesWnd* FTranslatedValuesWnd;
    // Stock management was switched (or the product saved for it) during this opening.
    bool FChanged = false;
};

} // namespace Clientdictionaries
