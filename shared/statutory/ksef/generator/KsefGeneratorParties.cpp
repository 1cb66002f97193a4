// The parties of the document: seller (Podmiot1), buyer (Podmiot2), third parties (Podmiot3) and
// the authorised party (PodmiotUpowazniony).
#include "shared/statutory/ksef/generator/KsefGenerator.h"
#include "shared/statutory/ksef/generator/KsefDocumentCodes.h"
#include "shared/statutory/ksef/generator/KsefFaFilling.h"
#include "shared/statutory/ksef/generator/KsefPartyFilling.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/parties/AuthorizedParty.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/parties/ThirdParty.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"
#include "shared/xmlschema/values/XsdValue.h"

#include <cctype>

namespace KsefGenerator {

namespace {

using namespace Codes;

using namespace KsefFa_v3_0;
using Gxdataspace::TCustomer;


// Writes the parties of the document: seller, buyer, third parties and the authorised party. A
// customer's tax number is cleaned and split once into this structure, and the split parts then
// decide whether it goes out as a NIP, an EU VAT number, a foreign identifier or none. An explicit
// number type takes precedence over the look of the number. FillParties runs the steps in document
// order, and the buyer and third parties share the identification helpers, while the seller and
// the authorised party are always identified by NIP.
struct TIdentification
{
    std::string Nip, Prefix, Rest;
};

// "pl 123-456-78-90" gives Nip "pl1234567890", Prefix "PL" and Rest "1234567890"; Nip keeps its
// case. The split is blind: "1234567890" gives Prefix "12", so Prefix means a country only once it
// has been compared with a list.
TIdentification IdentificationOf(const TCustomer& customer)
{
    TIdentification id;
    id.Nip = Velmocommons::StripNonAlphanumericCopy(customer.Prop<"nip">().GetValue());
    id.Prefix = id.Nip.substr(0, 2);
    // The cast to unsigned char is required, since std::toupper is undefined for negative char
    // values.
    for (char& c : id.Prefix)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The length test matters: substr(2) throws on a text shorter than two characters.
    id.Rest = id.Nip.size() > 2 ? id.Nip.substr(2) : std::string();
    return id;
}

// The codes come from the enumeration of the schema element itself, so no list of countries is
// kept here. An empty code is never listed.
bool Listed(const Xsd::TXsdElement& element, const std::string& code)
{
    return !code.empty() && element.Value->HasEnumItem(Velmocommons::TMultiVar(code));
}

// NIP, VatUE or NrID chosen by the look of the number: "PL", an EU code, a country code, else NIP.
template <class TData> void IdentifyAutomatically(TData& data, const TIdentification& id)
{
    // The order of the tests decides. "PL" must come before the lists to become a NIP, and the EU
    // list comes before the country list, so a code found in both gives an EU VAT number.
    if (id.Prefix == "PL") {
        Choose(data.NIP);
        SetText(data.NIP, id.Rest);
    } else if (Listed(data.VatUEOpcje.KodUE, id.Prefix)) {
        Choose(data.VatUEOpcje);
        SetText(data.VatUEOpcje.KodUE, id.Prefix);
        SetText(data.VatUEOpcje.NrVatUE, id.Rest);
    } else if (Listed(data.NrIDOpcje.KodKraju, id.Prefix)) {
        Choose(data.NrIDOpcje);
        SetText(data.NrIDOpcje.KodKraju, id.Prefix);
        SetText(data.NrIDOpcje.NrID, id.Rest);
    } else {
        // Nothing was recognised as a prefix, so the first two characters belong to the number and
        // Nip goes out whole.
        Choose(data.NIP);
        SetText(data.NIP, id.Nip);
    }
}

// Handles types 1, 2 and 4 and fills nothing for another value, so a caller has to deal with blank
// numbers and type 3 first.
template <class TData> void IdentifyByType(TData& data, const TIdentification& id, std::uint32_t type)
{
    if (type == 1) {
        Choose(data.NIP);
        // "PL1234567890" and "1234567890" both end as "1234567890".
        SetText(data.NIP, id.Prefix == "PL" ? id.Rest : id.Nip);
    } else if (type == 2) {
        Choose(data.VatUEOpcje);
        SetText(data.VatUEOpcje.KodUE, id.Prefix);
        SetText(data.VatUEOpcje.NrVatUE, id.Rest);
    } else if (type == 4) {
        Choose(data.NrIDOpcje);
        // Without a listed country the code is omitted and the full number kept; writing Rest
        // would lose its first two characters.
        if (Listed(data.NrIDOpcje.KodKraju, id.Prefix)) {
            SetText(data.NrIDOpcje.KodKraju, id.Prefix);
            SetText(data.NrIDOpcje.NrID, id.Rest);
        } else {
            Omit(data.NrIDOpcje.KodKraju);
            SetText(data.NrIDOpcje.NrID, id.Nip);
        }
    }
}

} // namespace

// The invoice's own third parties go before those of the buyer. Both fill the same Podmiot3 list,
// so when its limit is reached the buyer's are the ones left out.
void TKSeFGenerator::FillParties(TKsefFa_Faktura& root)
{
    FillSeller(root);
    FillBuyer(root);
    const TCustomer* buyer = Invoice->GetRecipient();
    AddThirdParties(Invoice->GetThirdParties(), root);
    if (buyer != nullptr)
        AddThirdParties(buyer->GetThirdParties(), root);
    FillAuthorizedParty(root);
}

void TKSeFGenerator::FillSeller(TKsefFa_Faktura& root)
{
    const TCustomer* seller = Invoice->GetIssuer();
    if (seller == nullptr)
        return;
    auto& subject = root.Podmiot1;
    // The name and the NIP are set even when blank, whereas an empty EORI number just drops its
    // element.
    SetText(subject.DaneIdentyfikacyjne.Nazwa, Trimmed(seller->Prop<"name">().GetValue()));
    SetText(subject.DaneIdentyfikacyjne.NIP, Velmocommons::StripNonAlphanumericCopy(seller->Prop<"nip">().GetValue()));
    if (SellerPrefixApplies())
        SetText(subject.PrefiksPodatnika, "PL");
    SetTrimmedOrOmit(subject.NrEORI, seller->Prop<"eori">().GetValue());
    FillAddresses(subject.Adres, &subject.AdresKoresp, *seller, true);
    FillContacts(subject.DaneKontaktowe, *seller);
    // Status 0 means that none is given, and the element is left alone.
    if (const std::uint32_t status = seller->Prop<"taxpayer_status">().GetValue(); status != 0)
        SetNumber(subject.StatusInfoPodatnika, status);
}

void TKSeFGenerator::FillAddresses(TKsefFa_Adres& address, TKsefFa_Adres* correspondence, const TCustomer& party,
                                   bool always)
{
    FillPartyAddresses(address, correspondence, party, always, m_codes);
}

// A customer with no number is marked by BrakID = 1. Besides Podmiot2 this also serves the
// corrected buyers in Podmiot2K.
void TKSeFGenerator::FillBuyerIdentification(const TCustomer& customer, TKsefFa_Podmiot2& data)
{
    const TIdentification id = IdentificationOf(customer);
    if (id.Nip.empty()) {
        Choose(data.BrakID);
        SetNumber(data.BrakID, 1);
    } else {
        const std::uint32_t type = customer.Prop<"nip_type">().GetValue();
        // Type 3 is not accepted for a buyer and falls to the automatic choice; only AddThirdParty
        // writes it, as IDWew.
        if (type == 1 || type == 2 || type == 4)
            IdentifyByType(data, id, type);
        else
            IdentifyAutomatically(data, id);
    }
    SetTrimmedOrOmit(data.Nazwa, customer.Prop<"name">().GetValue());
}

// The empty result is meaningful: callers pass it to SetTrimmedOrOmit, which then leaves IDNabywcy
// out.
std::string TKSeFGenerator::PurchaserIdOf(const TCustomer& customer) const
{
    const std::string id = Trimmed(customer.Prop<"purchaser_id">().GetValue());
    return !id.empty() && DocumentType() == KindCorrection && IsRecipientCorrection ? id : std::string();
}

void TKSeFGenerator::FillBuyer(TKsefFa_Faktura& root)
{
    const TCustomer* buyer = Invoice->GetRecipient();
    if (buyer == nullptr)
        return;
    auto& subject = root.Podmiot2;
    FillBuyerIdentification(*buyer, subject.DaneIdentyfikacyjne);
    SetTrimmedOrOmit(subject.NrEORI, buyer->Prop<"eori">().GetValue());
    FillAddresses(subject.Adres, &subject.AdresKoresp, *buyer, false);
    FillContacts(subject.DaneKontaktowe, *buyer);
    SetTrimmedOrOmit(subject.NrKlienta, buyer->Prop<"customer_no">().GetValue());
    SetTrimmedOrOmit(subject.IDNabywcy, PurchaserIdOf(*buyer));
    // Both markers are always written for a buyer, 1 for yes and 2 for no.
    SetNumber(subject.JST, buyer->Prop<"local_government_unit">().GetValue() ? 1 : 2);
    SetNumber(subject.GV, buyer->Prop<"vat_group">().GetValue() ? 1 : 2);
}

void TKSeFGenerator::AddThirdParties(const Gxdataspace::TThirdPartiesList* parties, TKsefFa_Faktura& root)
{
    if (parties == nullptr)
        return;
    for (int i = 0; i < parties->GetItemCount(); ++i) {
        const Gxdataspace::TThirdParty* party = parties->GetItem(i);
        if (party != nullptr && !party->IsDeleted() && party->Prop<"use">().GetValue())
            AddThirdParty(*party, root);
    }
}

void TKSeFGenerator::AddThirdParty(const Gxdataspace::TThirdParty& party, TKsefFa_Faktura& root)
{
    const TCustomer* customer = party.GetParty();
    // A third party without a customer is dropped before an item is requested, so it uses up no
    // place in the list.
    if (customer == nullptr)
        return;
    TKsefFa_FakturaPodmiot3* item = root.Podmiot3.Item(root.Podmiot3.LastIndex() + 1);
    if (item == nullptr) {
        Messages.push_back(LimitMessage(PathOf(root.Podmiot3), 100));
        return;
    }
    auto& subject = Fresh(*item);
    SetTrimmedOrOmit(subject.IDNabywcy, PurchaserIdOf(*customer));
    SetTrimmedOrOmit(subject.NrEORI, customer->Prop<"eori">().GetValue());
    auto& data = subject.DaneIdentyfikacyjne;
    SetTrimmedOrOmit(data.Nazwa, customer->Prop<"name">().GetValue());
    const TIdentification id = IdentificationOf(*customer);
    const std::uint32_t type = customer->Prop<"nip_type">().GetValue();
    // A missing number is tested before the type, so even a party of type 3 gets BrakID when its
    // number is blank.
    if (id.Nip.empty()) {
        Choose(data.BrakID);
        SetNumber(data.BrakID, 1);
    } else if (type == 3) {
        Choose(data.IDWew);
        // Separators were stripped earlier, so the hyphen is put back after ten characters:
        // "123456789012345" becomes "1234567890-12345". Characters past the fifteenth are cut off.
        SetText(data.IDWew, id.Nip.substr(0, 10) + "-" + (id.Nip.size() > 10 ? id.Nip.substr(10, 5) : ""));
    } else if (type != 0) {
        IdentifyByType(data, id, type);
    } else {
        IdentifyAutomatically(data, id);
    }
    FillAddresses(subject.Adres, &subject.AdresKoresp, *customer, false);
    FillContacts(subject.DaneKontaktowe, *customer);
    const std::uint32_t role = party.Prop<"role">().GetValue();
    // A listed role is written by its number; the other role needs its own branch with a marker
    // and a description.
    if (role != RoleOther) {
        Choose(subject.Rola);
        SetNumber(subject.Rola, role);
    } else {
        Choose(subject.RolaInna);
        SetNumber(subject.RolaInna.RolaInna, 1);
        SetText(subject.RolaInna.OpisRoli, party.Prop<"role_description">().GetValue());
    }
    // The share is a fraction and is written as a percentage, for additional buyers only: 0.335
    // gives 33.5. Rounding to six places removes binary noise, as 0.07 * 100 is slightly above 7
    // in a double.
    const double share = party.Prop<"share">().GetValue();
    if (share >= 0 && share <= 1 && role == RoleAdditionalBuyer)
        SetDecimal(subject.Udzial, Velmocommons::RoundTo(share * 100, 6), AmountDecimals(share * 100));
    SetTrimmedOrOmit(subject.NrKlienta, customer->Prop<"customer_no">().GetValue());
}

// Only the first usable party is written: the loop passes over deleted ones and those without a
// customer, and returns after filling item 0.
void TKSeFGenerator::FillAuthorizedParty(TKsefFa_Faktura& root)
{
    const Gxdataspace::TAuthorizedPartiesList* parties = Invoice->GetAuthorizedParties();
    if (parties == nullptr)
        return;
    for (int i = 0; i < parties->GetItemCount(); ++i) {
        const Gxdataspace::TAuthorizedParty* party = parties->GetItem(i);
        if (party == nullptr || party->IsDeleted() || party->GetParty() == nullptr)
            continue;
        const TCustomer& customer = *party->GetParty();
        auto& subject = Fresh(*root.PodmiotUpowazniony.Item(0));
        SetTrimmedOrOmit(subject.NrEORI, customer.Prop<"eori">().GetValue());
        SetText(subject.DaneIdentyfikacyjne.NIP,
                Velmocommons::StripNonAlphanumericCopy(customer.Prop<"nip">().GetValue()));
        SetText(subject.DaneIdentyfikacyjne.Nazwa, Trimmed(customer.Prop<"name">().GetValue()));
        FillAddresses(subject.Adres, &subject.AdresKoresp, customer, true);
        const std::string email = Trimmed(customer.Prop<"email">().GetValue());
        const std::string phone = Trimmed(customer.Prop<"phone">().GetValue());
        // The contact item is requested only if there is an e-mail or a phone number, so that no
        // empty one is created.
        if (!email.empty() || !phone.empty()) {
            auto& contacts = Fresh(*subject.DaneKontaktowe.Item(0));
            SetTrimmedOrOmit(contacts.EmailPU, email);
            SetTrimmedOrOmit(contacts.TelefonPU, phone);
        }
        SetNumber(subject.RolaPU, party->Prop<"role">().GetValue());
        return;
    }
}

} // namespace KsefGenerator
