/*
 * Turns a document's state into the ordered list of problems to raise before it is saved.
 * NoteSaveFactsOf first copies what matters out of the document, then FailingNoteSaveChecks judges
 * those facts alone, so the rules can run without a document.
 */
#include "client/accountingdocs/rules/NoteSaveChecks.h"

#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/vindication/VindicationDocument.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"

namespace Clientaccountingdocs {

namespace {

using Clientcommons::TCheckAnswer;

// Each row links a missing-data flag to its prompt and warning keys.
constexpr Clientcommons::TBlankCheck Blanks[] = {
    {Gxdataspace::MissingRecipientData, "RecipientBlanksPrompt", "RecipientBlanksWarn"},
    {Gxdataspace::MissingIssuerNameOrAddress, "IssuerBlanksPrompt", "IssuerBlanksWarn"},
    {Gxdataspace::MissingRecordNumbers, "RecordsBlanksPrompt", "RecordsBlanksWarn"},
};

} // namespace

std::vector<Clientcommons::TDocumentCheck> FailingNoteSaveChecks(const TNoteSaveFacts& facts)
{
    // Returning here leaves out the remaining checks, so a refused save raises no further
    // questions.
    if (facts.missingDataFlags & Gxdataspace::TBasicDocument::MissingSerialNo)
        return {{TCheckAnswer::Refuse, "", "ErrorNoSerialNo"}};
    std::vector<Clientcommons::TDocumentCheck> failing =
        Clientcommons::FailingBlanks(Blanks, facts.missingDataFlags);
    // An absent count does not equal 0, so a note that passes none skips this check.
    if (facts.rowCount == 0)
        failing.push_back({TCheckAnswer::Gap, "RecordsEmptyPrompt", "RecordsEmptyWarn"});
    if (!facts.recipientNip.empty() && !Velmocommons::IsValidVatEuNumber(facts.recipientNip))
        failing.push_back({TCheckAnswer::Ask, "InvalidNIPPrompt", ""});
    return failing;
}

TNoteSaveFacts NoteSaveFactsOf(const Gxdataspace::TBasicDocument& note, std::optional<int> rowCount)
{
    TNoteSaveFacts facts;
    facts.missingDataFlags = note.GetMissingDataFlags();
    facts.rowCount = rowCount;
    // Without a recipient the number stays empty, which skips the VAT question.
    if (const Gxdataspace::TCustomer* recipient = note.GetRecipient())
        facts.recipientNip = recipient->Prop<"nip">().GetValue();
    return facts;
}

} // namespace Clientaccountingdocs
