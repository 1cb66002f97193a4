// The notes' checks before a save as a table: the number refused before everything, the
// recipient's, issuer's and rows' gaps in their order (bits without a check ask nothing), an empty
// list a gap only where the rows are counted, the VAT number asked only when typed and invalid; and
// the facts read from a real note.
#include "client/accountingdocs/rules/NoteSaveChecks.h"

#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"

#include <gtest/gtest.h>

namespace NoteSaveChecksTest {
namespace {

using namespace Clientaccountingdocs;
using A = Clientcommons::TCheckAnswer;
using Clientcommons::TDocumentCheck;

const TDocumentCheck Number{A::Refuse, "", "ErrorNoSerialNo"};
const TDocumentCheck Recipient{A::Gap, "RecipientBlanksPrompt", "RecipientBlanksWarn"};
const TDocumentCheck Issuer{A::Gap, "IssuerBlanksPrompt", "IssuerBlanksWarn"};
const TDocumentCheck Rows{A::Gap, "RecordsBlanksPrompt", "RecordsBlanksWarn"};
const TDocumentCheck Empty{A::Gap, "RecordsEmptyPrompt", "RecordsEmptyWarn"};
const TDocumentCheck Nip{A::Ask, "InvalidNIPPrompt", ""};

TEST(NoteSaveChecksTest, TheNumberFirstThenTheGapsTheEmptyListAndTheVatNumber)
{
    const struct
    {
        const char* name;
        TNoteSaveFacts facts;
        std::vector<TDocumentCheck> expected;
    } cases[] = {
        {"nothing missing", {0, 3, ""}, {}},
        {"the number ends the list", {0x01 | 0x10 | 0x80, 0, "1234567890"}, {Number}},
        {"every gap in order", {0x80 | 0x08 | 0x10, 3, ""}, {Recipient, Issuer, Rows}},
        {"bits without a check ask nothing", {0x80 | 0x08 | 0x02 | 0x04, 3, ""}, {Issuer, Rows}},
        {"an empty list of counted rows", {0, 0, ""}, {Empty}},
        {"rows not counted are never empty", {0, std::nullopt, ""}, {}},
        {"a typed invalid VAT number", {0, 2, "1234567890"}, {Nip}},
        {"a valid VAT number", {0, 2, "5260250274"}, {}},
        {"all in order", {0x10 | 0x80, 0, "12345"}, {Recipient, Rows, Empty, Nip}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FailingNoteSaveChecks(c.facts), c.expected) << c.name;
}

TEST(NoteSaveChecksTest, FactsComeFromTheNote)
{
    Gxdataspace::RegisterDataModel();
    Gxdataspace::TAccountingNote note;
    note.GetRecipient()->Prop<"nip">().SetValue("123");
    const TNoteSaveFacts facts = NoteSaveFactsOf(note, 4);
    EXPECT_EQ(facts.rowCount, 4);
    EXPECT_EQ(facts.recipientNip, "123");
    EXPECT_TRUE(facts.missingDataFlags & 0x01) << "no number yet";
    EXPECT_EQ(NoteSaveFactsOf(note, std::nullopt).rowCount, std::nullopt);
}

} // namespace
} // namespace NoteSaveChecksTest
