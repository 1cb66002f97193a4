// Margin invoices: the kind, gross-only arithmetic against whole-grosze references, the rates and
// the per-rate and zero-rate totals, and the procedures and annotations the margin procedure adds.

#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"

#include "testsupport/datamodel/GrossRowsFixture.h"
#include "testsupport/datamodel/RateTotalsExpectations.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;
using Velmocommons::Currency;

// Each test gets a fresh invoice with no rows. The procedure tests below derive from this fixture
// and reuse its invoice, row list and Add.
class MarginInvoiceTest : public ::testing::Test
{
protected:
    // Runs before the first fixture object is built, so the data model is registered by the time
    // the invoice member is constructed.
    static void SetUpTestSuite() { RegisterDataModel(); }

    TMarginInvoiceRecord& Add(const TGrossRowSpec& spec)
    {
        // The cast is to a reference, so a list that creates rows of another class throws
        // std::bad_cast here and fails the test instead of handing on a null pointer.
        return dynamic_cast<TMarginInvoiceRecord&>(AddGrossRow(*rows, spec));
    }

    TMarginInvoice invoice;
    // Must stay declared after the invoice: members are initialised in declaration order, and this
    // one calls the invoice.
    TMarginInvoiceRecordsList* rows = invoice.GetRecords();
};

TEST_F(MarginInvoiceTest, IsAlwaysKindNineWithItsLevels)
{
    EXPECT_EQ(invoice.GetTypeId(), 35);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->GetLinkColumn(), 572);
    EXPECT_EQ(rows->GetOwner()->GetLinkColumn(), 542);
    EXPECT_EQ(rows->GetQuery().GetQueryId(), 41u);
    EXPECT_EQ(rows->GetMarginInvoice(), &invoice);
    TMarginInvoiceRecord& row = *rows->AddNew();
    EXPECT_EQ(row.GetMarginInvoice(), &invoice);
    EXPECT_NE(row.GetItemOptions(), nullptr);
    EXPECT_EQ(row.GetItemOptions()->GetLinkColumn(), 575);
    // Whatever is assigned, reading the kind back gives 9. The last value, 9 itself, shows that
    // the accepted kind passes as well.
    for (const std::uint32_t kind : {1u, 7u, 0u, 9u}) {
        invoice.Header<"document_type">().SetValue(kind);
        EXPECT_EQ(invoice.Header<"document_type">().GetValue(), 9u) << kind;
    }
    // An invoice constructed with the third argument true has no row list, so callers have to
    // check for null.
    EXPECT_EQ(TMarginInvoice(nullptr, 0, true).GetRecords(), nullptr);
}

// Lines over the usual rates and exempt, under the invoice's discount: the gross values, the totals
// overall and per rate, and no VAT anywhere.
TEST_F(MarginInvoiceTest, TotalsAreGrossOnlyPerRateAndOverall)
{
    invoice.InvoiceData<"discount_type">().SetValue(2);
    invoice.InvoiceData<"discount">().SetValue(0.05);
    std::map<int, std::int64_t> perRate;
    std::int64_t total = 0;
    // The line is a copy because its discount is overwritten: 5 percent here has to match the 0.05
    // set on the invoice, or the reference values would differ from the rows.
    for (TReferenceLine line : ReferenceLines(40)) {
        line.discountPercent = 5;
        // The reference quantity is in thousandths, so 2500 becomes 2.5 on the row.
        TMarginInvoiceRecord& row =
            Add({line.priceGrosze, line.quantityThousandths / 1000.0, static_cast<double>(line.ratePercent)});
        EXPECT_EQ(row.GetGrossValue(), Grosze(ReferenceValue(line)));
        perRate[line.ratePercent] += ReferenceValue(line);
        total += ReferenceValue(line);
    }
    EXPECT_EQ(invoice.GetGrossTotal(), Grosze(total));
    EXPECT_EQ(invoice.GetNetTotal(), Grosze(total));
    EXPECT_EQ(invoice.GetConvertedGrossTotal(), Grosze(total));
    EXPECT_EQ(invoice.GetVatTotal(), Currency());
    // Asserted, not just expected, since the loop below indexes the invoice's rates by position in
    // the map.
    ASSERT_EQ(invoice.GetVatRateCount(), static_cast<int>(perRate.size()));
    int index = 0;
    // The map sorts its rates ascending, so walking it backwards gives the highest rate first and
    // -1 after 0, the order in which the invoice must list them.
    for (auto it = perRate.rbegin(); it != perRate.rend(); ++it, ++index) {
        const double rate = invoice.GetVatRate(index);
        EXPECT_EQ(rate, static_cast<double>(it->first));
        EXPECT_EQ(invoice.GetGrossTotalForRate(rate), Grosze(it->second));
        EXPECT_EQ(invoice.GetNetTotalForRate(rate), Grosze(it->second));
        EXPECT_EQ(invoice.GetVatTotalForRate(rate), Currency());
    }
    EXPECT_EQ(rows->GetZeroRateGrossTotal(), Grosze(perRate[0]));
    // Indexing a map with an absent key inserts 0, so this proves that the reference lines do
    // include rate -1 and that the next check compares a real amount.
    EXPECT_NE(perRate[-1], 0);
    // The table by rate is the per-rate answers: the gross as net, no VAT.
    EXPECT_EQ(invoice.GetTotalsByRate(false).TotalsOf(-1).net, Grosze(perRate[-1]));
    ExpectTableOfGetters(invoice, true);
}

TEST_F(MarginInvoiceTest, TheWorkedExample)
{
    invoice.InvoiceData<"discount_type">().SetValue(2);
    invoice.InvoiceData<"discount">().SetValue(0.05);
    // Two at 100.00 make 200.00, and 5 percent off leaves 190.00, which is 19000 grosze. Net
    // equals gross because no VAT is split off.
    Add({10000, 2});
    EXPECT_EQ(invoice.GetGrossTotal(), Grosze(19000));
    EXPECT_EQ(invoice.GetNetTotal(), Grosze(19000));
    EXPECT_EQ(invoice.GetVatTotal(), Currency());
}

TEST_F(MarginInvoiceTest, RatesHighestFirstAndZeroRateExactly)
{
    // Rate 23 comes twice but must be listed once, while its total adds both rows: 1000 + 1000 =
    // 2000.
    for (const double rate : {8.0, 23.0, 0.0, 23.0, VatRateExempt})
        Add({1000, 1, rate});
    // A deleted row must not count. If it did, the zero-rate total would be 8000 instead of 1000.
    Add({7000, 1, 0.0}).SetDeleted(true);
    // The list starts with a stray 99 to show that collecting replaces the previous content and
    // does not append to it.
    std::vector<double> rates{99.0};
    rows->CollectVatRates(rates);
    EXPECT_EQ(rates, (std::vector<double>{23.0, 8.0, 0.0, VatRateExempt}));
    EXPECT_EQ(invoice.GetVatRateCount(), 4);
    // With four rates, indexes 5 and -1 are out of range and give 0.0. That is also a genuine
    // rate, so callers should bound the index by GetVatRateCount.
    EXPECT_EQ(invoice.GetVatRate(5), 0.0);
    EXPECT_EQ(invoice.GetVatRate(-1), 0.0);
    EXPECT_EQ(rows->GetZeroRateGrossTotal(), Grosze(1000));
    EXPECT_EQ(rows->GetConvertedZeroRateGrossTotal(), Grosze(1000));
    EXPECT_EQ(invoice.GetGrossTotalForRate(23.0), Grosze(2000));
}

TEST_F(MarginInvoiceTest, ConvertsIntoTheRecalculationCurrency)
{
    invoice.Header<"recalc_between_currencies">().SetValue(true);
    invoice.Header<"base_currency">().SetValue(2);
    invoice.Header<"recalc_currency">().SetValue(1);
    invoice.Header<"exchange_rate">().SetValue(4.3);
    invoice.Header<"denominator">().SetValue(1);
    // Three at 19.99 make 59.97. The row's value is converted as a whole: three times the
    // converted price would be 257.88, one grosz more than expected.
    TMarginInvoiceRecord& row = Add({1999, 3, 0.0});
    // 59.97 × 4.3 = 257.871 → 257.87; the price 19.99 × 4.3 = 85.957 → 85.96.
    EXPECT_EQ(row.GetConvertedGrossValue(), Grosze(25787));
    EXPECT_EQ(row.GetConvertedGrossPrice(), Grosze(8596));
    EXPECT_EQ(invoice.GetConvertedGrossTotal(), Grosze(25787));
    EXPECT_EQ(rows->GetConvertedZeroRateGrossTotal(), Grosze(25787));
    // The unconverted total stays in the invoice's own currency.
    EXPECT_EQ(invoice.GetGrossTotal(), Grosze(5997));
}

struct TProcedureCase
{
    unsigned procedure;
    std::uint32_t rowProcedure;
    bool legacy;
    // Stored in the invoice before the update, to show whether the update replaces the value or
    // keeps it.
    std::uint32_t storedBefore;
    std::uint32_t expected;
    std::string annotations;
};

class MarginProcedureTest : public MarginInvoiceTest, public ::testing::WithParamInterface<TProcedureCase>
{
};

TEST_P(MarginProcedureTest, MarginProcedureBitJoinsTheRowsProcedures)
{
    const TProcedureCase& c = GetParam();
    invoice.GetMarginInvoiceData()->Prop<"procedure">().SetValue(c.procedure);
    invoice.InvoiceData<"legacy_procedures">().SetValue(c.legacy);
    invoice.InvoiceData<"procedures">().SetValue(c.storedBefore);
    Add({1000, 1}).GetItemOptions()->Prop<"procedure">().SetValue(c.rowProcedure);
    // A second row with no procedure set must leave the combined bits unchanged.
    Add({1000, 1});
    invoice.UpdateProceduresFromRecords();
    EXPECT_EQ(invoice.InvoiceData<"procedures">().GetValue(), c.expected);
    EXPECT_EQ(invoice.GetAnnotationsText(), c.annotations);
}

// In the first case, row bit 0x01 and the 0x40 that margin procedure 3 adds give 0x41. Procedures
// 2, 3 and 4 add 0x40, 1 adds 0x20, and 0 and 9 add nothing. In the fourth case the stored 0x02 is
// lost, because without the legacy flag the bits are rebuilt from the rows.
INSTANTIATE_TEST_SUITE_P(
    Procedures, MarginProcedureTest,
    ::testing::Values(TProcedureCase{3, 0x01, false, 0, 0x41, "MARŻA | SW | MR_UZ"},
                      TProcedureCase{1, 0x01, false, 0, 0x21, "MARŻA | SW | MR_T"},
                      TProcedureCase{0, 0x01, false, 0, 0x01, "MARŻA | SW"},
                      TProcedureCase{2, 0, false, 0x02, 0x40, "MARŻA | MR_UZ"},
                      TProcedureCase{4, 0, false, 0, 0x40, "MARŻA | MR_UZ"},
                      // Entered by hand: the rows are not read, the margin bit still joins.
                      TProcedureCase{1, 0x01, true, 0x02, 0x22, "MARŻA | EE | MR_T"},
                      TProcedureCase{9, 0, false, 0, 0, "MARŻA"}));

} // namespace
