/*
 * Keeps one seller window, with the four windows it is built on, and carries a document's seller
 * into it and back. Load fills the window and remembers the issuer and document; Execute shows it
 * modally and, when accepted, writes to that remembered pair. Commit writes the window's state to
 * a pair the caller names, without showing anything. Load must come before Execute, and the
 * remembered objects must still exist then, because only pointers are kept.
 */
#include "client/documents/editor/DocumentSellerDialog.h"

#include "client/commons/seller/PartyCountryRule.h"
#include "client/commons/seller/SellerData.h"
#include "client/dictionaries/accounts/BankAccountsPickWnd.h"
#include "client/dictionaries/accounts/BankAccountsWnd.h"
#include "client/dictionaries/seller/SellerCustomFieldsWnd.h"
#include "client/dictionaries/seller/SellerDetailsWnd.h"
#include "client/dictionaries/seller/SellerWnd.h"
#include "client/framework/forms/QtText.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Clientdocuments {

TDocumentSellerDialog::TDocumentSellerDialog(Companysettings::TMySettings& settings, QWidget& owner)
    : FSettings(settings), FOwner(owner)
{
}

TDocumentSellerDialog::~TDocumentSellerDialog() = default;

Clientdictionaries::TSellerWnd& TDocumentSellerDialog::Window()
{
    // FWindow is made last, as it takes references to the others, so testing it alone is enough:
    // if a constructor throws, the next call builds the set again. The windows also have FOwner as
    // Qt parent, so this object must be destroyed before the owner deletes its children.
    if (FWindow == nullptr) {
        FSavedAccounts = std::make_unique<Clientdictionaries::TBankAccountsPickWnd>(FSettings, &FOwner);
        FAccounts = std::make_unique<Clientdictionaries::TBankAccountsWnd>(FSavedAccounts.get(), &FOwner);
        FDetails = std::make_unique<Clientdictionaries::TSellerDetailsWnd>(&FOwner);
        FCustomFields = std::make_unique<Clientdictionaries::TSellerCustomFieldsWnd>(&FOwner);
        FWindow = std::make_unique<Clientdictionaries::TSellerWnd>(*FAccounts, *FDetails, *FCustomFields, &FOwner);
    }
    return *FWindow;
}

void TDocumentSellerDialog::FillFromSettings(Gxdataspace::TBasicDocument& document)
{
    Clientcommons::FillDocumentSeller(document, FSettings, Clientcommons::CompanyCountryRule());
}

void TDocumentSellerDialog::Load(Gxdataspace::TCustomer& issuer, Gxdataspace::TBasicDocument& document)
{
    FIssuer = &issuer;
    FDocument = &document;
    Window().LoadSeller(issuer, document);
}

bool TDocumentSellerDialog::Execute(const std::string& caption)
{
    // False means nothing was applied, whether because nothing was loaded or because the user
    // cancelled.
    if (FIssuer == nullptr || FDocument == nullptr)
        return false;
    Clientdictionaries::TSellerWnd& window = Window();
    window.setWindowTitle(Velmocommons::ToQString(caption));
    window.InitializeDynamicPopup(&FOwner);
    // The next document's kind names its own issuer; until then the window is the seller's.
    struct TRestore
    {
        Clientdictionaries::TSellerWnd& window;
        ~TRestore()
        {
            window.UninitializeDynamicPopup();
            window.setWindowTitle(Velmocommons::ToQString(Velmocommons::GTL_LngStr("ISSUERFRAME", "DefaultIssuer")));
        }
    } restore{window};
    // Both ways out run the restorer, on acceptance after ApplySeller, so the popup state and
    // caption are reset even if applying throws.
    if (window.exec() != QDialog::Accepted)
        return false;
    window.ApplySeller(*FIssuer, *FDocument);
    return true;
}

void TDocumentSellerDialog::Commit(Gxdataspace::TCustomer& issuer, Gxdataspace::TBasicDocument& document)
{
    // Nothing was loaded: an empty window's state must not reach the document.
    if (FWindow != nullptr)
        FWindow->ApplySeller(issuer, document);
}

} // namespace Clientdocuments
