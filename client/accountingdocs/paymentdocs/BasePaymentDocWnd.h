#pragma once

#include "client/accountingdocs/rules/PaymentDocumentRules.h"
#include "client/framework/editwindows/ObjectBaseWndEx.h"
#include "client/framework/editwindows/PdfMenuEntries.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace Clientdictionaries {
class TCurrencyFrame;
class TCurrencySelectWnd;
} // namespace Clientdictionaries

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

namespace Gxdataspace {
class TBasicInvoice;
class TCustomer;
class TPaymentDocument;
} // namespace Gxdataspace

// What the editors of a KP, a KW and a remittance form share: the amount, its currency and the
// title, and for a document attached to an invoice the "Attached to:" number, printing with the
// invoice and the amount taken from it. A stored document opened by itself hangs in its invoice's
// list again, loaded from the server. Save refuses a number its invoice or a sibling slip has
// (letter case aside) and a text that is no amount; a document attached to a stored invoice is
// stored at once, linked to it; one of an invoice never stored goes to the server with the invoice.
// Print, Preview and PDF save the document first, on an A4 sheet only; Discard after edits puts an
// attached document back as it was opened, after a print it keeps it and closes as saved. Every
// request goes through the store. Made once and kept; GUI thread only.
namespace Clientaccountingdocs {

class TBasePaymentDocWnd : public Velmocommons::TObjectBaseWndEx
{
    Q_OBJECT

public:
    // settings and currencies: the caller's, kept for the window's life.
    TBasePaymentDocWnd(const char* name, const char* section, Clientcommons::TServerConnection& connection,
                       Clientsettings::TMySettings& settings, Clientdictionaries::TCurrencySelectWnd& currencies,
                       QWidget* parent);
    ~TBasePaymentDocWnd() override;

    void SetEditMode(int mode) override;
    bool SaveObject(bool closing) override;
    bool ApplyControls(bool validate) override;
    void ObjectToControls(bool firstTime) override;
    void done(int result) override;
    void OnShellLoaded() override;
    Clientsettings::TMySettings& Settings() const { return FSettings; }
    // Set by the owner of the customers pick window: the id of the customer picked over caller,
    // none when cancelled. Unset, the pick buttons stay disabled.
    std::function<std::optional<std::uint32_t>(QWidget& caller)> PickCustomer;

protected:
    // The shared controls of the subclass's form; the currency frame goes into currencyPlace.
    struct TSharedControls
    {
        QLabel* attachedTo;
        QCheckBox* printWithParent;
        QLineEdit* amount;
        QCheckBox* amountFromParent;
        QLineEdit* agreement;
        QBoxLayout* currencyPlace;
    };
    // Once, from the subclass's constructor, after its form is set up.
    void BindSharedControls(const TSharedControls& controls);
    // Once, after the subclass's tab order: the Print, Preview, Printer and PDF buttons under the
    // form, after lastField and before Save.
    void AddOutputButtons(QWidget& lastField);

    // The edited document; null before the first opening.
    Gxdataspace::TPaymentDocument* Document() const { return FDocument; }
    Clientdictionaries::TCurrencyFrame& CurrencyFrame() const { return *FCurrencyFrame; }
    std::string Text(const char* key) const;
    // Asks the checks' questions in order over the document's missing data; false at the first
    // refusal.
    bool ConfirmMissingData(const std::vector<TMissingDataCheck>& checks);
    // The picked customer, loaded; null when cancelled or without a pick window.
    std::unique_ptr<Gxdataspace::TCustomer> PickParty();
    bool CanPick() const { return static_cast<bool>(PickCustomer); }

    virtual std::uint32_t GetParentLink() const = 0;
    virtual void LinkToParent(std::uint32_t parentLink) = 0;
    // Adds the document to the matching list of an invoice the window loaded; false when it is refused.
    virtual bool AttachToLoadedParent(Gxdataspace::TBasicInvoice& parent) = 0;
    // The shared controls' enabling; subclasses add theirs after calling it.
    virtual void UpdateControlStates();
    // Shows the invoice's amount and currency while the box is ticked.
    void AmountFromParentChanged();
    // Puts an attached document back as it was opened or last printed; Discard calls it.
    virtual void RestoreSnapshot();

private:
    // An update of a stored document, an insert of a new one, linked to its invoice when it hangs in
    // a stored invoice's list.
    void StoreDocument();
    bool ConfirmOrError(bool missing, const TMissingDataCheck& check);
    void TakeSnapshot();
    // A stored document opened by itself hangs in its invoice's list again, so that what it takes
    // from the invoice is the invoice's present state.
    void ResolveParent();
    // Shows the paper error and answers false below an A4 sheet.
    bool PaperFits() const;
    // Runs an output; once printed, the document as it stands is what Discard keeps.
    void RunOutputStep(const std::function<void()>& step) override;

    const char* FSection;
    Clientsettings::TMySettings& FSettings;
    Clientdictionaries::TCurrencySelectWnd& FCurrencies;
    TSharedControls FShared{};
    Clientdictionaries::TCurrencyFrame* FCurrencyFrame = nullptr;
    Gxdataspace::TPaymentDocument* FDocument = nullptr;
    QToolButton* FPdf = nullptr;
    std::unique_ptr<Velmocommons::TPdfMenuEntries> FPdfEntries;
    // The invoice ResolveParent loaded; it owns the document while it lives.
    std::unique_ptr<Gxdataspace::TBasicInvoice> FLoadedParent;
    // The attached document as it was opened, put back by Discard.
    std::unique_ptr<Datacore::TBasicDataObject> FSnapshot;
};

} // namespace Clientaccountingdocs
