#pragma once

#include "client/sales/editor/InvoiceBaseWnd.h"

#include <memory>

namespace Ui {
class TReceiptWnd;
} // namespace Ui

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Clientdictionaries {
class TCustomersPickWnd;
class TProductsPickWnd;
} // namespace Clientdictionaries

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Clientnumbering {
class TSerialNoFrame;
} // namespace Clientnumbering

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

class TIssuerSellerDialog;

class TReceiptWnd : public TInvoiceBaseWnd
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; sellerDialog and customersPick may be null.
    TReceiptWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                Clientdictionaries::TProductsPickWnd& productsPick,
                Clientdictionaries::TCustomersPickWnd* customersPick, TIssuerSellerDialog* sellerDialog,
                QWidget* parent = nullptr);
    ~TReceiptWnd() override;

    void SetEditMode(int mode) override;
    bool ApplyControls(bool validate) override;
    void ObjectToControls(bool firstTime) override;
    void OnShellLoaded() override;

protected:
    Gxdataspace::TBasicInvoice* GetDocument() const override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls(const TSalePickers& pickers);
    void ConnectControls();
    void UpdateControls();
    void IssueDateChanged();
    void PaymentTermsChanged();

    Clientcommons::TServerConnection& FConnection;
    std::unique_ptr<Ui::TReceiptWnd> FUi;
    Clientnumbering::TSerialNoFrame* FSerialNoFrame = nullptr;
    TProductsGridFrame* FProductsGrid = nullptr;
    Gxdataspace::TReceipt* FDocument = nullptr;
    bool FUpdating = false;
};

} // namespace Clientsales
