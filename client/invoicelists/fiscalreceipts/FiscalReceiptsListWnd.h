#pragma once

#include "client/objectwindows/lists/PeriodListWindow.h"

#include <cstdint>
#include <functional>

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TRegularInvoice;
class TSaleDocument;
} // namespace Gxdataspace

// The saved fiscal receipts of a period (query 93), chosen above the list or, in the advanced view,
// in the side panel's period tree: number padded to six digits, date and time,
// totals, payment mode, printed as a check picture, invoice and order (with the object history's
// columns when the server keeps it), the caption with the number of all receipts and of those
// shown. Rows open in the fiscal receipt window; New and Clone go through the owner's factories;
// a VAT, VAT MP or pro forma invoice is drawn from one printed receipt without an invoice, checked
// on the row and again on the receipt loaded with its edit lock, which a cancelled invoice window
// releases; after a save only the receipt's invoice link is written. A goods dispatched note is drawn
// from one receipt without an invoice or a warehouse document, checked on the receipt loaded with
// its edit lock, and linked to it once saved. Server errors propagate to the action's handler. Kept
// by the window manager; GUI thread only.
namespace Clientinvoicelists {

class TFiscalReceiptsListWnd : public Velmocommons::TPeriodListWindow
{
    Q_OBJECT

public:
    // The settings and the editor are kept by the caller for the program's run.
    TFiscalReceiptsListWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                           Velmocommons::TObjectEditor& editor, QWidget* parent = nullptr);

    // Set by the owner: a new receipt, and a clone of the stored one of the id, edited and saved in
    // the receipt window over the list; the saved id, 0 when nothing was saved. None: disabled.
    std::function<std::uint32_t(QWidget& caller)> NewReceipt;
    std::function<std::uint32_t(std::uint32_t id, QWidget& caller)> CloneReceipt;
    // Set by the owner: edits the invoice drawn from a receipt over the list; its saved id, 0 when
    // it was not saved. None: no invoice is drawn.
    std::function<std::uint32_t(Gxdataspace::TRegularInvoice& invoice, QWidget& caller)> EditDrawnInvoice;
    // Set by the owner: an invoice of the kind and id was drawn and linked (the lists that show
    // invoices follow it).
    std::function<void(std::uint32_t kind, std::uint32_t id)> InvoiceDrawn;
    // Set by the owner: edits the goods dispatched note drawn from a receipt over the list; its
    // saved id, 0 when it was not saved. None: no note is drawn.
    std::function<std::uint32_t(const Gxdataspace::TSaleDocument& receipt, QWidget& caller)> DrawDispatchedNote;

    void PrepareQuery() override;
    void UpdateActions() override;
    void OnShellLoaded() override;
    bool ConfirmDelete() override;

    // An invoice of the kind (1 VAT, 2 VAT MP, 6 pro forma) from the selected receipt.
    void DrawInvoice(std::uint32_t kind);
    // A goods dispatched note from the selected receipt.
    void DrawGdn();

protected:
    void PrepareView() override;

private:
    void AddNewReceipt();
    void CloneSelected();
    // Shows the refusal's error; true when the invoice may be drawn.
    bool MayDrawInvoice(bool invoiced, bool printed);

    Companysettings::TMySettings& FSettings;
};

} // namespace Clientinvoicelists
