#pragma once

#include "client/sales/editor/InvoiceBaseWnd.h"

#include <memory>

namespace Ui {
class TReceiptWnd;
} // namespace Ui

namespace Gxdataspace {
class TReceipt;
} // namespace Gxdataspace

// The editor of receipts, the bills of a seller who charges no VAT (a TReceipt, kind 7), laid out
// by ReceiptWnd.ui, whose object names are the section's keys: number, issue and duplicate dates,
// the seller, the purchaser, the items grid, the payment terms, agreement and delayed ownership.
// The number field (SerialNoFrame) and the items grid (ProductsGridFrame) take the connection and
// go into the form's places. A typed issue date numbers the receipt again; a duplicate's number
// search picks the stored receipt it copies. Save checks the blanks and the purchaser's VAT number
// in order. Section RECEIPTWND. Made once and kept; GUI thread only, server requests on it.
namespace Clientsales {

class TReceiptWnd : public TInvoiceBaseWnd
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; customersPick may be null.
    TReceiptWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                Clientdictionaries::TProductsPickWnd& productsPick,
                Clientdictionaries::TCustomersPickWnd* customersPick,
                QWidget* parent = nullptr);
    ~TReceiptWnd() override;

    void OnShellLoaded() override;

protected:
    void DocumentOpened() override;
    void ShowDocument(bool firstTime) override;
    bool TakeDocument(bool validate) override;
    std::vector<Clientcommons::TDocumentCheck> DocumentChecks() const override;
    void UpdateControls() override;

private:
    void BuildControls(const TSalePickers& pickers);
    void ConnectControls();
    void PaymentTermsChanged();

    Clientcommons::TServerConnection& FConnection;
    std::unique_ptr<Ui::TReceiptWnd> FUi;
    Clientnumbering::TSerialNoFrame* FSerialNoFrame = nullptr;
    Clientdocuments::TProductsGridFrame* FProductsGrid = nullptr;
    Gxdataspace::TReceipt* FDocument = nullptr;
};

} // namespace Clientsales
