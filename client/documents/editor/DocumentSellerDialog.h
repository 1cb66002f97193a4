#pragma once

#include "client/documents/frames/IssuerSellerDialog.h"

#include <memory>

class QWidget;

namespace Clientdictionaries {
class TBankAccountsPickWnd;
class TBankAccountsWnd;
class TSellerCustomFieldsWnd;
class TSellerDetailsWnd;
class TSellerWnd;
} // namespace Clientdictionaries

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// The seller dialog a document window gives its issuer frame: the seller window with its bank
// accounts, details and custom fields dialogs over the window, made at their first use and kept;
// the issuer restored from the company settings. Load remembers the issuer and the document the
// next Execute applies its OK to; both stay the caller's. GUI thread only.
namespace Clientdocuments {

class TDocumentSellerDialog final : public TIssuerSellerDialog
{
public:
    // Both are the caller's and outlive this object.
    TDocumentSellerDialog(Companysettings::TMySettings& settings, QWidget& owner);
    ~TDocumentSellerDialog() override;
    TDocumentSellerDialog(const TDocumentSellerDialog&) = delete;
    TDocumentSellerDialog& operator=(const TDocumentSellerDialog&) = delete;

    void FillFromSettings(Gxdataspace::TBasicDocument& document) override;
    void Load(Gxdataspace::TCustomer& issuer, Gxdataspace::TBasicDocument& document) override;
    bool Execute(const std::string& caption) override;
    void Commit(Gxdataspace::TCustomer& issuer, Gxdataspace::TBasicDocument& document) override;

private:
    Clientdictionaries::TSellerWnd& Window();

    Companysettings::TMySettings& FSettings;
    QWidget& FOwner;
    std::unique_ptr<Clientdictionaries::TBankAccountsPickWnd> FSavedAccounts;
    std::unique_ptr<Clientdictionaries::TBankAccountsWnd> FAccounts;
    std::unique_ptr<Clientdictionaries::TSellerDetailsWnd> FDetails;
    std::unique_ptr<Clientdictionaries::TSellerCustomFieldsWnd> FCustomFields;
    std::unique_ptr<Clientdictionaries::TSellerWnd> FWindow;
    Gxdataspace::TCustomer* FIssuer = nullptr;
    Gxdataspace::TBasicDocument* FDocument = nullptr;
};

} // namespace Clientdocuments
