/*
 * Fills a sample document's issuer and recipient in place, taking the issuer either wholly from
 * the settings or wholly from fixed sample data.
 */
#include "client/accountingdocs/paymentdocs/SampleParties.h"

#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/parties/Customer.h"

namespace Clientaccountingdocs {

namespace {

void SetParty(Gxdataspace::TCustomer& party, const std::string& name, const std::string& address,
              const std::string& nip)
{
    party.Prop<"name">().SetValue(name);
    party.Prop<"address">().SetValue(address);
    party.Prop<"nip">().SetValue(nip);
    party.Prop<"country">().SetValue(1u);
}

} // namespace

void FillSampleParties(Gxdataspace::TBasicDocument& document, const Companysettings::TMySettings& settings)
{
    Gxdataspace::TCustomer& issuer = *document.GetIssuer();
    // All three must be present, so real and invented data do not mix: a name and NIP without an
    // address still give the complete sample company.
    if (!settings.SellerName.empty() && !settings.SellerNIP.empty() && !settings.SellerAddress.empty()) {
        SetParty(issuer, settings.SellerName, settings.SellerAddress, settings.SellerNIP);
        issuer.Prop<"phone">().SetValue(settings.SellerPhone);
        issuer.Prop<"fax">().SetValue(settings.SellerFax);
        issuer.Prop<"email">().SetValue(settings.SellerEmail);
        issuer.Prop<"website">().SetValue(settings.SellerWebsite);
        // The account is not written in this branch, so the issuer keeps the one the document
        // already had; the sample branch sets one.
        document.Header<"place_of_issue">().SetValue(settings.VindicationPlaceOfIssue);
    } else {
        SetParty(issuer, "Przykładowa Firma Sp. z o.o.", "ul. Przykładowa 1\r\n00-950 Warszawa",
                 "5260001246");
        issuer.Prop<"phone">().SetValue("22 123 45 67");
        issuer.Prop<"account">().SetValue("12 1020 1026 0000 1102 0000 0000");
        document.Header<"place_of_issue">().SetValue("Warszawa");
    }
    // Writes name, address, NIP and country only; other fields of the recipient stay as the
    // document holds them.
    SetParty(*document.GetRecipient(), "Jan Kowalski", "ul. Wzorcowa 12\r\n31-000 Kraków", "6760005291");
}

} // namespace Clientaccountingdocs
