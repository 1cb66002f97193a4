#pragma once

#include "client/dictionaries/seller/SellerEdit.h"
#include "client/framework/forms/BaseForm.h"

class QPushButton;

namespace Gxdataspace {
class TBasicDocument;
class TCustomer;
} // namespace Gxdataspace

// The modal window that edits the seller (issuer) of one document. The caller loads it with the
// issuer and the document, shows it, and after OK applies it, as often as it stores the document
// again: every Apply writes the state of the last OK, so a window cancelled later changes nothing.
// The bank accounts are edited in the bank-accounts window on a copy; the delete button clears them
// all without a question. The details and custom-fields buttons show once their dialogs are given.
// Built once and kept; GUI thread only.
namespace Clientdictionaries {

class TBankAccountsWnd;
class TSellerFrame;

class TSellerWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    // accounts: the bank-accounts window, kept by the caller for the program's run.
    explicit TSellerWnd(TBankAccountsWnd& accounts, QWidget* parent = nullptr);

    TSellerFrame* SellerFrame = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;

    void LoadSeller(const Gxdataspace::TCustomer& customer, const Gxdataspace::TBasicDocument& document);
    void ApplySeller(Gxdataspace::TCustomer& customer, Gxdataspace::TBasicDocument& document) const;
    void EditBankAccounts();
    void ClearBankAccounts();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowAccounts();

    TBankAccountsWnd& FAccountsWnd;
    TSellerEdit FEdit;
};

} // namespace Clientdictionaries
