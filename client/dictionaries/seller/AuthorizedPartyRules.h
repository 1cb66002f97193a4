#pragma once

#include "shared/datamodel/parties/AuthorizedParty.h"

#include <cstdint>
#include <string>
#include <vector>

// The one authorised party of a list as its frame edits it, without Qt: reading the first party not
// marked deleted, the checks before OK in their order, and writing it back (texts trimmed; switched
// off, every party of the list is marked deleted or dropped). Only the first party is ever edited.
namespace Clientdictionaries {

struct TAuthorizedPartyInput
{
    bool use = false;
    std::uint32_t role = 0;
    std::string name;
    std::string address;
    std::uint32_t country = 0;
    std::string nip;
    std::string eori;
    std::string correspondenceAddress;
    std::uint32_t correspondenceCountry = 0;
    std::string email;
    std::string phone;
    std::string gln;
    bool print = false;

    bool operator==(const TAuthorizedPartyInput&) const = default;
};

enum class TAuthorizedPartyIssue {
    // Refusals.
    NoRole,
    NoName,
    // Questions the user may answer Yes to, in this order.
    SuspectedNip,
    NoCountry,
    NoCorrespondenceCountry,
};

bool IsRefusal(TAuthorizedPartyIssue issue);
// The key of its message in section AUTHORIZEDPARTYFRAME.
const char* MessageKeyOf(TAuthorizedPartyIssue issue);

// The first refusal alone, or the questions in order; nothing for a party switched off.
std::vector<TAuthorizedPartyIssue> CheckAuthorizedParty(const TAuthorizedPartyInput& input);

// The first party not marked deleted; use is off (and everything empty) without one.
TAuthorizedPartyInput ReadAuthorizedParty(const Gxdataspace::TAuthorizedPartiesList& parties);
void ApplyAuthorizedParty(const TAuthorizedPartyInput& input, Gxdataspace::TAuthorizedPartiesList& parties);

} // namespace Clientdictionaries
