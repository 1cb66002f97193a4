#pragma once

#include "client/sales/editor/InvoiceBaseWnd.h"
#include "client/sales/rules/FiscalReceiptRules.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QMenu;

namespace Ui {
class TFiscalReceiptWnd;
} // namespace Ui

namespace Companysettings {
class TFiscalDevice;
} // namespace Companysettings

namespace Gxdataspace {
class TFiscalReceipt;
class TRegularInvoice;
} // namespace Gxdataspace

// The editor of a fiscal receipt (a TFiscalReceipt, kind 22), laid out by FiscalReceiptWnd.ui, whose
// object names are the section's keys: the receipt's date, time, number, printed state, invoice and
// order, its payment mode and purchaser's NIP, the items grid and the important note. Print asks,
// checks the input strictly, prints on the registry's active handler under a wait cursor and saves
// the printed receipt; a printed receipt is read-only and draws one VAT, VAT MP or pro forma
// invoice, which the owner's invoice window edits, and then stores only its link to it. The items
// grid's warehouse commands are the base's; a goods dispatched note opens in the owner's note
// window (EditDrawnGdn) and is linked once saved. A save the server refuses after printing keeps
// the receipt printed: Save retries it, Print is never offered again, and closing asks before the
// printed receipt is dropped. Section FISCALRECEIPTWND. Made once and kept; GUI thread only,
// server requests on it.
namespace Clientsales {

class TFiscalPaymentModeFrame;

class TFiscalReceiptWnd : public TInvoiceBaseWnd
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; devices: the registry whose active handler prints.
    TFiscalReceiptWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                      Clientdictionaries::TProductsPickWnd& productsPick, Companysettings::TFiscalDevice& devices,
                      QWidget* parent = nullptr);
    ~TFiscalReceiptWnd() override;

    // Set by the owner: edits the invoice drawn from the receipt in its window over this one and
    // answers the id it was saved with, 0 when it was not saved. None: no invoice can be drawn.
    std::function<std::uint32_t(Gxdataspace::TRegularInvoice& invoice, QWidget& caller)> EditDrawnInvoice;
    // Set by the owner: refreshes the lists a drawn invoice changes.
    std::function<void()> RefreshInvoiceLists;

    bool SaveObject(bool closing) override;
    bool CanCloseOnCancel() override;
    void OnShellLoaded() override;
    // The fiscal printer's print, in place of the printout's.
    void PrintDocument(bool saveFirst, bool switchToEdit) override;
    // An invoice of the kind (1 VAT, 2 VAT MP, 6 pro forma) from the printed receipt.
    void DrawInvoice(std::uint32_t kind);

protected:
    void DocumentOpened() override;
    void ShowDocument(bool firstTime) override;
    bool TakeDocument(bool validate) override;
    // A receipt is dated by the device: no date to confirm, no checks to ask.
    bool IssueDateAccepted() override { return true; }
    std::vector<Clientcommons::TDocumentCheck> DocumentChecks() const override { return {}; }
    // The receipt's state: what may be typed and done now.
    void UpdateControls() override;
    // A printed receipt's rows are no longer edited: Esc in them closes the window.
    bool EscapeStaysInWindow() const override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls(Clientcommons::TServerConnection& connection, Clientdictionaries::TProductsPickWnd& pick);
    void ConnectControls();
    TFiscalReceiptFacts Facts() const;
    void SetLabel(const char* key, const std::string& value);
    void ShowImportantNote(bool shown);
    void SelectDevice();
    void LoadInvoiceNumber();
    // Stores the receipt's invoice link alone; a failure names the invoice saved.
    void StoreInvoiceLink(const Gxdataspace::TRegularInvoice& invoice);

    Companysettings::TFiscalDevice& FDevices;
    std::unique_ptr<Ui::TFiscalReceiptWnd> FUi;
    Clientdocuments::TProductsGridFrame* FProductsGrid = nullptr;
    QMenu* FInvoiceMenu = nullptr;
    Gxdataspace::TFiscalReceipt* FDocument = nullptr;
    std::string FInvoiceNumber;
    bool FPrinting = false;
    bool FPrintedUnsaved = false;
};

} // namespace Clientsales
