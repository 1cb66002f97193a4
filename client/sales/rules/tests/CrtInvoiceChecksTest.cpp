// The correction invoice's checks as tables: which fail and in what order for each set of facts,
// the blank number ending the list without a question, the VAT numbers compared by letters and
// digits, and the facts read from a correction.
#include "client/sales/rules/CrtInvoiceChecks.h"

#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

#include "testsupport/datamodel/CorrectionFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Clientsales;
using Gxdataspace::TCrtInvoice;

// Flattens the failing checks to one key each, keeping their order, so that a table row can state
// its expected outcome as plain strings.
std::vector<std::string> PromptsOf(const TCrtInvoiceCheckFacts& facts)
{
    std::vector<std::string> prompts;
    // A refusal shows its warning; the others ask their prompt.
    for (const Clientcommons::TDocumentCheck& check : FailingCrtInvoiceChecks(facts))
        prompts.emplace_back(check.answer == Clientcommons::TCheckAnswer::Refuse ? check.warningKey : check.promptKey);
    return prompts;
}

// Starts from default facts and sets just the missing-data bits, so a case names only what departs
// from a correction in order. Facts(0) fails no check, as the last row of the table below
// confirms.
TCrtInvoiceCheckFacts Facts(std::uint32_t flags)
{
    TCrtInvoiceCheckFacts facts;
    facts.missingDataFlags = flags;
    return facts;
}

// The recipient and item bits would each bring a question of their own. A list of exactly one
// shows that the number's bit stops the gathering and does not merely come first.
TEST(CrtInvoiceChecksTest, TheBlankNumberIsAnErrorThatEndsTheList)
{
    const std::vector<Clientcommons::TDocumentCheck> failing =
        FailingCrtInvoiceChecks(Facts(1 | TCrtInvoice::MissingRecipientData | TCrtInvoice::MissingItemData));
    ASSERT_EQ(failing.size(), 1u);
    EXPECT_EQ(failing.front().answer, Clientcommons::TCheckAnswer::Refuse);
    EXPECT_STREQ(failing.front().warningKey, "ErrorNoSerialNo");
}

TEST(CrtInvoiceChecksTest, FailingChecksComeInTheirOrder)
{
    // The bit of the blank number is absent here, because it would cut the list to a single
    // refusal and hide the order of the others.
    const std::uint32_t allBlanks = TCrtInvoice::MissingCorrectedNumber | TCrtInvoice::MissingRecipientData |
                                    TCrtInvoice::MissingIssuerData | TCrtInvoice::MissingItemData;
    TCrtInvoiceCheckFacts everything = Facts(allBlanks);
    everything.checkVatNumber = true;
    everything.recipientNip = "123";
    everything.adjustIssuer = true;
    everything.issuerNip = "1111111111";
    everything.correctedSellerNip = "2222222222";
    everything.adjustRecipient = true;
    everything.correctedPurchaserNip = "3333333333";
    everything.changedTaxRates = true;
    everything.exemptionBasis.exemptSupply = true;

    // The item bit is set, but with adjustRecords off it raises no ProductsBlanksPrompt: blanks in
    // items that are not being corrected do not matter.
    TCrtInvoiceCheckFacts itemsNotCorrected = Facts(TCrtInvoice::MissingItemData);
    itemsNotCorrected.adjustRecords = false;
    // This copy still holds differing seller and purchaser numbers with both adjust flags up, so
    // the absence of the two Diff prompts comes from the RR flag alone.
    TCrtInvoiceCheckFacts rr = everything;
    rr.missingDataFlags = 0;
    rr.rrCorrection = true;
    TCrtInvoiceCheckFacts legacy = rr;
    // Being copied from rr, this case must lower the RR flag again, or it would not show that the
    // legacy layout by itself skips the party comparison.
    legacy.rrCorrection = false;
    legacy.legacyLayout = true;
    // The same changedTaxRates flag produces DifferentRatesWarn in the full case; here the
    // duplicate flag silences it.
    TCrtInvoiceCheckFacts duplicate = Facts(0);
    duplicate.changedTaxRates = true;
    duplicate.duplicate = true;
    TCrtInvoiceCheckFacts sameNips = Facts(0);
    sameNips.adjustIssuer = true;
    sameNips.issuerNip = "123-123-45-67";
    sameNips.correctedSellerNip = "1231234567";
    // The number "123" raises InvalidNIPPrompt in the full case. Here checkVatNumber is not set,
    // so it passes without a question.
    TCrtInvoiceCheckFacts foreign = Facts(0);
    foreign.recipientNip = "123";
    TCrtInvoiceCheckFacts statedBasis = Facts(0);
    statedBasis.exemptionBasis = {true, {1, "art. 43 ust. 1 pkt 37"}};
    // A provision of two spaces counts as missing, so the basis is asked for although its first
    // member is set.
    TCrtInvoiceCheckFacts blankProvision = Facts(0);
    blankProvision.exemptionBasis = {true, {1, "  "}};

    struct TCase
    {
        const char* name;
        TCrtInvoiceCheckFacts facts;
        std::vector<std::string> prompts;
    } const cases[] = {
        {"everything",
         everything,
         {"NoCorrectedSerialNoPrompt", "PurchaserBlanksPrompt", "SellerBlanksPrompt", "ProductsBlanksPrompt",
          "InvalidNIPPrompt", "DiffIssuerNIPsPrompt", "DiffRecipientNIPsPrompt", "DifferentRatesWarn",
          "ExemptionBasisPrompt"}},
        {"items not corrected", itemsNotCorrected, {}},
        {"rr compares no parties", rr, {"InvalidNIPPrompt", "DifferentRatesWarn", "ExemptionBasisPrompt"}},
        {"legacy compares no parties", legacy, {"InvalidNIPPrompt", "DifferentRatesWarn", "ExemptionBasisPrompt"}},
        {"a duplicate keeps its rates", duplicate, {}},
        {"dashes do not count", sameNips, {}},
        {"a foreign number is not checked", foreign, {}},
        {"a stated basis is not asked", statedBasis, {}},
        {"a blank provision is asked", blankProvision, {"ExemptionBasisPrompt"}},
        {"nothing missing", Facts(0), {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(PromptsOf(c.facts), c.prompts) << c.name;
}

// Separators are dropped before comparing but letters are kept, so a "PL" prefix makes a number
// differ from the same digits without it.
TEST(CrtInvoiceChecksTest, VatNumbersCompareByLettersAndDigits)
{
    EXPECT_TRUE(SameNip("123-123-45-67", "1231234567"));
    EXPECT_TRUE(SameNip("PL 123 123 45 67", "PL1231234567"));
    EXPECT_FALSE(SameNip("1231234567", "1231234568"));
    EXPECT_FALSE(SameNip("PL1231234567", "1231234567"));
}

TEST(CrtInvoiceChecksTest, FactsAreReadFromTheCorrection)
{
    Gxdataspace::RegisterDataModel();
    TCrtInvoice correction;
    // Kind 3 is what makes rrCorrection true in the facts read below.
    correction.Corrected<"ci_type">().SetValue(3u);
    correction.CrtData<"adjust_issuer">().SetValue(true);
    correction.CrtData<"adjust_records">().SetValue(false);
    correction.GetRecipient()->Prop<"nip">().SetValue("525-000-00-00");
    correction.Header<"duplicate">().SetValue(true);

    const TCrtInvoiceCheckFacts facts = CrtInvoiceCheckFactsOf(correction);
    EXPECT_TRUE(facts.rrCorrection);
    EXPECT_TRUE(facts.adjustIssuer);
    EXPECT_FALSE(facts.adjustRecords);
    EXPECT_TRUE(facts.duplicate);
    // The number is carried over as typed, dashes included; ignoring them is left to the checks.
    EXPECT_EQ(facts.recipientNip, "525-000-00-00");
    EXPECT_TRUE(facts.checkVatNumber);
    EXPECT_NE(facts.missingDataFlags & 1u, 0u) << "no number yet";
}

class CrtInvoiceExemptionFacts : public GxdataspaceTest::CorrectionTestBase
{
};

// Covers the whole path from a correction's rows and stored basis, through the facts, to the
// prompt. An exempt rate after the correction asks for a basis, unless the kind is RR or a
// provision is stored.
TEST_F(CrtInvoiceExemptionFacts, AnExemptAfterRowAsksForTheBasisUnlessStatedOrRr)
{
    constexpr double Zw = Velmocommons::VatRateExempt;
    struct TCase
    {
        const char* name;
        double afterRate;
        std::uint32_t correctedKind;
        // A basis without its provision text is not enough: {2, ""} still asks, while {1, "art. 43
        // ust. 1 pkt 37"} does not.
        Clientdocuments::TExemptionBasis stored;
        bool asked;
    } const cases[] = {
        {"a zw after-row without a basis", Zw, 1, {}, true},
        {"a zw after-row with its basis", Zw, 1, {1, "art. 43 ust. 1 pkt 37"}, false},
        {"a zw after-row with a title only", Zw, 1, {2, ""}, true},
        {"no zw row", 8.0, 1, {}, false},
        {"an RR correction", Zw, TCrtInvoice::CorrectedRrInvoice, {}, false},
    };
    for (const TCase& c : cases) {
        // A fresh correction for each case keeps rows and a stored basis from carrying over to the
        // next.
        TCrtInvoice tested;
        tested.Corrected<"ci_type">().SetValue(c.correctedKind);
        // The row before the correction is at 23 in every case, so the rate after it is what
        // varies.
        GxdataspaceTest::AddItem(tested, {23.0, 10000, 2300, 12300}, {c.afterRate, 10000, 0, 10000});
        Clientdocuments::ApplyExemptionBasis(c.stored, tested);
        TCrtInvoiceCheckFacts facts = CrtInvoiceCheckFactsOf(tested);
        facts.missingDataFlags = 0; // a blank number would end the list first
        const std::vector<std::string> prompts = PromptsOf(facts);
        // Only the basis prompt is searched for, so other questions raised by such a sparse
        // document cannot disturb the result.
        const bool asked = std::ranges::find(prompts, std::string("ExemptionBasisPrompt")) != prompts.end();
        EXPECT_EQ(asked, c.asked) << c.name;
    }
}

} // namespace
