#pragma once

#include "client/documents/editor/DocumentEditorBase.h"
#include "shared/protocol/DocumentKinds.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace Clientdictionaries {
class TCurrencyFrame;
class TCurrencySelectWnd;
} // namespace Clientdictionaries

namespace Gxdataspace {
class TBasicInvoice;
class TCustomer;
class TPaymentDocument;
} // namespace Gxdataspace

// What the editors of a KP, a KW and a remittance form share on the document editor base: the
// amount, its currency and the title, and for a document attached to an invoice the "Attached to:"
// number, printing with the invoice and the amount taken from it. A stored document opened by
// itself hangs in its invoice's list again, loaded from the server. Save refuses a text that is no
// amount and, after the kind's gaps, a number its invoice or a sibling slip has (letter case aside);
// a document attached to a stored invoice is stored at once, linked to it; one of an invoice never
// stored goes to the server with the invoice. Print, Preview and PDF (never the e-mail) save the
// document first, on an A4 sheet only; Discard after edits puts an attached document back as it was
// opened or last printed, after a print it keeps it and closes as saved. Every request goes through
// the store. Made once and kept; GUI thread only.
namespace Clientaccountingdocs {

class TBasePaymentDocWnd : public Clientdocuments::TDocumentEditorBase
{
    Q_OBJECT

public:
    // section: the window's shell section and object name; kind: its documents', whose paper it
    // checks; settings and currencies: the caller's, kept for the window's life.
    TBasePaymentDocWnd(const char* section, Protocol::TDocumentKind kind,
                       Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                       Clientdictionaries::TCurrencySelectWnd& currencies, QWidget* parent);
    ~TBasePaymentDocWnd() override;

    void SetEditMode(int mode) override;
    void done(int result) override;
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
    // Once, from the subclass's constructor, after its form is set up: binds them.
    void BindSharedControls(const TSharedControls& controls);
    // The document's controls that show what its invoice gives, shown once the invoice is found;
    // the subclass binds its own after the shared ones.
    Velmocommons::TObjectBindings<Gxdataspace::TPaymentDocument>& PaymentBindings() { return FPaymentBindings; }

    // The edited document; null before the first opening.
    Gxdataspace::TPaymentDocument* Payment() const;
    Clientdictionaries::TCurrencyFrame& CurrencyFrame() const { return *FCurrencyFrame; }
    // The picked customer, loaded; null when cancelled or without a pick window.
    std::unique_ptr<Gxdataspace::TCustomer> PickParty();
    bool CanPick() const { return static_cast<bool>(PickCustomer); }

    // The first showing finds the invoice of a document opened by itself, then the shared controls
    // show the document.
    void ShowDocument(bool firstTime) override;
    // False, naming the field, for an amount that is no number.
    bool TakeDocument(bool validate) override;
    // The shared controls' enabling; subclasses add theirs after calling it.
    void UpdateControls() override;
    // Stored now: the invoice's next save must not insert it again.
    void AfterInsert(bool closing) override;
    // The caller's document outside a stored invoice goes to the server with its owner.
    bool SavedWithOwner() const override;
    // Runs an output; once printed, the document as it stands is what Discard keeps.
    void RunOutputStep(const std::function<void()>& step) override;

    virtual std::uint32_t GetParentLink() const = 0;
    virtual void LinkToParent(std::uint32_t parentLink) = 0;
    // Adds the document to the matching list of an invoice the window loaded; false when it is refused.
    virtual bool AttachToLoadedParent(Gxdataspace::TBasicInvoice& parent) = 0;
    // Shows the invoice's amount and currency while the box is ticked.
    void AmountFromParentChanged();
    // Puts an attached document back as it was opened or last printed; Discard calls it.
    virtual void RestoreSnapshot();

private:
    // The id of the stored invoice the document hangs in; 0 for none.
    std::uint32_t StoredParentId() const;
    void TakeSnapshot();
    // A stored document opened by itself hangs in its invoice's list again, so that what it takes
    // from the invoice is the invoice's present state.
    void ResolveParent();

    Clientdictionaries::TCurrencySelectWnd& FCurrencies;
    TSharedControls FShared{};
    Clientdictionaries::TCurrencyFrame* FCurrencyFrame = nullptr;
    Velmocommons::TObjectBindings<Gxdataspace::TPaymentDocument> FPaymentBindings;
    // The invoice ResolveParent loaded; it owns the document while it lives.
    std::unique_ptr<Gxdataspace::TBasicInvoice> FLoadedParent;
    // The attached document as it was opened, put back by Discard.
    std::unique_ptr<Datacore::TBasicDataObject> FSnapshot;
};

} // namespace Clientaccountingdocs
