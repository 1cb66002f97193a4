#pragma once

#include "shared/datamodel/parties/AuthorizedParty.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/parties/CustomField.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"

namespace Companysettings {
class TMySettings;
}

// The seller page's four working lists (custom fields; third and authorised parties, one flag for
// both; bank accounts), filled from the settings' templates, each with a flag its dialog sets. A
// save writes back only the flagged lists, so a list nobody opened keeps its stored order and
// contents exactly. Without Qt; GUI thread only.
namespace Clientsettings {

class TSellerPageLists
{
public:
    // The lists from the settings' templates; every flag off.
    void Load(Companysettings::TMySettings& settings);
    // The flagged lists over the settings' templates.
    void Save(Companysettings::TMySettings& settings) const;

    const Gxdataspace::TCustomFieldsList& CustomFields() const { return FCustomFields; }
    const Gxdataspace::TThirdPartiesList& ThirdParties() const { return FThirdParties; }
    const Gxdataspace::TAuthorizedPartiesList& AuthorizedParties() const { return FAuthorizedParties; }
    const Gxdataspace::TBankAccountsList& BankAccounts() const { return FBankAccounts; }

    // After a dialog's OK: its copies become the lists and their flag goes on.
    void AcceptCustomFields(const Gxdataspace::TCustomFieldsList& edited);
    void AcceptDetails(const Gxdataspace::TThirdPartiesList& thirdParties,
                       const Gxdataspace::TAuthorizedPartiesList& authorizedParties);
    void AcceptBankAccounts(const Gxdataspace::TBankAccountsList& edited);
    // Every account marked deleted (removed when never stored); the flag goes on.
    void ClearBankAccounts();

    bool CustomFieldsChanged() const { return FCustomFieldsChanged; }
    bool DetailsChanged() const { return FDetailsChanged; }
    bool BankAccountsChanged() const { return FBankAccountsChanged; }

private:
    Gxdataspace::TCustomFieldsList FCustomFields;
    Gxdataspace::TThirdPartiesList FThirdParties;
    Gxdataspace::TAuthorizedPartiesList FAuthorizedParties;
    Gxdataspace::TBankAccountsList FBankAccounts;
    bool FCustomFieldsChanged = false;
    bool FDetailsChanged = false;
    bool FBankAccountsChanged = false;
};

} // namespace Clientsettings
