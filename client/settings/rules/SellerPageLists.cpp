/*
 * Keeps editable copies of the seller templates between a load and a save. Load comes first and
 * discards earlier edits; the accept and clear calls then replace or empty single lists and raise
 * their flags; Save writes the flagged ones back. Save is const and leaves the flags on, so a
 * second save writes the same lists again until the next load.
 */
#include "client/settings/rules/SellerPageLists.h"

#include "client/commons/seller/TemplateFills.h"
#include "shared/companysettings/MySettings.h"

namespace Clientsettings {

void TSellerPageLists::Load(Companysettings::TMySettings& settings)
{
    Clientcommons::FillCustomFields(settings.SellerCustomFields(), FCustomFields);
    Clientcommons::FillThirdParties(settings.SellerThirdParties(), FThirdParties);
    Clientcommons::FillAuthorizedParties(settings.SellerAuthorizedParties(), FAuthorizedParties);
    Clientcommons::FillBankAccounts(settings.BankAccountTemplates(), FBankAccounts);
    // With the flags lowered after the refill, a save right after a load writes nothing.
    FCustomFieldsChanged = false;
    FDetailsChanged = false;
    FBankAccountsChanged = false;
}

void TSellerPageLists::Save(Companysettings::TMySettings& settings) const
{
    if (FCustomFieldsChanged)
        Clientcommons::CustomFieldsToTemplates(FCustomFields, settings.SellerCustomFields());
    // Third and authorised parties are accepted together, so one flag writes both.
    if (FDetailsChanged) {
        Clientcommons::ThirdPartiesToTemplates(FThirdParties, settings.SellerThirdParties());
        Clientcommons::AuthorizedPartiesToTemplates(FAuthorizedParties, settings.SellerAuthorizedParties());
    }
    if (FBankAccountsChanged)
        Clientcommons::BankAccountsToTemplates(FBankAccounts, settings.BankAccountTemplates());
}

void TSellerPageLists::AcceptCustomFields(const Gxdataspace::TCustomFieldsList& edited)
{
    FCustomFields.AssignAsNew(edited, false);
    FCustomFieldsChanged = true;
}

void TSellerPageLists::AcceptDetails(const Gxdataspace::TThirdPartiesList& thirdParties,
                                     const Gxdataspace::TAuthorizedPartiesList& authorizedParties)
{
    FThirdParties.AssignAsNew(thirdParties, false);
    FAuthorizedParties.AssignAsNew(authorizedParties, false);
    FDetailsChanged = true;
}

void TSellerPageLists::AcceptBankAccounts(const Gxdataspace::TBankAccountsList& edited)
{
    FBankAccounts.AssignAsNew(edited, false);
    FBankAccountsChanged = true;
}

void TSellerPageLists::ClearBankAccounts()
{
    FBankAccounts.MarkAllDeletedOrRemove();
    // The flag goes on even if the list was already empty, so the next save still writes it.
    FBankAccountsChanged = true;
}

} // namespace Clientsettings
