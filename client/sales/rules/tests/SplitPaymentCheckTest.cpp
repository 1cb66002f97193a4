// The split payment mark that the law asks for, as tables: the rule on its facts (the threshold of
// PLN 15,000 exceeded, not reached; annex 15 goods; a kind that takes the mark; the mark already
// set) and the facts read from an invoice: a row's product of annex 15, the MPP bit on a row or on
// the document, a euro total
// converted at the invoice's rate as the Act converts it (PLN per denominator units).
#include "client/sales/rules/InvoiceChecks.h"
#include "client/sales/rules/SplitPaymentCheck.h"

#include "shared/datamodel/helpers/TaxBitSets.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Clientsales;
using Velmocommons::Currency;

Currency Zloty(std::int64_t grosze)
{
    return Currency::FromScaled(grosze * (Currency::Scale / 100));
}

TEST(SplitPaymentCheckTest, TheMarkIsOfferedAboveTheThresholdForAnnexGoodsOfAKindThatTakesIt)
{
    struct TCase
    {
        const char* name;
        TSplitPaymentFacts facts;
        bool offered;
    } const cases[] = {
        {"above the threshold", {true, false, true, Zloty(1500001)}, true},
        {"at the threshold", {true, false, true, Zloty(1500000)}, false},
        {"below the threshold", {true, false, true, Zloty(1499999)}, false},
        {"far above", {true, false, true, Zloty(100000000)}, true},
        {"no annex goods", {true, false, false, Zloty(1500001)}, false},
        {"already marked", {true, true, true, Zloty(1500001)}, false},
        {"a kind without the mark", {false, false, true, Zloty(1500001)}, false},
    };
    for (const TCase& c : cases) {
        const std::optional<Clientcommons::TDocumentCheck> check = SplitPaymentCheck(c.facts);
        EXPECT_EQ(check.has_value(), c.offered) << c.name;
        if (check) {
            EXPECT_EQ(*check, SplitPaymentOffer) << c.name;
            EXPECT_EQ(check->answer, Clientcommons::TCheckAnswer::Offer) << c.name;
        }
    }
}

// Where a row says it holds goods of annex 15.
enum class TAnnexMark { None, Product, RowProcedure };

class SplitPaymentFacts : public GxdataspaceTest::VatRowsTestBase
{
protected:
    // One row of the net price at 23 %: its product of annex 15, or its item options marked MPP.
    void AddRow(std::int64_t netGrosze, TAnnexMark mark)
    {
        Gxdataspace::TRegInvoiceRecordBase* row = GxdataspaceTest::AddRow(*document.records, {netGrosze, 23.0});
        ASSERT_NE(row->GetItemOptions(), nullptr);
        row->GetProduct()->Prop<"attachment_15">().SetValue(mark == TAnnexMark::Product);
        row->GetItemOptions()->Prop<"procedure">().SetValue(mark == TAnnexMark::RowProcedure ? Gxdataspace::ProcedureMPP
                                                                                             : 0u);
    }
};

TEST_F(SplitPaymentFacts, AreReadFromTheRowsTheDocumentAndItsCurrency)
{
    struct TCase
    {
        const char* name;
        std::uint32_t kind;
        TAnnexMark annexRow;
        std::uint32_t documentProcedures;
        bool marked;
        // A euro invoice at this rate per one euro; 0: in złoty.
        double eurRate;
        std::int64_t netGrosze;
        // 23 % on the net, converted as the Act converts it.
        std::int64_t expectedPlnGrosze;
        bool offered;
    } const cases[] = {
        {"a złoty VAT invoice of an annex product above", 1, TAnnexMark::Product, 0, false, 0, 1300000, 1599000,
         true},
        {"a row marked MPP above", 1, TAnnexMark::RowProcedure, 0, false, 0, 1300000, 1599000, true},
        {"the same with the mark set", 1, TAnnexMark::Product, 0, true, 0, 1300000, 1599000, false},
        {"no annex goods", 1, TAnnexMark::None, 0, false, 0, 1300000, 1599000, false},
        {"MPP on the document", 1, TAnnexMark::None, Gxdataspace::ProcedureMPP, false, 0, 1300000, 1599000, true},
        // 12,195.12 PLN net and 2,804.88 PLN of tax: 15,000.00 PLN.
        {"gross at the threshold", 1, TAnnexMark::Product, 0, false, 0, 1219512, 1500000, false},
        {"an internal invoice takes no mark", 8, TAnnexMark::Product, 0, false, 0, 1300000, 1599000, false},
        // 3,300.00 EUR net, 4,059.00 EUR gross at 4.2500 PLN: 17,250.75 PLN.
        {"euro above once converted", 1, TAnnexMark::Product, 0, false, 4.25, 330000, 1725075, true},
        // 2,800.00 EUR net, 3,444.00 EUR gross at 4.2500 PLN: 14,637.00 PLN.
        {"euro below once converted", 1, TAnnexMark::Product, 0, false, 4.25, 280000, 1463700, false},
    };
    for (const TCase& c : cases) {
        document.invoice.GetRecords()->Clear();
        document.invoice.Header<"document_type">().SetValue(c.kind);
        document.invoice.InvoiceData<"procedures">().SetValue(c.documentProcedures);
        document.invoice.InvoiceData<"split_payment">().SetValue(c.marked);
        if (c.eurRate > 0)
            document.SetRecalculation(false, c.eurRate, 1);
        else
            document.invoice.Header<"base_currency">().SetValue(Gxdataspace::TBasicDocument::HomeCurrency);
        AddRow(c.netGrosze, c.annexRow);
        const TSplitPaymentFacts facts = SplitPaymentFactsOf(document.invoice);
        EXPECT_EQ(facts.grossPln, Zloty(c.expectedPlnGrosze)) << c.name;
        EXPECT_EQ(facts.annexGoods, c.annexRow != TAnnexMark::None || c.documentProcedures != 0) << c.name;
        EXPECT_EQ(SplitPaymentCheck(facts).has_value(), c.offered) << c.name;
        // The invoice's own checks end with the offer; its blanks are other checks' business.
        TInvoiceCheckFacts invoiceFacts = InvoiceCheckFactsOf(document.invoice, c.eurRate > 0 ? "EUR" : "PLN");
        invoiceFacts.missingDataFlags = 0;
        const std::vector<Clientcommons::TDocumentCheck> checks = FailingInvoiceChecks(invoiceFacts);
        EXPECT_EQ(!checks.empty() && checks.back() == SplitPaymentOffer, c.offered) << c.name;
    }
}

} // namespace
