// The goods notes' checks as tables: which fail and in what order, the errors that end the list,
// negative quantities refused in a note and allowed in its correction, the VAT number asked only of
// a defined recipient, and the facts read from real notes.
#include "client/warehouse/rules/NoteChecks.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientwarehouse;

using Clientcommons::TCheckAnswer;
using Clientcommons::TDocumentCheck;

// The key each failing check shows first: a refusal's warning, else its question.
std::vector<std::string> PromptsOf(const TNoteCheckFacts& facts)
{
    // The order of the checks is kept, since the tests compare whole lists. A refusal has an empty
    // question key, so its warning key is taken instead.
    std::vector<std::string> prompts;
    for (const TDocumentCheck& check : FailingNoteChecks(facts))
        prompts.emplace_back(check.answer == TCheckAnswer::Refuse ? check.warningKey : check.promptKey);
    return prompts;
}

// A dispatched note that lacks only what the flags say. The single row keeps the empty-list check
// quiet, so a test that wants it must set the count to 0.
TNoteCheckFacts Facts(std::uint32_t flags)
{
    TNoteCheckFacts facts;
    facts.missingDataFlags = flags;
    facts.recipientBit = Gxdataspace::TGoodsDispatchedNote::MissingRecipient;
    facts.negativeKey = "ErrorGDNContainsNegativeQuantities";
    facts.rowCount = 1;
    return facts;
}

TEST(NoteChecksTest, FailingChecksComeInTheirOrder)
{
    // These flags report blank data, and each gives one question. MissingRows is separate from a
    // row count of 0: the first leads to ProductsBlanksPrompt, the second to RecordsEmptyPrompt,
    // and a note can fail both.
    const std::uint32_t blanks = Gxdataspace::TGoodsDispatchedNote::MissingRecipient | MissingIssuer | MissingRows;
    TNoteCheckFacts everything = Facts(blanks);
    everything.recipientNip = "123";
    everything.rowCount = 0;
    // Only the number's flag is added. It is checked first and its refusal ends the list, so the
    // five questions shrink to one error.
    TNoteCheckFacts numberless = everything;
    numberless.missingDataFlags |= MissingSerialNo;
    // The negative quantity is checked after the three blanks and before the VAT number and the
    // empty list. The blanks are therefore still reported, and the last two checks are never
    // reached.
    TNoteCheckFacts negativeNote = everything;
    negativeNote.refusesNegative = true;
    negativeNote.hasNegativeQuantity = true;
    // The quantity stays negative and only the refusal is switched off, so the list must match
    // that of "everything".
    TNoteCheckFacts negativeCorrection = negativeNote;
    negativeCorrection.refusesNegative = false;
    TNoteCheckFacts undefined = Facts(0);
    undefined.recipientDefined = false;
    undefined.recipientNip = "123";
    // The country prefix is enough to let this number through, unlike the plain "123" above.
    TNoteCheckFacts euNip = Facts(0);
    euNip.recipientNip = "DE123456789";
    // The meaning of a missing-data flag depends on the kind of note. The supplier's flag raises
    // the recipient question only when recipientBit names that same flag; the next case keeps the
    // dispatched note's bit and so expects nothing.
    TNoteCheckFacts supplierBit = Facts(Gxdataspace::TGoodsReceivedNote::MissingSupplier);
    supplierBit.recipientBit = Gxdataspace::TGoodsReceivedNote::MissingSupplier;
    // The received note's supplier bit means nothing to a dispatched note.
    TNoteCheckFacts foreignBit = Facts(Gxdataspace::TGoodsReceivedNote::MissingSupplier);

    const struct
    {
        const char* name;
        TNoteCheckFacts facts;
        std::vector<std::string> expected;
    } cases[] = {
        {"nothing missing", Facts(0), {}},
        {"everything", everything,
         {"RecipientBlanksPrompt", "IssuerBlanksPrompt", "ProductsBlanksPrompt", "InvalidNIPPrompt", "RecordsEmptyPrompt"}},
        {"no number ends the list", numberless, {"ErrorNoSerialNo"}},
        {"negative in a note ends the list", negativeNote,
         {"RecipientBlanksPrompt", "IssuerBlanksPrompt", "ProductsBlanksPrompt", "ErrorGDNContainsNegativeQuantities"}},
        {"negative in a correction", negativeCorrection,
         {"RecipientBlanksPrompt", "IssuerBlanksPrompt", "ProductsBlanksPrompt", "InvalidNIPPrompt", "RecordsEmptyPrompt"}},
        {"an undefined recipient's number is not asked", undefined, {}},
        {"an EU number passes", euNip, {}},
        {"the supplier's bit", supplierBit, {"RecipientBlanksPrompt"}},
        {"another note's bit", foreignBit, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PromptsOf(c.facts), c.expected) << c.name;
}

// Compares whole checks, not just the first key shown. A gap carries both a question and a
// warning, a plain question has no warning, and a refusal has a warning only.
TEST(NoteChecksTest, RefusalsQuestionsAndGapsHaveTheirAnswers)
{
    TNoteCheckFacts facts = Facts(MissingIssuer);
    // Ten digits, but the NIP checksum fails: the weighted sum of the first nine is 230, which
    // leaves 10 modulo 11, and no single check digit can equal 10.
    facts.recipientNip = "1234567890";
    facts.rowCount = 0;
    const std::vector<TDocumentCheck> expected{
        {TCheckAnswer::Gap, "IssuerBlanksPrompt", "IssuerBlanksWarn"},
        {TCheckAnswer::Ask, "InvalidNIPPrompt", ""},
        {TCheckAnswer::Gap, "RecordsEmptyPrompt", "RecordsEmptyWarn"},
    };
    EXPECT_EQ(FailingNoteChecks(facts), expected);
    EXPECT_EQ(FailingNoteChecks(Facts(MissingSerialNo)),
              (std::vector<TDocumentCheck>{{TCheckAnswer::Refuse, "", "ErrorNoSerialNo"}}));
    TNoteCheckFacts negative = Facts(0);
    negative.refusesNegative = true;
    negative.hasNegativeQuantity = true;
    EXPECT_EQ(FailingNoteChecks(negative),
              (std::vector<TDocumentCheck>{{TCheckAnswer::Refuse, "", "ErrorGDNContainsNegativeQuantities"}}));
}

class NoteCheckFactsTest : public testing::Test
{
protected:
    // Runs once, before the first test of this fixture, so the data model is registered by the
    // time a note is constructed.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
};

TEST_F(NoteCheckFactsTest, ANoteRefusesWhatItsCorrectionAllows)
{
    Gxdataspace::TGoodsDispatchedNote note;
    // The document type decides whether negative quantities are refused, so it is set before the
    // facts are read.
    note.Header<"document_type">().SetValue(Gxdataspace::TGoodsDispatchedNote::Kind);
    // The cast is unchecked: it relies on a dispatched note's list creating rows of the dispatched
    // kind.
    auto* row = static_cast<Gxdataspace::TGoodsDispatchedNoteRecord*>(note.GetNoteRecords()->AddNew());
    row->GetProduct()->Prop<"name">().SetValue("Śruba M8");
    row->SetQuantity(-1);
    note.GetRecipient()->Prop<"nip">().SetValue("5260250274");
    TNoteCheckFacts facts = NoteCheckFactsOf(note);
    EXPECT_TRUE(facts.refusesNegative);
    EXPECT_TRUE(facts.hasNegativeQuantity);
    // Compares the characters, since the key is a C string and two equal literals need not share
    // an address.
    EXPECT_STREQ(facts.negativeKey, "ErrorGDNContainsNegativeQuantities");
    EXPECT_EQ(facts.rowCount, 1);
    EXPECT_EQ(facts.recipientNip, "5260250274");
    EXPECT_EQ(facts.recipientBit, Gxdataspace::TGoodsDispatchedNote::MissingRecipient);

    // The same note with the same -1 row, so the changed answer can come only from the document
    // type. The facts are a snapshot and must be read again after the change.
    note.Header<"document_type">().SetValue(Gxdataspace::TGoodsDispatchedNote::CorrectionKind);
    EXPECT_FALSE(NoteCheckFactsOf(note).refusesNegative);
}

TEST_F(NoteCheckFactsTest, AReceivedNoteNamesItsOwnBitAndError)
{
    Gxdataspace::TGoodsReceivedNote note;
    note.Header<"document_type">().SetValue(Gxdataspace::TGoodsReceivedNote::Kind);
    note.Header<"undefined_recipient">().SetValue(true);
    // With a number present, the serial number's refusal cannot end the list before the two
    // questions expected below.
    note.Header<"serial_no">().SetValue("PZ/1/2026");
    const TNoteCheckFacts facts = NoteCheckFactsOf(note);
    EXPECT_EQ(facts.recipientBit, Gxdataspace::TGoodsReceivedNote::MissingSupplier);
    EXPECT_STREQ(facts.negativeKey, "ErrorGRNContainsNegativeQuantities");
    EXPECT_FALSE(facts.recipientDefined);
    EXPECT_EQ(facts.rowCount, 0);
    // An undefined supplier lacks nothing; the blank issuer and the empty list are asked.
    EXPECT_EQ(PromptsOf(facts), (std::vector<std::string>{"IssuerBlanksPrompt", "RecordsEmptyPrompt"}));
}

} // namespace
