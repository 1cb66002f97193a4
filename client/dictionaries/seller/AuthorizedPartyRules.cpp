/*
 * Checks the authorised party's input and carries it to and from the list, without touching a
 * widget. ReadAuthorizedParty turns the list's first visible party into an input value,
 * CheckAuthorizedParty names what is wrong with one, and ApplyAuthorizedParty writes it back.
 * IsRefusal and MessageKeyOf tell the caller how to present each issue. Applying does not repeat
 * the checks, so the caller has to run them first.
 */
#include "client/dictionaries/seller/AuthorizedPartyRules.h"

#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"

namespace Clientdictionaries {

namespace {

std::string Trimmed(const std::string& text)
{
    return Velmocommons::AnsiTrimText(text);
}

} // namespace

// The two issues named here block the input; every other one, a later addition included, is a
// question the user may answer with Yes.
bool IsRefusal(TAuthorizedPartyIssue issue)
{
    return issue == TAuthorizedPartyIssue::NoRole || issue == TAuthorizedPartyIssue::NoName;
}

// The keys belong to the section the caller looks them up in. A new issue needs its case here, or
// it falls through to the empty key at the end.
const char* MessageKeyOf(TAuthorizedPartyIssue issue)
{
    switch (issue) {
    case TAuthorizedPartyIssue::NoRole:
        return "ErrorNoRole";
    case TAuthorizedPartyIssue::NoName:
        return "ErrorNoName";
    case TAuthorizedPartyIssue::SuspectedNip:
        return "SuspectedNIPPrompt";
    case TAuthorizedPartyIssue::NoCountry:
        return "NoCountryPrompt";
    case TAuthorizedPartyIssue::NoCorrespondenceCountry:
        return "NoCorrespondenceCountryPrompt";
    }
    return "";
}

// Returns either one refusal or up to three questions, never both, in the order in which the user
// meets them. Role 0 with an empty name gives NoRole alone; the name comes up on the next attempt.
std::vector<TAuthorizedPartyIssue> CheckAuthorizedParty(const TAuthorizedPartyInput& input)
{
    // A party switched off will be removed, so its leftover field contents do not matter.
    if (!input.use) {
        return {};
    }
    if (input.role == 0) {
        return {TAuthorizedPartyIssue::NoRole};
    }
    if (Trimmed(input.name).empty()) {
        return {TAuthorizedPartyIssue::NoName};
    }
    std::vector<TAuthorizedPartyIssue> questions;
    const std::string nip = Trimmed(input.nip);
    // The NIP is optional: one left empty or holding only spaces raises no question, while a
    // filled one must pass as an EU VAT number.
    if (!nip.empty() && !Velmocommons::IsValidVatEuNumber(nip)) {
        questions.push_back(TAuthorizedPartyIssue::SuspectedNip);
    }
    // A country is asked for only when there is an address to go with it. An address of "Main
    // Street 1" with country 0 raises the question; an empty address with country 0 does not.
    if (!Trimmed(input.address).empty() && input.country == 0) {
        questions.push_back(TAuthorizedPartyIssue::NoCountry);
    }
    if (!Trimmed(input.correspondenceAddress).empty() && input.correspondenceCountry == 0) {
        questions.push_back(TAuthorizedPartyIssue::NoCorrespondenceCountry);
    }
    return questions;
}

// A list without a visible party, or a party without its customer data, gives the default input,
// just as for a party switched off. The use flag is not stored anywhere: it is true because a
// party was found.
TAuthorizedPartyInput ReadAuthorizedParty(const Gxdataspace::TAuthorizedPartiesList& parties)
{
    const Gxdataspace::TAuthorizedParty* party = parties.GetVisibleItem(0);
    if (party == nullptr || party->GetParty() == nullptr) {
        return {};
    }
    const Gxdataspace::TCustomer& entity = *party->GetParty();
    return {.use = true,
            .role = party->Prop<"role">().GetValue(),
            .name = entity.Prop<"name">().GetValue(),
            .address = entity.Prop<"address">().GetValue(),
            .country = entity.Prop<"country">().GetValue(),
            .nip = entity.Prop<"nip">().GetValue(),
            .eori = entity.Prop<"eori">().GetValue(),
            .correspondenceAddress = entity.Prop<"correspondence_address">().GetValue(),
            .correspondenceCountry = entity.Prop<"correspondence_country">().GetValue(),
            .email = entity.Prop<"email">().GetValue(),
            .phone = entity.Prop<"phone">().GetValue(),
            .gln = entity.Prop<"gln">().GetValue(),
            .print = party->Prop<"print">().GetValue()};
}

// The party's presence in the list stands for the use flag, so switching it off empties the list
// and ignores the rest of the input.
void ApplyAuthorizedParty(const TAuthorizedPartyInput& input, Gxdataspace::TAuthorizedPartiesList& parties)
{
    if (!input.use) {
        parties.MarkAllDeletedOrRemove();
        return;
    }
    // An existing party is changed in place and keeps its identity; a new one is added only when
    // none is visible, for example when the earlier ones are flagged deleted.
    Gxdataspace::TAuthorizedParty* party = parties.GetVisibleItem(0);
    if (party == nullptr) {
        party = parties.AddNew();
    }
    party->Prop<"role">().SetValue(input.role);
    party->Prop<"print">().SetValue(input.print);
    Gxdataspace::TCustomer& entity = *party->GetParty();
    // Stored trimmed, matching what CheckAuthorizedParty looked at: " ABC " is saved as "ABC", and
    // a field of spaces as an empty text.
    entity.Prop<"name">().SetValue(Trimmed(input.name));
    entity.Prop<"address">().SetValue(Trimmed(input.address));
    entity.Prop<"country">().SetValue(input.country);
    entity.Prop<"nip">().SetValue(Trimmed(input.nip));
    entity.Prop<"eori">().SetValue(Trimmed(input.eori));
    entity.Prop<"correspondence_address">().SetValue(Trimmed(input.correspondenceAddress));
    entity.Prop<"correspondence_country">().SetValue(input.correspondenceCountry);
    entity.Prop<"email">().SetValue(Trimmed(input.email));
    entity.Prop<"phone">().SetValue(Trimmed(input.phone));
    entity.Prop<"gln">().SetValue(Trimmed(input.gln));
}

} // namespace Clientdictionaries
