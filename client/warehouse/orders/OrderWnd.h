#pragma once

#include "client/framework/editwindows/ObjectBaseWnd.h"
#include "client/printouts/orders/OrderScript.h"
#include "client/warehouse/rules/OrderChecks.h"

#include <functional>
#include <memory>
#include <string>

class QHBoxLayout;
class QMenu;
class QPushButton;
class QToolButton;

namespace Ui {
class TOrderWnd;
} // namespace Ui

namespace Clientdictionaries {
class TCustomersPickWnd;
class TProductsPickWnd;
} // namespace Clientdictionaries

namespace Clientsales {
class TInvoiceGroupFrame;
class TNewGrouppedInvoiceWnd;
class TProductsGridFrame;
} // namespace Clientsales

namespace Gxdataspace {
class TSaleDocument;
} // namespace Gxdataspace

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

namespace Companysettingspages {
class TSerialNoFrame;
} // namespace Companysettingspages

namespace Gxdataspace {
class TOrder;
} // namespace Gxdataspace

// The editor of a draft, estimate, offer or order, laid out by OrderWnd.ui, whose object names are
// the keys of section ORDERWND: the header, seller, purchaser and payment terms; the items grid; the
// devices and raw materials the customer hands over (one materials list on two tabs); three remarks
// with their ready texts. The checks before a save are the order checks' (a draft keeps missing
// party and item data without a question; strict while a printout needs complete data). It previews,
// prints and saves as PDF the order as an estimate, offer, order or specification, saving it first.
// From the items grid it dispatches goods and takes returns, moving the stocks and making a goods
// note as the dispatch window chose, after saving a new order, and checks the planned stocks. A stored
// order loads with its items and materials, under its edit lock unless read-only; a new one is
// inserted and shown again with what the server stored. A cancelled order shows and stays
// cancelled. Esc does not close the window: only Save and Cancel do, Cancel asking before typed
// work is lost and answering OK once the order reached the server during the showing, so the
// caller refreshes its lists. Made once and kept; GUI thread only, server requests on it, their
// failures shown by the guarded handlers and the close query with the order as it was.
namespace Clientwarehouse {

class TAdvancedOrderWnd;
class TDispatchAndReturnWnd;
class TPlannedStocksWnd;

class TOrderWnd : public Velmocommons::TObjectBaseWnd
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; customersPick may be null (no pick buttons).
    TOrderWnd(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
              Clientdictionaries::TProductsPickWnd& productsPick, Clientdictionaries::TCustomersPickWnd* customersPick,
              QWidget* parent = nullptr);
    ~TOrderWnd() override;

    // Set by the main window: refreshes the open lists after a save.
    std::function<void()> RefreshLists;
    // Set by the main window: edits a new invoice of the order in the window of its kind over
    // caller; the id it was saved with, 0 for none. Unset: the order makes no invoices.
    std::function<std::uint32_t(Gxdataspace::TSaleDocument& invoice, QWidget& caller)> EditNewInvoice;

    void SetEditMode(int mode) override;
    bool ApplyControls(bool validate) override;
    void ObjectToControls(bool firstTime) override;
    bool SaveObject(bool closing) override;
    bool CanCloseOnOk() override;
    void BuildPrintout(std::vector<std::string>& markup) override;
    bool StoredDuringShowing() const override { return FStoredOnServer || Printed(); }
    void OnShellLoaded() override;

    Clientsettings::TMySettings& Settings() const { return FSettings; }
    Clientcommons::TServerConnection& Connection() { return Store().Connection(); }
    Gxdataspace::TOrder* Order() const { return FOrder; }
    TDispatchAndReturnWnd& DispatchWnd() const { return *FDispatchWnd; }

    TPlannedStocksWnd& PlannedStocksWnd() const { return *FPlannedStocksWnd; }

    // A dispatch (1) or return (3) of the items, saving a new order first.
    void DispatchOrReturn(int mode);
    // Whether the items will be available; the window keeps its choices for the order.
    void CheckPlannedStocks();
    // A new invoice in the order's group (whole, down payment or final), saving a new order first.
    void AddInvoice();
    Clientsales::TNewGrouppedInvoiceWnd& GroupedInvoiceWnd() const { return *FGroupedInvoiceWnd; }
    Clientsales::TInvoiceGroupFrame& InvoiceGroupFrame() const { return *FInvoiceGroupFrame; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The e-mail goes to the order's customer.
    Gxdataspace::TBasicDocument* OutputDocument() const override;
    Clientsettings::TMySettings* OutputSettings() const override { return &FSettings; }

private:
    // The preview, print and PDF / e-mail buttons with their menus of the four printed kinds.
    void BuildOutputButtons(QWidget& panel, QHBoxLayout& buttons);
    QToolButton* MenuButton(const char* name, QWidget& panel, QHBoxLayout& buttons);
    // A child the window made itself, by its name.
    template <typename TChild> TChild& GuiChild(const char* name) const;
    // Prints the kind by the step, strictly.
    void RunPrintout(Docoutput::TOrderPrintoutKind kind, void (TOrderWnd::*step)(bool, bool));
    void SavePrintoutPdf(bool saveFirst, bool switchToEdit) { SavePdf(saveFirst, switchToEdit, false); }
    void SaveSignedPrintoutPdf(bool saveFirst, bool switchToEdit) { SaveSignedPdf(saveFirst, switchToEdit, false); }
    void SendPrintoutByEmail(bool saveFirst, bool switchToEdit) { SendByEmail(saveFirst, switchToEdit, false); }
    // Walks the failing checks in order; a refusal or a No opens the check's tab and stops.
    bool AskOrderChecks(const TOrderCheckFacts& facts);
    void OpenPage(TOrderPage page);
    std::string Text(const char* key) const;
    void UpdateControls();
    void UpdateCaption();
    void IssueDateChanged();
    void PaymentTermsChanged();
    void UndefinedRecipientToggled(bool checked);
    // The advanced options of the order; the grid follows what they changed.
    void EditAdvancedOptions();

    Clientsettings::TMySettings& FSettings;
    std::unique_ptr<Ui::TOrderWnd> FUi;
    Companysettingspages::TSerialNoFrame* FSerialNoFrame = nullptr;
    Clientsales::TProductsGridFrame* FProductsGrid = nullptr;
    QPushButton* FSave = nullptr;
    QPushButton* FCancel = nullptr;
    TAdvancedOrderWnd* FAdvancedWnd = nullptr;
    TDispatchAndReturnWnd* FDispatchWnd = nullptr;
    TPlannedStocksWnd* FPlannedStocksWnd = nullptr;
    Clientsales::TInvoiceGroupFrame* FInvoiceGroupFrame = nullptr;
    Clientsales::TNewGrouppedInvoiceWnd* FGroupedInvoiceWnd = nullptr;
    // The planned stocks were checked for the order shown.
    bool FPlannedStocksChecked = false;
    Gxdataspace::TOrder* FOrder = nullptr;
    bool FLoading = false;
    // Missing data refuses while a printout needs complete data.
    bool FStrictChecks = false;
    Docoutput::TOrderPrintoutKind FPrintoutKind = Docoutput::TOrderPrintoutKind::Order;
    bool FStoredOnServer = false;
};

} // namespace Clientwarehouse
