#pragma once

#include "shared/datacore/requests/DatabaseClient.h"

#include <string>
#include <string_view>

namespace Gxdataspace {
class TCustomer;
} // namespace Gxdataspace

// The REGON search without Qt: the one identifier the user gives, the requests of the customers
// check (extended action 64) and of the search (63), the company document the server answers and
// what a found company gives a customer. Texts are UTF-8.
namespace Clientlookups {

// One entity found in REGON, named after the company document's elements.
struct TCompanyInfo
{
    std::string nip;
    std::string regon;
    std::string krs;
    std::string name;
    std::string address;
};

// The three identifiers as typed, each trimmed.
struct TRegonIdentifiers
{
    std::string nip;
    std::string regon;
    std::string krs;
};

enum class TRegonInputCheck {
    Valid,
    NoIdentifier,
    MultipleIdentifiers,
    // The one identifier fails its check: the user may search anyway.
    DoubtfulNip,
    DoubtfulRegon,
    DoubtfulKrs,
};

// An identifier of blanks counts as none. A NIP with an EU state prefix passes.
TRegonInputCheck CheckRegonInput(const TRegonIdentifiers& input);

// Whether any dictionary customer has the NIP (extended action 64).
Datacore::TRequest CustomersByNipRequest(std::string_view nip);
// The search (63): all three fields, two of them empty, sent as typed.
Datacore::TRequest RegonSearchRequest(const TRegonIdentifiers& input);

// The company document (root "companyinfo"; name, address, nip, regon, krs) into info: a missing
// child keeps its field, other children are ignored. Datacore::EInvalidResponse for a document that
// is not well formed or has another root.
void ReadCompanyInfo(std::string_view content, TCompanyInfo& info);

// The found name, address and NIP, and the NIP's kind a Polish NIP; REGON and KRS are not copied.
void FillCustomerFromCompany(const TCompanyInfo& info, Gxdataspace::TCustomer& customer);

} // namespace Clientlookups
