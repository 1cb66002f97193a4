/*
 * Copies the company's settings into a document: first the issuer's own fields, bank accounts and
 * custom fields, then the lists of third and authorized parties. Filling a whole document runs
 * through the same functions that fill a single party, and a correction of an RR invoice branches
 * off to empty lists. What was there before is overwritten or cleared, not merged. The country
 * rule is applied after the party's data is in place.
 */
#include "client/commons/seller/SellerData.h"

#include "client/commons/seller/TemplateFills.h"
#include "shared/datamodel/corrections/CrtDocument.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"

#include <cstdint>

namespace Clientcommons {

using namespace Gxdataspace;

void FillSellerData(TCustomer& party, Companysettings::TMySettings& settings, const TPartyCountryRule& countryRule)
{
    party.Prop<"name">().SetValue(settings.SellerName);
    party.Prop<"address">().SetValue(settings.SellerAddress);
    party.Prop<"country">().SetValue(static_cast<std::uint32_t>(settings.SellerCountry));
    party.Prop<"correspondence_address">().SetValue(settings.SellerCorrespondenceAddress);
    party.Prop<"correspondence_country">().SetValue(static_cast<std::uint32_t>(settings.SellerCorrespondenceCountry));
    party.Prop<"nip">().SetValue(settings.SellerNIP);
    party.Prop<"eori">().SetValue(settings.SellerEORI);
    party.Prop<"krs">().SetValue(settings.SellerKRS);
    party.Prop<"regon">().SetValue(settings.SellerREGON);
    party.Prop<"bdo">().SetValue(settings.SellerBDO);
    party.Prop<"pesel">().SetValue(settings.SellerPESEL);
    party.Prop<"phone">().SetValue(settings.SellerPhone);
    party.Prop<"email">().SetValue(settings.SellerEmail);
    party.Prop<"website">().SetValue(settings.SellerWebsite);
    party.Prop<"fax">().SetValue(settings.SellerFax);
    // The single account text and its flag are blanked, as the accounts go into the list filled
    // next.
    party.Prop<"account">().SetValue(std::string());
    party.Prop<"legacy_account">().SetValue(false);
    FillSellerBankAccounts(party, settings);
    party.Prop<"id_no">().SetValue(settings.SellerIDNo);
    party.Prop<"id_issuer">().SetValue(settings.SellerIDIssuer);
    party.Prop<"id_date">().SetValue(settings.SellerIDDate);
    party.Prop<"taxpayer_status">().SetValue(static_cast<std::uint32_t>(settings.SellerTaxPayerStatus));
    party.Prop<"gln">().SetValue(settings.SellerGLN);
    if (TCustomFieldsList* fields = party.GetCustomFields()) {
        FillCustomFields(settings.SellerCustomFields(), *fields);
    }
    // Runs last so that it judges the country just copied from the settings, not the party's
    // former one.
    ApplyCountryRule(countryRule, &party);
}

void FillSellerBankAccounts(TCustomer& party, Companysettings::TMySettings& settings)
{
    TBankAccountsList* accounts = party.GetBankAccounts();
    if (accounts == nullptr) {
        return;
    }
    // The templates are first turned into accounts in a local list, so the party receives only
    // those that pass the default test.
    TBankAccountsList templates;
    FillBankAccounts(settings.BankAccountTemplates(), templates);
    // Cleared before copying, or the new copies would go too. With no default template the party
    // ends up without accounts.
    accounts->MarkAllDeletedOrRemove();
    for (int i = 0; i < templates.GetItemCount(); ++i) {
        const TBankAccount& account = *templates.GetItem(i);
        if (account.IsDeleted() || !account.Prop<"default">().GetValue()) {
            continue;
        }
        TBankAccount* copy = accounts->AddNew();
        if (copy == nullptr) {
            return;
        }
        copy->AssignAsNew(account, false);
        copy->SetInserted(true);
    }
}

void FillSellerParties(TBasicDocument& document, Companysettings::TMySettings& settings,
                       const TPartyCountryRule& countryRule)
{
    TThirdPartiesList* thirdParties = document.GetThirdParties();
    TAuthorizedPartiesList* authorizedParties = document.GetAuthorizedParties();
    // Both lists are required: when one is missing, the other is left untouched.
    if (thirdParties == nullptr || authorizedParties == nullptr) {
        return;
    }
    if (!DocumentTypeHasSellerParties(document.Header<"document_type">().GetValue())) {
        thirdParties->MarkAllDeletedOrRemove();
        authorizedParties->MarkAllDeletedOrRemove();
        return;
    }
    FillThirdParties(settings.SellerThirdParties(), *thirdParties);
    FillAuthorizedParties(settings.SellerAuthorizedParties(), *authorizedParties);
    for (int i = 0; i < authorizedParties->GetItemCount(); ++i) {
        ApplyCountryRule(countryRule, authorizedParties->GetItem(i)->GetParty());
    }
}

void FillDocumentSeller(TBasicDocument& document, Companysettings::TMySettings& settings,
                        const TPartyCountryRule& countryRule)
{
    if (TCustomer* issuer = document.GetIssuer()) {
        FillSellerData(*issuer, settings, countryRule);
    }
    // The cast gives null for a document that is no correction, which then takes the ordinary
    // path.
    const auto* correction = dynamic_cast<const TCrtDocument*>(&document);
    if (correction == nullptr || !correction->IsRrCorrection()) {
        FillSellerParties(document, settings, countryRule);
        return;
    }
    // Here each list is checked separately, so one is emptied even if the other is missing.
    if (TThirdPartiesList* thirdParties = document.GetThirdParties()) {
        thirdParties->MarkAllDeletedOrRemove();
    }
    if (TAuthorizedPartiesList* authorizedParties = document.GetAuthorizedParties()) {
        authorizedParties->MarkAllDeletedOrRemove();
    }
}

} // namespace Clientcommons
