#pragma once

#include "client/documents/editor/DocumentEditorBase.h"
#include "client/sales/editor/KsefInvoiceCommands.h"
#include "client/sales/editor/SaleFormParts.h"
#include "client/sales/frames/PaymentDocumentHost.h"
#include "client/sales/rules/InvoiceChecks.h"
#include "client/sales/rules/InvoiceStockRules.h"
#include "client/sales/rules/KsefOperationRules.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/foundation/numbers/Currency.h"
#include "shared/protocol/DocumentKinds.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

namespace Gxdataspace {
class TBasicInvoice;
class TSaleDocument;
class TSettlementsList;
} // namespace Gxdataspace

namespace Clientdocuments {
class TProductsGridFrame;
} // namespace Clientdocuments

// The common editor window of every invoice kind (a TBasicInvoice: sale documents, corrections,
// daily reports), on the document editor base: a kind's window lays out its form in AddFormBody()
// and answers its controls and its checks. To the base's row (Save, Discard, Print, Preview,
// Printer, PDF; object names BSave, BCancel, BPrint, BPreview, BPrinter, BPDF) it adds the KSeF and
// payments buttons; it holds the caption with the KSeF state, making the document a duplicate of a
// stored one and the invoice's own questions (the seller's data, the split payment, the fixed
// rate); its checks stay questions after an output, and a closing save keeps the edit lock. A save refuses a sale document's number that an attached cash voucher already has.
// A new document is inserted with the transfer form, payment and numbered KP or KW the settings ask
// for, none of which stays after a refused insert; the server's id becomes the window's and the
// document is shown again. A stored one sends its changed columns; then the owner's RefreshLists
// runs. A refused save raises the connection's exception: the close query shows it and the window
// stays open with everything typed.
// Closing with Discard after a command saved the document during the showing answers OK, so the
// caller refreshes its lists. Print and PDF save the document first; nothing is saved, shown or
// printed when the printer's sheet is smaller than A5. The printout is the invoice layout script
// with the settings' invoice template and the copy headers of the advanced options; a PDF is named
// after the document's number. The payments command opens the owner's payments window on the
// document (its own button for kinds without a KSeF footer, else an item of the settlements menu);
// payments changed there keep the first save from registering its automatic payment, and a later
// save that changes the amount due moves the automatic payment with it (AutoPaymentFollowsGross.h);
// the payment state (LPaymentState) stands beside the payments command. Warehouse
// and KSeF commands come with their own windows. An invoice its KSeF status seals opens read-only:
// its form disabled and Save off, its payments, outputs and KSeF commands at hand.
// Made once and kept; GUI thread only.
namespace Clientsales {

struct TStoredDocument
{
    std::uint32_t kind = 0;
    std::uint32_t id = 0;
};

class TAdvancedInvoiceWnd;

class TInvoiceBaseWnd : public Clientdocuments::TDocumentEditorBase, public TPaymentDocumentHost
{
    Q_OBJECT

public:
    // kind: the window's documents', whose paper it checks; settings: the caller's, kept for the
    // window's life.
    TInvoiceBaseWnd(std::string section, Protocol::TDocumentKind kind,
                    Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                    QWidget* parent = nullptr);

    // Set by the owner of a pick window of stored invoices: the kind and id the user picked among
    // the kinds of the filter (one bit per kind), nothing when cancelled.
    std::function<std::optional<TStoredDocument>(std::uint32_t kindFilter)> PickStoredDocument;
    // The KSeF operations behind the KSeF button (kinds with a KSeF footer); none: no button.
    TKsefInvoiceCommands* KsefCommands = nullptr;
    // Set by the owner of the payments window: shows the document's payments over this window, its
    // host; true when the payments were changed there.
    std::function<bool(Gxdataspace::TBasicInvoice& document, TInvoiceBaseWnd& host)> ShowPaymentsWindow;
    // Set by the owner of the settlements window: edits the charges and deductions in the list
    // over host; false when cancelled, the list then as it was.
    std::function<bool(Gxdataspace::TSettlementsList& list, TInvoiceBaseWnd& host)> ShowSettlementsWindow;
    // Set by the owner of the order data window: edits the document's order specification and
    // chain over host; false when cancelled, the document then as it was.
    std::function<bool(Gxdataspace::TBasicInvoice& document, TInvoiceBaseWnd& host)> ShowOrderMetricsWindow;
    // Set by the main window: opens the company's seller data (the settings' seller page); true
    // when they were stored. The missing-seller question then offers it, and the invoice takes them.
    std::function<bool()> EditCompanySeller;
    // Set by the owner of a window that issues its goods dispatched notes through the note's
    // window: edits the note drawn from the document over caller and answers its saved id, 0 when
    // it was not saved. None: the note is numbered and inserted silently.
    std::function<std::uint32_t(const Gxdataspace::TSaleDocument& sale, QWidget& caller)> EditDrawnGdn;

    void SetEditMode(int mode) override;
    // The advanced options take the document (and on the first showing the settings' copies) first,
    // the caption follows the document shown.
    void ObjectToControls(bool firstTime) override;
    // The payment state shown again after a save.
    bool SaveObject(bool closing) override;
    void OnShellLoaded() override;
    void BuildPrintout(std::vector<std::string>& markup) override;
    void PreviewDocument(bool saveFirst, bool switchToEdit) override;

    void UpdateActionStates();
    // The edited document becomes a duplicate of the stored document of the kind and id, which is
    // loaded from the server and shown; a kind of another class changes nothing.
    void MakeDuplicateOf(std::uint32_t kind, std::uint32_t id);
    // The number search of a duplicate: the stored document picked among the kinds of the filter's
    // bits becomes the one the edited document copies.
    void PickDuplicateSource(std::uint32_t kindFilter);
    // The items grid's warehouse commands: a goods dispatched note (or for a VAT RR invoice a
    // received one) numbered, inserted and linked silently, the document's own stock movement, or
    // the availability check; each after its refusals in order, the document saved first.
    void RunStockCommand(TInvoiceStockCommand command);
    // A stock document the invoice was drawn from that the server no longer holds is let go.
    void ForgetMissingStockDocument();
    // Copies the controls into the document, shows the advanced options and, on OK, applies them
    // and shows the rows and the issuer again; false when cancelled.
    bool ShowAdvancedOptions();
    // The KSeF button's command: the hook, the checks before it, the operation, the states and
    // the caption again, then AfterKsefOperation.
    void RunKsefCommand(TKsefCommand command);
    // The payments window on the document, for kinds with payments.
    void ShowPayments();
    // The charges and deductions of a kind with a KSeF footer; nothing for another kind.
    void ShowSettlements();
    // The order data of a down-payment or final invoice; the derived windows' menus reach it.
    void ShowOrderMetrics();

    bool SaveForNewPaymentDocument(bool paymentsChanged) override;
    bool SaveForPaymentDocumentEdit() override;
    bool ValidateForPaymentDocument() override;
    void AfterPaymentDocumentCreated(Datacore::TBasicDataObject&) override {}
    void AfterPaymentDocumentEdited(Datacore::TBasicDataObject&) override {}

protected:
    // The grid's stock events run the warehouse commands.
    void BindStockCommands(Clientdocuments::TProductsGridFrame& grid);
    // The correction windows answer these themselves.
    virtual bool CanShowKsefStructure() { return true; }
    virtual bool CanShowKsefVisualization() { return true; }
    virtual bool CanSaveKsefXml() { return true; }
    virtual bool CanSendToKsef() { return true; }
    virtual bool CanMakeKsefOffline() { return true; }
    // After every KSeF command that ran; sent: the invoice is now being processed or accepted.
    virtual void AfterKsefOperation(bool /*sent*/) {}

    // The edited document; null before the first showing.
    Gxdataspace::TBasicInvoice* GetDocument() const;
    std::string Caption() const override;
    // The seller's blanks, the split payment offer and the fixed rate are asked as an invoice asks them.
    bool AskCheck(const Clientcommons::TDocumentCheck& check) override;
    // A sale document's number that an attached cash voucher already has is refused.
    bool ReadyToStore() override;
    // A new document goes in with its follow-ups, withdrawn when the insert fails.
    void InsertDocument() override;
    // Esc ends an edit in the items grid, never the window.
    bool EscapeStaysInWindow() const override;
    // The copies the printout makes and their count; the advanced options' unless a kind keeps its own.
    virtual int PrintCopyHeaders() const;
    virtual int PrintCopyCount() const;
    // Print, print from the preview and PDF save first, and only when the sheet holds an invoice.
    bool SaveObjectFirst() override;
    std::optional<std::string> WritePdf(const std::vector<std::string>& markup, bool asGraphics) override;
    // The invoice, then the cash slips and remittance forms marked to print with it (also when printed
    // from the preview).
    bool Print(const std::vector<std::string>& markup) override;
    // A sale window's form laid out in AddFormBody(), with the number field and the items grid made into
    // its places; a changed purchaser reprices the rows, the number search picks a duplicate's
    // source, the issuer edits the seller through the caller's dialog.
    template <class TForm>
    TSaleParts BuildSaleForm(TForm& form, Clientcommons::TServerConnection& connection, const TSalePickers& pickers)
    {
        form.setupUi(&AddFormBody());
        return BuildSaleParts(SaleFormPlacesOf(form), connection, pickers);
    }
    // The derived window's items grid and issuer block, not owned; null when it has none.
    Clientdocuments::TProductsGridFrame* FItemsGrid = nullptr;
    Clientdocuments::TIssuerFrame* FIssuerFrame = nullptr;
    TAdvancedInvoiceWnd& AdvancedOptions() const { return *FAdvancedInvoiceWnd; }

    // The order the document settles, as the server names it, in label.
    void ShowRelatedOrder(QLabel& label);

    // The stored invoice of the document kind and id, loaded to read; null for a kind that is no
    // invoice.
    std::unique_ptr<Gxdataspace::TBasicInvoice> LoadStoredInvoice(std::uint32_t kind, std::uint32_t id);

    // Whether the missing-seller question offers the company's seller data: a sale document's
    // seller is the company.
    virtual bool OffersCompanySeller() const { return true; }

    // The frames made into the form's places (a form without a purchaser has none in its places).
    TSaleParts BuildSaleParts(const TSaleFormPlaces& places, Clientcommons::TServerConnection& connection,
                              const TSalePickers& pickers);

private:
    // The legal basis of the exemption asked for; false when the user gave none.
    bool AskExemptionBasis();
    // The missing-seller question, No by default; its third button enters the company's seller
    // data without leaving the invoice, which then takes them.
    bool ConfirmMissingSeller();
    void TakeCompanySeller(Gxdataspace::TBasicInvoice& document);
    void BuildKsefButton(QWidget& panel, QHBoxLayout& buttons);
    // The button for kinds with a KSeF footer; the status and UPO items once the invoice has a state.
    void UpdateKsefActions();
    // The checks before an operation that changes the KSeF state; false when they stopped it.
    bool PrepareKsefOperation(TKsefOperation operation);
    void BuildPaymentsButtons(QWidget& panel, QHBoxLayout& buttons);
    TInvoiceStockFacts StockFacts() const;
    // Shows a refusal; true when the command goes on.
    bool StockCommandGoesOn(const TStockCommandStart& start);
    // Paid, part-paid or due with the amount, for a stored document that keeps its payments.
    void UpdatePaymentState();
    void RememberStoredAmountDue();
    // The rows' stock refreshed and checked for the command, the grid shown again after a change
    // and the outcome's message; true when the goods fit.
    bool GoodsFitStockCommand(TInvoiceStockCommand command);
    // False when a new document is not to be saved.
    bool NewDocumentMaySave();
    void AcceptOwnStocks();
    // The note of the kind filled from the document, numbered, inserted and linked; a dispatched
    // note through EditDrawnGdn when it is set.
    void DrawNote(std::uint32_t noteKind);
    // The document names the note and is saved again.
    void LinkNote(std::uint32_t noteKind, std::uint32_t noteId);
    // A save for a payment document: a refusal is shown here and answers false.
    bool SaveQuietly();
    // Shows the paper error and answers false below an A5 sheet.
    bool PaperFits() const;

    QPushButton* FKsefButton = nullptr;
    QMenu* FKsefMenu = nullptr;
    QPushButton* FExtras = nullptr;
    QToolButton* FSettlements = nullptr;
    QAction* FPaymentsItem = nullptr;
    QAction* FSettlementsItem = nullptr;
    QLabel* FPaymentState = nullptr;
    // What the document was to pay as last loaded or saved.
    Velmocommons::Currency FStoredAmountDue;
    TAdvancedInvoiceWnd* FAdvancedInvoiceWnd = nullptr;
    std::optional<Docoutput::TPaperFamily> FKindPaper;
    bool FPaymentsChanged = false;
};

} // namespace Clientsales
