#pragma once

#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Companysettings {
class TMySettings;
}
namespace Gxdataspace {
class TBasicDocument;
class TCrtInvoice;
} // namespace Gxdataspace

// The party blocks of printouts: a party's name, address with its country line, identifiers,
// custom fields, contacts and bank accounts as the lines of one text (CR LF, trimmed), in the
// active document language (section "Commons"; the farmer's identity lines of VAT RR invoices in
// "VATRR"). No Qt; GUI thread (the shells).
namespace Docoutput {

// What a block needs of its document.
struct TPartyBlockContext
{
    int Role = 0;         // 1 the document's drawer, 2 its recipient, 0 neither
    int DocumentKind = 0; // document_type
    int Language = 0;     // the document's language: custom fields in it (or in any) print
    Velmocommons::TDateTime DateOfIssue = 0;
    // The territoriality: 0 domestic (also of documents without one), 1 intra-Community, 2 export.
    int Transaction = 0;
};

TPartyBlockContext PartyBlockContext(const Gxdataspace::TCustomer& party,
                                     const Gxdataspace::TBasicDocument& document);

// The company's country rules of party blocks: the country line under an address (empty, or CR LF
// and the country's name for the document), and the country's code in front of the issuer's VAT
// number on the transactions the company ticked.
struct TCountryLine
{
    int PrintMode = 3; // 1 always, 2 never, 3 only outside the default country
    std::uint32_t DefaultCountry = 161;
    std::function<std::string(std::uint32_t)> NameOf{}; // the country's name for the document
    // Bits by TPartyBlockContext::Transaction: 1 domestic, 2 intra-Community, 4 export; none unless set.
    std::uint32_t IssuerCodeTransactions = 0;
    std::function<std::string(std::uint32_t)> CodeOf{}; // the country's two-letter code
};
std::string CountryLineText(std::uint32_t countryId, const TCountryLine& countries);

// The country's name from the cached country dictionary that key "Dictionary" of section
// "COUNTRIES" of the active document shell names ("PL", "EN", "DE", "NL" or "GENERIC" for the
// codes); empty for any other value. The connection's errors propagate.
std::string CountryNameForDocument(std::uint32_t countryId);

// The company's country print mode, default country and issuer's code transactions, with the
// names above and the codes of the cached country dictionary.
TCountryLine CompanyCountryLine(const Companysettings::TMySettings& settings);

// A party that issues documents in the company's name: one of the settings' two actual issuers.
struct TActualIssuer
{
    std::string Name;
    std::string Address;
    std::string Nip;
};

// What the company's settings decide about the parties a printout shows.
struct TPartyPrintSettings
{
    TCountryLine Countries;
    // Printed under the issuer; none unless the settings use them (DEFAULT_SELLER UseActualIssuers).
    std::vector<TActualIssuer> ActualIssuers;
};

// The country rules above and the actual issuers that hold anything, when the settings use them.
TPartyPrintSettings PartyPrintSettings(const Companysettings::TMySettings& settings);

std::string PartyNipText(const Gxdataspace::TCustomer& party);
// The issuer's VAT number, with its country's VAT prefix in front (the company's default country
// for an issuer without one) on the transactions the rules tick, unless it starts with letters.
std::string IssuerVatNumber(const Gxdataspace::TCustomer& party, const TPartyBlockContext& context,
                            const TCountryLine& countries);
void AppendCustomFieldLines(const Gxdataspace::TCustomer& party, const TPartyBlockContext& context,
                            std::vector<std::string>& lines, int category, int position);
void DrawerContactLines(const Gxdataspace::TCustomer& party, std::vector<std::string>& lines);
void DrawerAccountLines(const Gxdataspace::TCustomer& party, std::vector<std::string>& lines);

// The full block by the party's role; empty for role 0.
std::string PartyBlocksText(const Gxdataspace::TCustomer& party, const TPartyBlockContext& context,
                            const TCountryLine& countries);
// Only the identity lines.
std::string PartyBlocksTextEx(const Gxdataspace::TCustomer& party, const TPartyBlockContext& context,
                              const TCountryLine& countries);
// The blocks of a correction invoice: the corrected invoice's seller (the buyer of a farmer's
// invoice) when the correction adjusts the issuer, with the custom fields, contacts and accounts of
// the correction's issuer; the corrected purchaser (seller) when it adjusts the recipient, identity
// lines only. The legacy layout always shows the correction's own parties.
std::string DrawerBlockText(const Gxdataspace::TCrtInvoice& correction, const TCountryLine& countries);
std::string RecipientBlockText(const Gxdataspace::TCrtInvoice& correction, const TCountryLine& countries);
// The identity lines (with the PESEL line on VAT RR invoices), contacts, the farmer's identity
// document lines and the single bank account.
std::string DrawerContactsText(const Gxdataspace::TCustomer& party, const TPartyBlockContext& context,
                               const TCountryLine& countries);

} // namespace Docoutput
