#pragma once

#include "client/sales/editor/InvoiceBaseWnd.h"
#include "client/sales/rules/RegularInvoiceControls.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Ui {
class TRegularInvoiceWnd;
} // namespace Ui

namespace Datacore {
class TBasicObjectList;
} // namespace Datacore

namespace Gxdataspace {
class TMarginInvoice;
class TProduct;
class TRegularInvoice;
class TSaleDocument;
} // namespace Gxdataspace

// The editor of VAT, VAT MP, pro forma and internal invoices (a TRegularInvoice), laid out by
// RegularInvoiceWnd.ui, whose object names are the section's keys; the number field (SerialNoFrame)
// and the items grid (ProductsGridFrame) take the connection and go into the form's places. It
// shows the kind, issue and duplicate dates, number, date of sale and scope; the seller; the
// purchaser with the undefined recipient of internal invoices; the items grid; the payment terms,
// agreement and delayed ownership; the order the invoice settles. The change handlers keep the
// document in step: a typed issue date takes along the dates that fell on the old one, a picked
// product adds its GTU groups to legacy document groups, switching the kind clears what the new
// kind does not allow and numbers for it. A duplicate's number search picks the stored invoice it
// copies. Save checks the input in order and says what is missing. Esc closes unless the items grid
// has the focus. Section REGULARINVOICEWND. Made once and kept; GUI thread only, server requests on
// it, their failures shown by the close query. Its margin variant (TMarginInvoiceWnd) edits a
// TMarginInvoice with the same controls, the margin procedure in place of the kind list. "Paragon..."
// issues a fiscal receipt for a VAT, VAT MP or pro forma invoice in złoty of fiscal products only,
// through the owner's receipt window, after the checks of ReceiptFromInvoiceChecks and a save; an
// invoice tied to a receipt is never switched to internal.
namespace Clientsales {

class TRegularInvoiceWnd : public TInvoiceBaseWnd
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; customersPick may be null (no purchaser pick).
    TRegularInvoiceWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                       Clientdictionaries::TProductsPickWnd& productsPick,
                       Clientdictionaries::TCustomersPickWnd* customersPick,
                       QWidget* parent = nullptr);

    ~TRegularInvoiceWnd() override;

    // Set by the owner: a fiscal receipt made from the stored invoice, edited in the receipt
    // window over caller; its id, 0 when it was not saved. None: no receipt button.
    std::function<std::uint32_t(Gxdataspace::TRegularInvoice& invoice, QWidget& caller)> IssueFiscalReceipt;
    // Set by the opener while the invoice is drawn from a fiscal receipt: no receipt of its own.
    bool FiscalRelated = false;

    void OnShellLoaded() override;

protected:
    // The window of a variant, its texts in section.
    TRegularInvoiceWnd(std::string section, TRegularInvoiceVariant variant,
                       Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                       Clientdictionaries::TProductsPickWnd& productsPick,
                       Clientdictionaries::TCustomersPickWnd* customersPick,
                       QWidget* parent);

    void DocumentOpened() override;
    void ShowDocument(bool firstTime) override;
    bool TakeDocument(bool validate) override;
    std::vector<Clientcommons::TDocumentCheck> DocumentChecks() const override;
    void UpdateControls() override;

private:
    void BuildControls(const TSalePickers& pickers);
    void ConnectControls();
    Datacore::TBasicObjectList* Records() const;
    void KindSelected(int index);
    // A typed date of issue takes along the dates that fell on the old one.
    void IssueDateTyped();
    void DateOfSaleChanged();
    void ScopeChanged();
    void PaymentTermsChanged();
    void SettingsClicked();
    void ProductPicked(const Gxdataspace::TProduct& product);
    void IssueReceipt();

    Clientcommons::TServerConnection& FConnection;
    std::unique_ptr<Ui::TRegularInvoiceWnd> FUi;
    Clientnumbering::TSerialNoFrame* FSerialNoFrame = nullptr;
    Clientdocuments::TProductsGridFrame* FProductsGrid = nullptr;
    const TRegularInvoiceVariant FVariant;
    // The edited document; exactly one of the two kinds is set with it.
    Gxdataspace::TSaleDocument* FDocument = nullptr;
    Gxdataspace::TRegularInvoice* FRegular = nullptr;
    Gxdataspace::TMarginInvoice* FMargin = nullptr;
    std::uint32_t FInitialKind = 0;
    // A fiscal receipt names the invoice: found when the receipt button asks, or made by it.
    bool FHasReceipt = false;
    QPushButton* FFiscalReceipt = nullptr;
};

} // namespace Clientsales
