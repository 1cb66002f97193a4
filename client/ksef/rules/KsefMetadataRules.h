#pragma once

#include <string>
#include <string_view>

// What the sent-and-received invoices window decides, without Qt: the verification link of a
// listed invoice, which commands the list allows, the report's title key of each subject type and
// the name proposed for a month's export.
namespace Ksefrules {

// The environment of the query that produced the rows (the client's 1 demo, 2 production); the
// client's current mode may have changed since.
struct TKsefQueryBases
{
    std::string demo;
    std::string production;
};
std::string QueryLinkBase(int queryMode, const TKsefQueryBases& bases);

// base + "/invoice/" + the seller's NIP of ASCII letters and digits alone + "/" + the issue date
// ("yyyy-mm-dd") as "dd-mm-yyyy" + "/" + the hash trimmed and URL-safe; empty without a base or a
// well-formed date.
std::string MetadataVerificationLink(std::string_view base, std::string_view sellerNip, std::string_view issueDate,
                                     std::string_view invoiceHash);

struct TKsefMetadataControls
{
    bool visualize = false;
    bool links = false;
    bool exportSelected = false;
    bool reports = false;

    bool operator==(const TKsefMetadataControls&) const = default;
};

TKsefMetadataControls KsefMetadataControls(bool rowSelected, int rowCount, bool linkBase);

// Keys of section KSEF2INVOICESMETADATAWND: subject types 0 to 3 (seller, buyer, third party,
// authorised subject); type 3 has a title of its own.
std::string_view ReportTitleKey(int subjectType);

// "Faktury KSeF 03.2025 Sprzedawca.zip": the month with its leading zero, the year and the subject
// type (0 seller, 1 buyer, 2 third party; the authorised subject and others without a suffix).
std::string ExportFileName(int month, int year, int subjectType);

} // namespace Ksefrules
