#pragma once

// What the FA(3) and the FA_RR(1) generators fill alike from a party of the data model: its
// address and correspondence address, its e-mail and phone, and its bank accounts. The two
// structures name these elements alike, so each step is a template over the structure's classes.

#include "shared/statutory/ksef/generator/KsefCodeSource.h"
#include "shared/statutory/ksef/generator/KsefFaFilling.h"

#include "shared/datamodel/parties/BankAccount.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/parties/Customer.h"

#include <string>

namespace KsefGenerator {

inline std::string CountryCodeOf(const TKsefCodeSource& codes, std::uint32_t countryId)
{
    return countryId == 0 ? std::string() : codes.CountryCode(countryId);
}

// The address always (or only with a text and a country, or a GLN), the correspondence address
// (when given) with a text and a country.
template <class TAddress>
void FillPartyAddresses(TAddress& address, TAddress* correspondence, const Gxdataspace::TCustomer& party,
                        bool always, const TKsefCodeSource& codes)
{
    const std::string text = party.Prop<"address">().GetValue();
    const std::uint32_t country = party.Prop<"country">().GetValue();
    if (always || (!Trimmed(text).empty() && country != 0) ||
        !Trimmed(party.Prop<"gln">().GetValue()).empty()) {
        SetText(address.KodKraju, CountryCodeOf(codes, country));
        Bring(address);
        address.AdresL2.Omitted = false; // the address text decides whether the second line is written
        address.SetAddressText(text);
        SetTrimmedOrOmit(address.GLN, party.Prop<"gln">().GetValue());
    }
    const std::string other = party.Prop<"correspondence_address">().GetValue();
    const std::uint32_t otherCountry = party.Prop<"correspondence_country">().GetValue();
    if (correspondence != nullptr && !Trimmed(other).empty() && otherCountry != 0) {
        SetText(correspondence->KodKraju, CountryCodeOf(codes, otherCountry));
        Bring(*correspondence);
        correspondence->AdresL2.Omitted = false;
        correspondence->SetAddressText(other);
    }
}

// One item of contact data when the party has an e-mail or a phone.
template <class TContacts> void FillContacts(TContacts& contacts, const Gxdataspace::TCustomer& party)
{
    const std::string email = Trimmed(party.Prop<"email">().GetValue());
    const std::string phone = Trimmed(party.Prop<"phone">().GetValue());
    if (email.empty() && phone.empty())
        return;
    auto& item = Fresh(*contacts.Item(0));
    SetTrimmedOrOmit(item.Email, email);
    SetTrimmedOrOmit(item.Telefon, phone);
}

// The party's accounts for KSeF: the single account of a legacy party, else every account of its
// list marked for KSeF. next() gives the next fresh account element, or null past the element's
// limit; false then, when an account was left out.
template <class TNext> bool FillPartyBankAccounts(const Gxdataspace::TCustomer& party, TNext next)
{
    const std::string single = Trimmed(party.Prop<"account">().GetValue());
    if (party.Prop<"legacy_account">().GetValue()) {
        if (single.empty())
            return true;
        auto* item = next();
        if (item != nullptr)
            SetText(item->NrRB, single);
        return item != nullptr;
    }
    const auto* list = party.GetBankAccounts();
    if (list == nullptr)
        return true;
    for (int i = 0; i < list->GetItemCount(); ++i) {
        const auto* account = list->GetItem(i);
        if (account == nullptr || account->IsDeleted() || !account->Prop<"ksef">().GetValue())
            continue;
        auto* item = next();
        if (item == nullptr)
            return false;
        SetText(item->NrRB, Trimmed(account->Prop<"number">().GetValue()));
        SetTrimmedOrOmit(item->SWIFT, account->Prop<"swift">().GetValue());
        SetTrimmedOrOmit(item->NazwaBanku, account->Prop<"bank_name">().GetValue());
        SetTrimmedOrOmit(item->OpisRachunku, account->Prop<"description">().GetValue());
    }
    return true;
}

} // namespace KsefGenerator
