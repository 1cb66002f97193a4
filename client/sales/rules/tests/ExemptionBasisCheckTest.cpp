// The legal basis that an exempt supply needs, as tables: the rule on its facts (a whole basis, a
// blank provision, no title, nothing exempt) and the facts read from an invoice (an exempt row
// without the whole invoice exempted, a kind that takes no exemption), the place of the question
// among the invoice's checks, and the basis written back trimmed.
#include "client/documents/options/ExemptionBasisCheck.h"
#include "client/sales/rules/InvoiceChecks.h"

#include "testsupport/datamodel/VatRowsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;
using namespace Clientdocuments;

// The table separates the two halves of a basis: titles 1, 2 and 3 pass with a provision that is
// not blank, while 0 and 4 are asked about even when a provision is written. With nothing exempt,
// an empty basis passes, so the exempt flag decides before the basis is looked at.
TEST(ExemptionBasisCheckTest, AnExemptSupplyIsAskedForAWholeBasis)
{
    struct TCase
    {
        const char* name;
        TExemptionBasisFacts facts;
        bool asked;
    } const cases[] = {
        {"the Act and its provision", {true, {1, "art. 43 ust. 1 pkt 29 lit. c ustawy o VAT"}}, false},
        {"the directive", {true, {2, "art. 132 ust. 1 lit. i"}}, false},
        {"another basis", {true, {3, "decyzja MF"}}, false},
        {"no provision", {true, {1, ""}}, true},
        {"a provision of blanks", {true, {1, " \t "}}, true},
        {"no title", {true, {0, "art. 43 ust. 1 pkt 29"}}, true},
        {"a title out of range", {true, {4, "art. 43"}}, true},
        {"nothing exempt", {false, {0, ""}}, false},
    };
    for (const TCase& c : cases) {
        const std::optional<Clientcommons::TDocumentCheck> check = ExemptionBasisCheck(c.facts);
        EXPECT_EQ(check.has_value(), c.asked) << c.name;
        // The optional is dereferenced only when it holds a check; a wrongly empty result has
        // already failed the comparison above and must not be read.
        if (check) {
            EXPECT_EQ(*check, MissingExemptionBasis) << c.name;
            EXPECT_EQ(check->answer, Clientcommons::TCheckAnswer::Gap) << c.name;
        }
    }
}

class ExemptionBasisFacts : public GxdataspaceTest::VatRowsTestBase
{
};

TEST_F(ExemptionBasisFacts, AreReadFromTheRowsTheFlagAndTheKind)
{
    struct TCase
    {
        const char* name;
        std::uint32_t kind;
        std::vector<double> rates;
        bool exempted;
        TExemptionBasis stored;
        // Kept apart from asked because a supply can be exempt and still need no question, as in
        // the second row, where the basis is already stored.
        bool exemptSupply;
        bool asked;
    } const cases[] = {
        {"a zw row beside a taxed one, flag clear", 1, {23, -1}, false, {}, true, true},
        {"the same with its basis", 1, {23, -1}, false, {1, "art. 43 ust. 1 pkt 29"}, true, false},
        {"the whole invoice exempted", 1, {-1}, true, {}, true, true},
        {"no zw row", 1, {23, 8}, false, {}, false, false},
        {"an internal invoice takes no exemption", 8, {-1}, false, {}, false, false},
        {"a pro forma takes it", 6, {-1}, false, {3, " "}, true, true},
    };
    for (const TCase& c : cases) {
        // One document serves the whole table, so the rows of the case before must go first; a
        // leftover -1 row would make the "no zw row" case exempt.
        document.invoice.GetRecords()->Clear();
        document.invoice.Header<"document_type">().SetValue(c.kind);
        document.invoice.InvoiceData<"exempted">().SetValue(c.exempted);
        document.invoice.InvoiceData<"exemption_title">().SetValue(c.stored.title);
        document.invoice.InvoiceData<"exemption_title_description">().SetValue(c.stored.provision);
        for (const double rate : c.rates)
            GxdataspaceTest::AddRow(*document.records, {10000, rate});
        const TExemptionBasisFacts facts = ExemptionBasisFactsOf(document.invoice);
        EXPECT_EQ(facts.exemptSupply, c.exemptSupply) << c.name;
        // The basis is read back as stored, blanks included: the pro forma's " " stays " ", and it
        // is the rule that judges it blank.
        EXPECT_EQ(facts.basis, c.stored) << c.name;
        EXPECT_EQ(ExemptionBasisCheck(facts).has_value(), c.asked) << c.name;
        // Among the invoice's checks it comes after the others and before the split payment offer.
        TInvoiceCheckFacts invoiceFacts = InvoiceCheckFactsOf(document.invoice, "PLN");
        // A missing number would end the list at once, so the flags are cleared to let the walk
        // reach its last checks.
        invoiceFacts.missingDataFlags = 0;
        // These facts make the split payment offer fire in each case, which gives the list a fixed
        // last entry to measure the exemption's place from.
        invoiceFacts.splitPayment = {true, false, true, Velmocommons::Currency::FromDouble(20000)};
        const std::vector<Clientcommons::TDocumentCheck> checks = FailingInvoiceChecks(invoiceFacts);
        // An assertion that stops the test, since back() on an empty vector is undefined.
        ASSERT_FALSE(checks.empty()) << c.name;
        EXPECT_EQ(checks.back(), SplitPaymentOffer) << c.name;
        // The size is tested first because size() - 2 is unsigned and would wrap on a single
        // entry. The comparison works both ways: the question must stand second from last when
        // asked, and must not stand there otherwise.
        EXPECT_EQ(checks.size() >= 2 && checks[checks.size() - 2] == MissingExemptionBasis, c.asked) << c.name;
    }
}

TEST_F(ExemptionBasisFacts, TheBasisIsWrittenTrimmed)
{
    // The line break at the end goes with the blanks around the text, while the spaces inside it
    // stay.
    ApplyExemptionBasis({2, "  art. 132 ust. 1 lit. i dyrektywy \r\n"}, document.invoice);
    EXPECT_EQ(document.invoice.InvoiceData<"exemption_title">().GetValue(), 2u);
    EXPECT_EQ(document.invoice.InvoiceData<"exemption_title_description">().GetValue(),
              "art. 132 ust. 1 lit. i dyrektywy");
    EXPECT_EQ(ExemptionBasisFactsOf(document.invoice).basis,
              (TExemptionBasis{2, "art. 132 ust. 1 lit. i dyrektywy"}));
}

} // namespace
