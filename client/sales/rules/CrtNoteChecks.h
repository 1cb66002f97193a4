#pragma once

#include "client/sales/rules/CrtInvoiceChecks.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Gxdataspace {
class TCrtNote;
} // namespace Gxdataspace

// What the correction note window checks before a save, in the order it asks, as data without Qt:
// the blank number (a refusal asked nothing), the issuer's and the addressee's blanks, one question
// for the corrected invoice (its number, its seller and its purchaser together), the empty
// incorrect and then corrected content, and the addressee's VAT number. Any thread; no failures.
namespace Clientsales {

struct TCrtNoteCheckFacts
{
    std::uint32_t missingDataFlags = 0;
    std::string recipientNip;
};

// The checks that fail, in order; the blank number ends the list.
std::vector<Clientcommons::TDocumentCheck> FailingCrtNoteChecks(const TCrtNoteCheckFacts& facts);

TCrtNoteCheckFacts CrtNoteCheckFactsOf(const Gxdataspace::TCrtNote& note);

} // namespace Clientsales
