/*
 * Splits the work in two: FactsOf copies what matters from a dispatched or received note into
 * TNoteCheckFacts, and FailingNoteChecks decides from those facts alone, without touching the
 * note. The two overloads of NoteCheckFactsOf supply what differs between the notes, the
 * recipient's bit and the error key. The order of the returned list is the order of asking.
 */
#include "client/warehouse/rules/NoteChecks.h"

#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"

namespace Clientwarehouse {

namespace {

template <typename TNote>
TNoteCheckFacts FactsOf(const TNote& note, std::uint32_t recipientBit, const char* negativeKey)
{
    TNoteCheckFacts facts;
    facts.missingDataFlags = note.GetMissingDataFlags();
    facts.recipientBit = recipientBit;
    facts.refusesNegative = note.template Header<"document_type">().GetValue() == TNote::Kind;
    facts.negativeKey = negativeKey;
    facts.recipientDefined = !note.template Header<"undefined_recipient">().GetValue();
    // Without a recipient object the number stays empty, which FailingNoteChecks takes as nothing
    // to validate.
    if (const Gxdataspace::TCustomer* recipient = note.GetRecipient())
        facts.recipientNip = recipient->template Prop<"nip">().GetValue();
    // A note without a record list keeps a row count of 0 and so gets the empty list gap.
    if (const auto* rows = note.GetNoteRecords()) {
        facts.hasNegativeQuantity = rows->HasNegativeQuantity();
        facts.rowCount = rows->CountNotDeleted();
    }
    return facts;
}

} // namespace

std::vector<Clientcommons::TDocumentCheck> FailingNoteChecks(const TNoteCheckFacts& facts)
{
    using Clientcommons::TCheckAnswer;
    if (facts.missingDataFlags & MissingSerialNo)
        return {{TCheckAnswer::Refuse, "", "ErrorNoSerialNo"}};
    // Built per call because the recipient's bit depends on the note; the table's order decides
    // which gap comes first.
    const Clientcommons::TBlankCheck blanks[] = {
        {facts.recipientBit, "RecipientBlanksPrompt", "RecipientBlanksWarn"},
        {MissingIssuer, "IssuerBlanksPrompt", "IssuerBlanksWarn"},
        {MissingRows, "ProductsBlanksPrompt", "ProductsBlanksWarn"},
    };
    std::vector<Clientcommons::TDocumentCheck> failing = Clientcommons::FailingBlanks(blanks, facts.missingDataFlags);
    if (facts.refusesNegative && facts.hasNegativeQuantity) {
        // Gaps already found stay in front of this refusal; only the VAT number and empty list
        // checks are skipped.
        failing.push_back({TCheckAnswer::Refuse, "", facts.negativeKey});
        return failing;
    }
    if (facts.recipientDefined && !facts.recipientNip.empty() && !Velmocommons::IsValidVatEuNumber(facts.recipientNip))
        failing.push_back({TCheckAnswer::Ask, "InvalidNIPPrompt", ""});
    if (facts.rowCount == 0)
        failing.push_back({TCheckAnswer::Gap, "RecordsEmptyPrompt", "RecordsEmptyWarn"});
    return failing;
}

TNoteCheckFacts NoteCheckFactsOf(const Gxdataspace::TGoodsDispatchedNote& note)
{
    return FactsOf(note, Gxdataspace::TGoodsDispatchedNote::MissingRecipient, "ErrorGDNContainsNegativeQuantities");
}

TNoteCheckFacts NoteCheckFactsOf(const Gxdataspace::TGoodsReceivedNote& note)
{
    return FactsOf(note, Gxdataspace::TGoodsReceivedNote::MissingSupplier, "ErrorGRNContainsNegativeQuantities");
}

} // namespace Clientwarehouse
