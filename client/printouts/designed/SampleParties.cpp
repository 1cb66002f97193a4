/*
 * Fills the parties of sample documents from the company settings or from fixed example data.
 * SettingsNameTheSeller is the one switch: FillSampleSeller and SamplePlaceOfIssue both ask it, so
 * the seller and the place of issue come from the same source.
 */
#include "client/printouts/designed/SampleParties.h"

#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/parties/Customer.h"

namespace Docoutput {

bool SettingsNameTheSeller(const Companysettings::TMySettings& settings)
{
    // One empty field of the three is enough to bring in the sample firm as a whole; the two
    // sources are not mixed.
    return !settings.SellerName.empty() && !settings.SellerNIP.empty() && !settings.SellerAddress.empty();
}

void FillSampleSeller(Gxdataspace::TCustomer& seller, const Companysettings::TMySettings& settings)
{
    if (SettingsNameTheSeller(settings)) {
        seller.Prop<"name">().SetValue(settings.SellerName);
        seller.Prop<"nip">().SetValue(settings.SellerNIP);
        seller.Prop<"address">().SetValue(settings.SellerAddress);
        // These four take no part in the test above and are copied even when empty.
        seller.Prop<"phone">().SetValue(settings.SellerPhone);
        seller.Prop<"fax">().SetValue(settings.SellerFax);
        seller.Prop<"email">().SetValue(settings.SellerEmail);
        seller.Prop<"website">().SetValue(settings.SellerWebsite);
        return;
    }
    // Fax, e-mail and website are not touched here, so a seller object filled before keeps its old
    // ones.
    seller.Prop<"name">().SetValue("Przedsiębiorstwo Usługowe „Przykład” Sp. z o.o.");
    seller.Prop<"address">().SetValue("ul. Przykładowa 1\r\n00-001 Warszawa");
    seller.Prop<"nip">().SetValue("123-456-78-90");
    seller.Prop<"phone">().SetValue("22 123 45 67");
    seller.Prop<"account">().SetValue("12345678901234567890123456");
}

std::string SamplePlaceOfIssue(const Companysettings::TMySettings& settings)
{
    // A company that is named but has no place of issue yields an empty string, not the sample
    // city.
    return SettingsNameTheSeller(settings) ? settings.PlaceOfIssue : std::string("Warszawa");
}

void FillSamplePrivatePerson(Gxdataspace::TCustomer& person)
{
    person.Prop<"name">().SetValue("Jan Kowalski");
    person.Prop<"address">().SetValue("ul. Kwiatowa 2/3\r\n00-002 Warszawa");
    person.Prop<"nip">().SetValue("987-654-32-10");
}

} // namespace Docoutput
