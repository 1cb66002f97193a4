#pragma once

#include "client/framework/editwindows/ObjectBaseWndEx.h"

#include <memory>
#include <string>
#include <vector>

class QAction;
class QToolButton;

namespace Clientdictionaries {
class TCurrencyFrame;
class TCurrencySelectWnd;
} // namespace Clientdictionaries

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

namespace Companysettingspages {
class TSerialNoFrame;
} // namespace Companysettingspages

namespace Gxdataspace {
class TBasicInvoice;
class TPaymentReceipt;
} // namespace Gxdataspace

namespace Ui {
class TPaymentReceiptWnd;
} // namespace Ui

// The editor of one cash slip, KP (cash received) or KW (cash paid out): its kind, number, date,
// payer, payee, amount, currency and title, and for a slip attached to an invoice the "Attached to:"
// number, printing with the invoice and the amount taken from it. Switching KP and KW swaps payer
// and payee and proposes the number of the new kind; an attached slip keeps its kind. Save refuses
// a number its invoice or a sibling slip has (letter case aside), a missing number and a text that
// is no amount, and asks before it saves without a payer, a payee or a positive amount. Discard
// after edits puts an attached slip back as it was opened, after a print it keeps it. A slip
// attached to a stored invoice is stored at once, linked to it; one of an invoice never stored goes
// to the server with the invoice. The form is
// PaymentReceiptWnd.ui; every request goes through the store. Print, Preview and PDF save the
// slip first and lay out its two copies on an A4 sheet (nothing is saved or printed on a smaller
// one); Discard after a print closes as saved. Made once and kept; GUI thread only.
namespace Clientaccountingdocs {

class TPaymentReceiptWnd : public Velmocommons::TObjectBaseWndEx
{
    Q_OBJECT

public:
    // settings and currencies: the caller's, kept for the window's life.
    TPaymentReceiptWnd(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
                       Clientdictionaries::TCurrencySelectWnd& currencies, QWidget* parent = nullptr);
    ~TPaymentReceiptWnd() override;

    void SetEditMode(int mode) override;
    bool SaveObject(bool closing) override;
    bool ApplyControls(bool validate) override;
    void ObjectToControls(bool firstTime) override;
    void done(int result) override;
    void OnShellLoaded() override;
    void BuildPrintout(std::vector<std::string>& markup) override;
    void PrintDocument(bool saveFirst, bool switchToEdit) override;
    void PreviewDocument(bool saveFirst, bool switchToEdit) override;
    void SavePdf(bool saveFirst, bool switchToEdit, bool asGraphics) override;
    Clientsettings::TMySettings& Settings() const { return FSettings; }

private:
    // An update of a stored slip, an insert of a new one, linked to its invoice when it hangs in a
    // stored invoice's list.
    void StoreSlip();
    void KindChosen(int index);
    void UpdateControlStates();
    // Shows the invoice's amount and currency while the box is ticked.
    void AmountFromParentChanged();
    // True when the check passes; otherwise asks the prompt, or shows the error and answers false.
    bool ConfirmOrError(bool missing, const char* promptKey, const char* errorKey, bool alwaysError);
    void TakeSnapshot();
    // A stored slip opened by itself hangs in its invoice's list again, loaded from the server, so
    // that what it takes from the invoice is the invoice's present state.
    void ResolveParent();
    void BuildOutputButtons();
    // Shows the paper error and answers false below an A4 sheet.
    bool PaperFits() const;
    // Runs an output; once printed, the slip as it stands is what Discard keeps.
    template <typename TOutput> void RunOutput(TOutput output);

    std::unique_ptr<Ui::TPaymentReceiptWnd> FUi;
    Clientsettings::TMySettings& FSettings;
    Companysettingspages::TSerialNoFrame* FSerialNoFrame = nullptr;
    Clientdictionaries::TCurrencyFrame* FCurrencyFrame = nullptr;
    Gxdataspace::TPaymentReceipt* FReceipt = nullptr;
    QToolButton* FPdf = nullptr;
    QAction* FSaveAsPdf = nullptr;
    std::uint32_t FLoadedKind = 0;
    int FKindIndex = -1;
    // The invoice ResolveParent loaded; it owns the slip while it lives.
    std::unique_ptr<Gxdataspace::TBasicInvoice> FLoadedParent;
    // The attached slip as it was opened, put back by Discard.
    std::unique_ptr<Datacore::TBasicDataObject> FSnapshot;
};

} // namespace Clientaccountingdocs
