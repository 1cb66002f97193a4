#pragma once

#include <functional>

namespace Gxdataspace {
class TCustomer;
}

// The step that gives a party without a country the company's default one. The countries'
// dictionary decides it, so the application hands the rule in; an empty rule leaves the party as
// it is, and so does a null party.
namespace Clientcommons {

using TPartyCountryRule = std::function<void(Gxdataspace::TCustomer* party)>;

inline void ApplyCountryRule(const TPartyCountryRule& rule, Gxdataspace::TCustomer* party)
{
    if (rule && party != nullptr) {
        rule(party);
    }
}

} // namespace Clientcommons
