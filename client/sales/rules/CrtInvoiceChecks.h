#pragma once

#include "client/commons/documentchecks/DocumentChecks.h"
#include "client/documents/options/ExemptionBasisCheck.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Gxdataspace {
class TCrtInvoice;
} // namespace Gxdataspace

// What the correction invoice window checks before a save, in the order it asks, as data without
// Qt, as document checks: the blank number (a refusal asked nothing), the corrected invoice's blank number, the
// recipient's, issuer's and (when the items are corrected) the items' blanks, the recipient's VAT
// number of a domestic correction, an issuer or recipient whose VAT number differs from the
// corrected party's while that party is corrected, changed tax rates (not for a duplicate) and the
// legal basis of an exempt (zw) row, asked as an invoice asks it.
// The simplified invoice's and the fixed rate's questions follow as the sales checks ask them.
// Any thread; no failures.
namespace Clientsales {

struct TCrtInvoiceCheckFacts
{
    std::uint32_t missingDataFlags = 0;
    bool adjustRecords = true;
    // A domestic correction: the recipient's VAT number is checked.
    bool checkVatNumber = false;
    std::string recipientNip;
    bool rrCorrection = false;
    bool legacyLayout = false;
    bool adjustIssuer = false;
    std::string issuerNip;
    std::string correctedSellerNip;
    bool adjustRecipient = false;
    std::string correctedPurchaserNip;
    bool changedTaxRates = false;
    bool duplicate = false;
    // As an invoice reads it; an RR correction (FA_RR(1) has no exemption) never asks.
    Clientdocuments::TExemptionBasisFacts exemptionBasis;
};

// The checks that fail, in order; the blank number ends the list.
std::vector<Clientcommons::TDocumentCheck> FailingCrtInvoiceChecks(const TCrtInvoiceCheckFacts& facts);
// Two VAT numbers are equal when their letters and digits are, in order ("123-123-45-67" is
// "1231234567").
bool SameNip(std::string_view left, std::string_view right);

TCrtInvoiceCheckFacts CrtInvoiceCheckFactsOf(const Gxdataspace::TCrtInvoice& correction);

} // namespace Clientsales
