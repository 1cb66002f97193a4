#pragma once

#include "client/warehouse/documents/InventoryDocumentBaseWnd.h"
#include "client/warehouse/rules/Availability.h"
#include "client/warehouse/rules/NoteDraws.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Ui {
class TGoodsDispatchedNoteWnd;
} // namespace Ui

namespace Clientdictionaries {
class TCustomersPickWnd;
class TProductsPickWnd;
} // namespace Clientdictionaries

namespace Clientdocuments {
class TProductsGridFrame;
} // namespace Clientdocuments

namespace Gxdataspace {
class TGoodsDispatchedNote;
class TStockManagingDocument;
} // namespace Gxdataspace

class QMenu;

// The editor of goods dispatched notes (WZ) and their corrections (WZK), laid out by
// GoodsDispatchedNoteWnd.ui, whose object names are the section's keys; the number field
// (SerialNoFrame) and the items grid (ProductsGridFrame) take the connection and go into the form's
// places. It shows the note's header, the recipient (or an undefined one) and the goods. The
// availability check asks the server for the stock of the goods and cuts the rows that do not fit
// to what is left, flagging them; acceptance runs the same check first and is refused when a row was
// cut, then takes the goods out of the stock. The draw button's menu makes a VAT, VAT MP or margin
// invoice or a receipt from the saved note and stores it at once, or shows a fiscal receipt drawn
// from it in its window; the button is off once a sale document names the note, when the window
// was opened from a sale window, and without the right to write invoices. Section
// GOODSDISPATCHEDNOTEWND. Made once and kept; GUI thread only.
namespace Clientwarehouse {

class TGoodsDispatchedNoteWnd : public TInventoryDocumentBaseWnd
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; recipientsPick may be null (no recipient pick).
    TGoodsDispatchedNoteWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                            Clientdictionaries::TProductsPickWnd& productsPick,
                            Clientdictionaries::TCustomersPickWnd* recipientsPick, QWidget* parent = nullptr);
    ~TGoodsDispatchedNoteWnd() override;

    // Set by the main window: shows a sale document of the kind drawn from the notes in its window
    // over the caller; the id it was saved with, 0 when it was not saved. Null: no fiscal receipt.
    using TDrawSaleDocument = std::function<std::uint32_t(
        std::uint32_t kind, const std::vector<const Gxdataspace::TStockManagingDocument*>& notes, QWidget& caller)>;
    TDrawSaleDocument DrawSaleDocument;
    // Set by the main window: a sale document of the kind was stored from the note.
    std::function<void(std::uint32_t kind, std::uint32_t id)> SaleDocumentStored;

    void OnShellLoaded() override;
    void InitializeDynamicPopup(QWidget* parent) override;
    void UninitializeDynamicPopup() override;

protected:
    void ShowDocument(bool firstTime) override;
    bool TakeDocument(bool validate) override;
    std::vector<Clientcommons::TDocumentCheck> DocumentChecks() const override;
    bool CanAccept() override;
    void AfterAccepted() override;
    // Esc ends an edit in the goods list, never the window.
    bool EscapeStaysInWindow() const override;
    int DefaultPrintHeaders() const override;
    // A new calculation method prices the rows again; a new currency names itself in the total.
    bool ShowAdvanced() override;
    bool FillCorrection(std::uint32_t id) override;
    TNoteControlFacts ControlFacts() const override;
    void ShowControls(const TNoteControls& controls) override;
    void KindChanged() override;
    std::vector<const Gxdataspace::TProduct*> DictionaryProducts() const override;

private:
    Gxdataspace::TGoodsDispatchedNote* Note() const;
    // Copies the controls, asks the server for the stock and cuts the rows that do not fit.
    TAvailability CheckAvailability();
    void VerifyAvailability();
    void BuildDrawMenu();
    // kind: 1 VAT, 2 VAT MP, 9 margin invoice, 7 receipt; made and stored at once.
    void DrawInvoice(std::uint32_t kind);
    void DrawFiscalReceipt();
    // Asks the server whether a sale document names the note.
    void RefreshInvoiced();
    // Copies the controls and asks again whether the note is invoiced (another window may have
    // drawn from it since), the controls following.
    TNoteDrawFacts DrawFacts();
    // Shows the refusal; true when there is one.
    bool Refused(const TNoteDrawRefusal& refusal);
    // Asks each question; true when every answer was Yes.
    bool Confirmed(const std::vector<std::string_view>& questions);
    // After a sale document was stored from the note.
    void SaleDocumentDrawn(std::uint32_t kind, std::uint32_t id);

    std::unique_ptr<Ui::TGoodsDispatchedNoteWnd> FUi;
    Clientdocuments::TProductsGridFrame* FProductsGrid = nullptr;
    QMenu* FDrawInvoiceMenu = nullptr;
    bool FInvoiced = false;
    bool FOpenedFromSaleWindow = false;
    bool FInvoicingRight = false;
};

} // namespace Clientwarehouse
