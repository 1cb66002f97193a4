#pragma once

#include "client/dictionaries/seller/SellerData.h"
#include "shared/datamodel/parties/AuthorizedParty.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/parties/CustomField.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"

namespace Gxdataspace {
class TBasicDocument;
} // namespace Gxdataspace

// The seller of one document as the seller window edits it, without Qt: the data and the working
// copies of the issuer's custom fields and bank accounts and of the document's third and authorised
// parties, with a flag for each list a dialog changed. Two states are kept: the one being edited
// and the one of the last OK (or of the load). Apply writes the last OK's state, so a cancelled
// window changes nothing later, and applying twice leaves what applying once left: lists whose flag
// is off are not touched, the others replace their stored items (marked deleted) and drop the copies
// an earlier Apply appended. Lists are copied as new items; nothing here talks to the server.
namespace Clientdictionaries {

// Which of the seller frame's buttons a document offers: none for a correction of a VAT RR invoice.
struct TSellerButtons
{
    bool details = false;
    bool customFields = false;
};
TSellerButtons SellerButtonsFor(const Gxdataspace::TBasicDocument& document);

class TSellerEdit
{
public:
    TSellerEdit() = default;
    TSellerEdit(const TSellerEdit&) = delete;
    TSellerEdit& operator=(const TSellerEdit&) = delete;

    // Both states from the issuer and the document; every flag off.
    void Load(const Gxdataspace::TCustomer& issuer, const Gxdataspace::TBasicDocument& document);
    // The edited state again from the last OK.
    void BeginEdit();
    // The edited state with the controls' data becomes the last OK.
    void Commit(const TSellerData& data);

    // The edited working copies, which the dialogs receive copies of.
    const Gxdataspace::TCustomFieldsList& CustomFields() const { return FEdited.customFields; }
    const Gxdataspace::TThirdPartiesList& ThirdParties() const { return FEdited.thirdParties; }
    const Gxdataspace::TAuthorizedPartiesList& AuthorizedParties() const { return FEdited.authorizedParties; }
    const Gxdataspace::TBankAccountsList& BankAccounts() const { return FEdited.bankAccounts; }
    // After a dialog's OK: its lists become the edited ones and their flag goes on.
    void AcceptCustomFields(const Gxdataspace::TCustomFieldsList& edited);
    void AcceptDetails(const Gxdataspace::TThirdPartiesList& thirdParties,
                       const Gxdataspace::TAuthorizedPartiesList& authorizedParties);
    void AcceptBankAccounts(const Gxdataspace::TBankAccountsList& edited);
    // Every edited account marked deleted (dropped when never stored).
    void ClearBankAccounts();

    // The last OK's data.
    const TSellerData& Data() const { return FAccepted.data; }

    // The last OK's state into the issuer and the document.
    void Apply(Gxdataspace::TCustomer& issuer, Gxdataspace::TBasicDocument& document) const;

private:
    struct TState
    {
        TSellerData data;
        bool customFieldsChanged = false;
        bool detailsChanged = false;
        bool bankAccountsChanged = false;
        Gxdataspace::TCustomFieldsList customFields;
        Gxdataspace::TThirdPartiesList thirdParties;
        Gxdataspace::TAuthorizedPartiesList authorizedParties;
        Gxdataspace::TBankAccountsList bankAccounts;

        void CopyFrom(const TState& other);
    };

    TState FEdited;
    TState FAccepted;
};

} // namespace Clientdictionaries
