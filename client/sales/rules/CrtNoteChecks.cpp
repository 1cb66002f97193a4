/*
 * Turns a correction note into a small set of facts, and those facts into the ordered list of
 * checks that fail. CrtNoteCheckFactsOf is the one step that reads the note; FailingCrtNoteChecks
 * works on the facts alone. An empty list means there is nothing to ask or refuse.
 */
#include "client/sales/rules/CrtNoteChecks.h"

#include "shared/datamodel/corrections/CrtNote.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"

namespace Clientsales {

namespace {

using Gxdataspace::TCrtNote;

struct TNoteBlankCheck
{
    std::uint32_t bits; // any of them asks
    const char* promptKey;
    const char* warningKey;
};

// Table order is asking order. A row gives one entry however many of its bits are set, so a note
// without both the corrected number and the corrected seller is asked about once.
constexpr TNoteBlankCheck NoteBlankChecks[] = {
    {TCrtNote::MissingIssuer, "IssuerBlanksPrompt", "IssuerBlanksWarn"},
    {TCrtNote::MissingRecipient, "AddresseeBlanksPrompt", "AddresseeBlanksWarn"},
    {TCrtNote::MissingCorrectedNumber | TCrtNote::MissingCorrectedSeller |
         TCrtNote::MissingCorrectedPurchaser,
     "CrtInvoiceBlanksPrompt", "CrtInvoiceBlanksWarn"},
    {TCrtNote::MissingIncorrectText, "NoIncorrectPrompt", "NoIncorrectWarn"},
    {TCrtNote::MissingCorrectedText, "NoCorrectedPrompt", "NoCorrectedWarn"},
};

} // namespace

std::vector<Clientcommons::TDocumentCheck> FailingCrtNoteChecks(const TCrtNoteCheckFacts& facts)
{
    // Returns this entry alone, so the other gaps come up only after a number is entered.
    if ((facts.missingDataFlags & Gxdataspace::TBasicDocument::MissingSerialNo) != 0)
        return {{Clientcommons::TCheckAnswer::Refuse, "", "ErrorNoSerialNo"}};
    std::vector<Clientcommons::TDocumentCheck> failing;
    for (const TNoteBlankCheck& blank : NoteBlankChecks) {
        if ((facts.missingDataFlags & blank.bits) != 0)
            failing.push_back({Clientcommons::TCheckAnswer::Gap, blank.promptKey, blank.warningKey});
    }
    // An empty number passes; only a filled one is validated.
    if (!facts.recipientNip.empty() && !Velmocommons::IsValidVatEuNumber(facts.recipientNip))
        failing.push_back({Clientcommons::TCheckAnswer::Ask, "InvalidNIPPrompt", ""});
    return failing;
}

TCrtNoteCheckFacts CrtNoteCheckFactsOf(const TCrtNote& note)
{
    TCrtNoteCheckFacts facts;
    facts.missingDataFlags = note.GetMissingDataFlags();
    // Without a recipient the number stays empty, which skips the VAT number check.
    if (const Gxdataspace::TCustomer* recipient = note.GetRecipient())
        facts.recipientNip = recipient->Prop<"nip">().GetValue();
    return facts;
}

} // namespace Clientsales
