#pragma once

#include "client/objectwindows/editwindows/ObjectBindings.h"
#include "client/printouts/orders/OrderScript.h"
#include "client/documents/editor/DocumentEditorBase.h"
#include "client/warehouse/orders/OrderInvoicing.h"

#include <functional>
#include <memory>
#include <string>

class QToolButton;

namespace Ui {
class TOrderWnd;
} // namespace Ui

namespace Clientdictionaries {
class TCustomersPickWnd;
class TProductsPickWnd;
} // namespace Clientdictionaries

namespace Clientdocuments {
class TProductsGridFrame;
} // namespace Clientdocuments

namespace Gxdataspace {
class TOrder;
class TOrderData;
} // namespace Gxdataspace

// The editor of a draft, estimate, offer or order, laid out by OrderWnd.ui, whose object names are
// the keys of section ORDERWND, on the document editor base: the header, seller, purchaser and payment
// terms; the items grid; the devices and raw materials the customer hands over (one materials list
// on two tabs); three remarks with their ready texts. The checks before a save are the order checks'
// (a draft keeps missing party and item data without a question; strict while a printout needs
// complete data). It previews, prints and saves as PDF the order as an estimate, offer, order or
// specification, saving it first. From the items grid it dispatches goods and takes returns, moving
// the stocks and making a goods note as the dispatch window chose, after saving a new order, and
// checks the planned stocks. A stored order loads with its items and materials. A cancelled order
// shows and stays cancelled. Esc cancels as Cancel does, but on the items and materials grids. Made
// once and kept; GUI thread only, server requests on it, their failures shown by the guarded handlers
// and the close query with the order as it was.
namespace Clientwarehouse {

class TAdvancedOrderWnd;
class TDispatchAndReturnWnd;
class TPlannedStocksWnd;

class TOrderWnd : public Clientdocuments::TDocumentEditorBase
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; customersPick may be null (no pick buttons).
    TOrderWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
              Clientdictionaries::TProductsPickWnd& productsPick, Clientdictionaries::TCustomersPickWnd* customersPick,
              QWidget* parent = nullptr);
    ~TOrderWnd() override;

    // Set by the main window: the invoices of the order's group on the invoices tab and the new
    // invoice in the group, made over this window; the orders list makes its own with make. Unset:
    // the order makes no invoices and the tab stays empty.
    void SetInvoicing(TMakeOrderInvoicing make);
    const TMakeOrderInvoicing& MakeInvoicing() const { return FMakeInvoicing; }

    void BuildPrintout(std::vector<std::string>& markup) override;
    void OnShellLoaded() override;

    Gxdataspace::TOrder* Order() const;
    TDispatchAndReturnWnd& DispatchWnd() const { return *FDispatchWnd; }

    TPlannedStocksWnd& PlannedStocksWnd() const { return *FPlannedStocksWnd; }

    // A dispatch (1) or return (3) of the items, saving a new order first.
    void DispatchOrReturn(int mode);
    // Whether the items will be available; the window keeps its choices for the order.
    void CheckPlannedStocks();
    // A new invoice in the order's group (whole, down payment or final), saving a new order first.
    void AddInvoice();

protected:
    void ShowDocument(bool firstTime) override;
    bool TakeDocument(bool validate) override;
    std::vector<Clientcommons::TDocumentCheck> DocumentChecks() const override;
    // The fixed rate's question is the invoice base's, with the rate's text.
    std::string CheckText(const char* key) const override;
    void UpdateControls() override;
    // Esc on the items and materials grids stays with them, as in the invoice window.
    bool EscapeStaysInWindow() const override;

private:
    // The preview, print and PDF / e-mail buttons with their menus of the four printed kinds.
    void BuildOutputButtons();
    QToolButton* MenuButton(const char* name);
    // A child the window made itself, by its name.
    template <typename TChild> TChild& GuiChild(const char* name) const;
    // Prints the kind by the step.
    void RunPrintout(Docoutput::TOrderPrintoutKind kind, void (TOrderWnd::*step)(bool, bool));
    void SavePrintoutPdf(bool saveFirst, bool switchToEdit) { SavePdf(saveFirst, switchToEdit, false); }
    void SaveSignedPrintoutPdf(bool saveFirst, bool switchToEdit) { SaveSignedPdf(saveFirst, switchToEdit, false); }
    void SendPrintoutByEmail(bool saveFirst, bool switchToEdit) { SendByEmail(saveFirst, switchToEdit, false); }
    void BindOrderData();
    void PaymentTermsChanged();
    // The advanced options of the order; the grid follows what they changed.
    void EditAdvancedOptions();

    std::unique_ptr<Ui::TOrderWnd> FUi;
    Clientdocuments::TProductsGridFrame* FProductsGrid = nullptr;
    TAdvancedOrderWnd* FAdvancedWnd = nullptr;
    TDispatchAndReturnWnd* FDispatchWnd = nullptr;
    TPlannedStocksWnd* FPlannedStocksWnd = nullptr;
    TMakeOrderInvoicing FMakeInvoicing;
    std::unique_ptr<TOrderInvoicing> FInvoicing;
    Velmocommons::TObjectBindings<Gxdataspace::TOrderData> FOrderData;
    // The planned stocks were checked for the order shown.
    bool FPlannedStocksChecked = false;
    Docoutput::TOrderPrintoutKind FPrintoutKind = Docoutput::TOrderPrintoutKind::Order;
};

} // namespace Clientwarehouse
