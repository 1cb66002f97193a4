/*
 * Checks the identifiers the user typed, builds the two server requests and carries a found
 * company from the server's document into a customer. The functions share no state: what
 * ReadCompanyInfo puts into a TCompanyInfo is what FillCustomerFromCompany later copies. Nothing
 * here sends a request or talks to the user; the callers do that.
 */
#include "client/lookups/regon/RegonRules.h"

#include "client/lookups/regon/LookupRequests.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/files/XmlUtils.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"

namespace Clientlookups {

namespace {

constexpr unsigned RegonPolishNip = 1;

} // namespace

TRegonInputCheck CheckRegonInput(const TRegonIdentifiers& input)
{
    // Each test adds 0 or 1, so a NIP with a REGON gives 2 and is refused before either is
    // validated. Emptiness is plain empty(), so the fields must arrive trimmed: a single blank
    // would count as given.
    const int given = !input.nip.empty() + !input.regon.empty() + !input.krs.empty();
    if (given == 0) {
        return TRegonInputCheck::NoIdentifier;
    }
    if (given > 1) {
        return TRegonInputCheck::MultipleIdentifiers;
    }
    if (!input.nip.empty()) {
        return Velmocommons::IsValidVatEuNumber(input.nip) ? TRegonInputCheck::Valid : TRegonInputCheck::DoubtfulNip;
    }
    if (!input.regon.empty()) {
        return Velmocommons::IsValidRegon(input.regon) ? TRegonInputCheck::Valid : TRegonInputCheck::DoubtfulRegon;
    }
    // With exactly one identifier given and the other two ruled out, krs is not empty here.
    return Velmocommons::IsKrsNumber(input.krs) ? TRegonInputCheck::Valid : TRegonInputCheck::DoubtfulKrs;
}

Datacore::TRequest CustomersByNipRequest(std::string_view nip)
{
    return ExtendedRequest(Protocol::TExtendedAction::FindCustomersByNip, {{"nip", std::string(nip)}});
}

Datacore::TRequest RegonSearchRequest(const TRegonIdentifiers& input)
{
    return ExtendedRequest(Protocol::TExtendedAction::SearchRegon,
                           {{"nip", input.nip}, {"regon", input.regon}, {"krs", input.krs}});
}

void ReadCompanyInfo(std::string_view content, TCompanyInfo& info)
{
    try {
        // Parsing and the root check come before the first write, so a failure in either leaves
        // info as it was.
        const Velmocommons::XmlDocument document = Velmocommons::XmlDocument::Parse(content);
        if (Velmocommons::GetXmlElementName(document.Root()) != "companyinfo") {
            Datacore::RaiseInvalidResponse("no companyinfo root");
        }
        for (const Velmocommons::XmlElement& child : document.Root().ChildElements()) {
            const std::string name = Velmocommons::GetXmlElementName(child);
            // An unknown element gives nullptr and is skipped; a repeated one overwrites the
            // earlier text.
            std::string* field = name == "name"      ? &info.name
                                 : name == "address" ? &info.address
                                 : name == "nip"     ? &info.nip
                                 : name == "regon"   ? &info.regon
                                 : name == "krs"     ? &info.krs
                                                     : nullptr;
            if (field != nullptr) {
                *field = Velmocommons::GetXmlContentText(child, 0);
            }
        }
    } catch (const Datacore::EInvalidResponse&) {
        // Rethrown as raised, so the root error keeps its own message whatever the next handler
        // catches.
        throw;
    } catch (const Velmocommons::Exception& error) {
        Datacore::RaiseInvalidResponse(error.what());
    }
}

void FillCustomerFromCompany(const TCompanyInfo& info, Gxdataspace::TCustomer& customer)
{
    customer.Prop<"name">().SetValue(info.name);
    customer.Prop<"address">().SetValue(info.address);
    customer.Prop<"nip">().SetValue(info.nip);
    // Set along with the NIP, because the customer may still hold another kind from an earlier
    // number.
    customer.Prop<"nip_type">().SetValue(RegonPolishNip);
}

} // namespace Clientlookups
