#pragma once

#include "client/sales/editor/InvoiceBaseWnd.h"

#include <memory>

namespace Ui {
class TRRInvoiceWnd;
} // namespace Ui

namespace Gxdataspace {
class TRRInvoice;
} // namespace Gxdataspace

// The editor of VAT RR invoices, which a buyer of farm produce issues for a flat-rate farmer (a
// TRRInvoice, kind 3), laid out by RRInvoiceWnd.ui: number, issue and purchase dates, the own
// company, the counterparty, the items grid, the payment terms, agreement and delayed ownership.
// Who prints the invoice decides the two groups' captions and the counterparty frame's role
// (a farmer supplier when the purchaser prints it). The advanced dialog edits who prints it, the
// duplicate's date and the calculation method, a changed method 1 or 2 going to every row; the
// grid's funds button the promotion fund deduction. Save
// checks the blanks, then the counterparty's NIP (and a farmer's PESEL) in order, a No stopping it.
// Section RRINVOICEWND. Made once and kept; GUI thread only, server requests on it.
namespace Clientsales {

class TFundsWnd;
class TRRAdvancedWnd;

class TRRInvoiceWnd : public TInvoiceBaseWnd
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; customersPick may be null.
    TRRInvoiceWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                  Clientdictionaries::TProductsPickWnd& productsPick,
                  Clientdictionaries::TCustomersPickWnd* customersPick,
                  QWidget* parent = nullptr);
    ~TRRInvoiceWnd() override;

    void OnShellLoaded() override;
    // The print options' dialog; true when it was confirmed.
    bool ShowRRAdvanced();

protected:
    void DocumentOpened() override;
    void ShowDocument(bool firstTime) override;
    bool TakeDocument(bool validate) override;
    std::vector<Clientcommons::TDocumentCheck> DocumentChecks() const override;
    void UpdateControls() override;
    void IssueDateChanged() override;
    // The copies of the print options' dialog.
    int PrintCopyHeaders() const override;
    int PrintCopyCount() const override;

private:
    void BuildControls(const TSalePickers& pickers);
    void ConnectControls();
    void PaymentTermsChanged();

    Clientcommons::TServerConnection& FConnection;
    std::unique_ptr<Ui::TRRInvoiceWnd> FUi;
    TRRAdvancedWnd* FAdvanced = nullptr;
    TFundsWnd* FFunds = nullptr;
    Clientnumbering::TSerialNoFrame* FSerialNoFrame = nullptr;
    Clientdocuments::TProductsGridFrame* FProductsGrid = nullptr;
    Gxdataspace::TRRInvoice* FDocument = nullptr;
};

} // namespace Clientsales
