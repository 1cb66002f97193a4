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
// The bank accounts, the custom fields and the details (third and authorised parties) are edited in
// their dialogs on copies, taken only after the dialog's OK; the accounts' delete button clears them
// all without a question. The details and custom-fields buttons serve the document kinds that have
// them. Built once and kept; GUI thread only.
namespace Clientdictionaries {

class TBankAccountsWnd;
class TSellerCustomFieldsWnd;
class TSellerDetailsWnd;
class TSellerFrame;

class TSellerWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    // The dialogs, kept by the caller for the program's run.
    TSellerWnd(TBankAccountsWnd& accounts, TSellerDetailsWnd& details, TSellerCustomFieldsWnd& customFields,
               QWidget* parent = nullptr);

    TSellerFrame* SellerFrame = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;

    void LoadSeller(const Gxdataspace::TCustomer& customer, const Gxdataspace::TBasicDocument& document);
    void ApplySeller(Gxdataspace::TCustomer& customer, Gxdataspace::TBasicDocument& document) const;
    void EditCustomFields();
    void EditDetails();
    void EditBankAccounts();
    void ClearBankAccounts();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowAccounts();
    // Shows the dialog modally over this window; true after its OK.
    bool ShowModalOver(Velmocommons::TBaseForm& dialog);

    TBankAccountsWnd& FAccountsWnd;
    TSellerDetailsWnd& FDetailsWnd;
    TSellerCustomFieldsWnd& FCustomFieldsWnd;
    TSellerEdit FEdit;
};

} // namespace Clientdictionaries
