/*
 * Checks how an order's lines become invoice rows, for full invoices, advances and the final
 * invoice that deducts them. Order lines go in as TVatLine values and come back as one
 * undiscounted row per rate, which ExpectRows compares field by field. Several tests then feed the
 * rows on to DocumentTotals or VatRateSummary, since a row is right only if the document computed
 * from it reaches the expected amount. Expected money is in whole grosze, with integer rounding
 * where an advance is split, so no expected price depends on floating point.
 */
#include "shared/datamodel/invoices/OrderInvoiceRows.h"
#include "shared/datamodel/invoices/VatRateSummary.h"

#include "testsupport/datamodel/GroszeReference.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using namespace Gxdataspace;
using GxdataspaceTest::Grosze;
using GxdataspaceTest::RoundDiv;
using Velmocommons::Currency;


// A line given by its net unit price; the gross price is left at its default, so code that reads
// the wrong side shows up as a wrong amount. The discount is a fraction, so 0.1 stands for 10 %.
TVatLine Net(std::int64_t grosze, double rate, double quantity = 1.0, double discount = 0.0)
{
    TVatLine line;
    line.netPrice = Grosze(grosze);
    line.calcBy = CalcByNet;
    line.rate = rate;
    line.quantity = quantity;
    line.discount = discount;
    return line;
}

// The gross counterpart of Net, without a discount parameter because the orders built with it
// carry none.
TVatLine Gross(std::int64_t grosze, double rate, double quantity = 1.0)
{
    TVatLine line;
    line.grossPrice = Grosze(grosze);
    line.calcBy = CalcByGross;
    line.rate = rate;
    line.quantity = quantity;
    return line;
}

// An issued invoice with the per-rate totals of its lines.
TIssuedInvoice Issued(TDocumentType kind, unsigned scope, TCalculationMode mode, const std::vector<TVatLine>& lines)
{
    // The summary is computed in the same mode that is stored beside it, so the two agree. An
    // empty list of lines is enough where just the kind and scope matter.
    return {kind, scope, mode, VatRateSummary(lines, mode)};
}

// One row as it should come out. The price is read as net or gross according to calcBy, and the
// quantity stays 1 except for deductions, which use -1.
struct TExpectedRow
{
    double rate;
    unsigned calcBy;
    std::int64_t priceGrosze;
    double quantity = 1.0;
};

void ExpectRows(const std::vector<TVatLine>& rows, const std::vector<TExpectedRow>& expected)
{
    // The sizes must match before the loop indexes both vectors. A failed ASSERT leaves this
    // helper but not the test that called it, so the caller's later checks still run.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].rate, expected[i].rate);
        EXPECT_EQ(rows[i].calcBy, expected[i].calcBy);
        // Just the side named by calcBy is compared; the other price of the row is not checked
        // here.
        EXPECT_EQ(rows[i].calcBy == CalcByNet ? rows[i].netPrice : rows[i].grossPrice, Grosze(expected[i].priceGrosze));
        EXPECT_EQ(rows[i].quantity, expected[i].quantity);
        // Totals that are already after the order's discounts are never discounted again.
        EXPECT_EQ(rows[i].discount, 0.0);
    }
}

TEST(OrderInvoiceRowsTest, FullInvoiceOfADiscountedOrderIsDiscountedOnce)
{
    // Net 1000.00 with a 10 % discount: the order is worth 900.00, and so is the full invoice.
    const std::vector<TVatLine> order = {Net(100000, 23, 1.0, 0.1)};
    const std::vector<TVatLine> rows = RowsFromOrderRates(order, TCalculationMode::FromNetPerRate, 1);
    ExpectRows(rows, {{23, CalcByNet, 90000}});
    // The rows are totalled again as a document would total them: 900.00 net at 23 % gives 207.00
    // VAT and 1107.00 gross. A discount carried over into the row would bring the net down to
    // 810.00.
    const TLineAmounts total = DocumentTotals(rows, TCalculationMode::FromNetPerRate);
    EXPECT_EQ(total.net, Grosze(90000));
    EXPECT_EQ(total.vat, Grosze(20700));
    EXPECT_EQ(total.gross, Grosze(110700));
}

TEST(OrderInvoiceRowsTest, AdvanceOfADiscountedOrderKeepsItsAmount)
{
    const std::vector<TVatLine> order = {Net(100000, 23, 1.0, 0.1)};
    // The amount asked for is already the final one. Applying the order's 10 % to it would give
    // 90.00 instead of 100.00.
    const std::vector<TVatLine> rows = AdvanceRows(order, TCalculationMode::FromNetPerRate, Grosze(10000));
    ExpectRows(rows, {{23, CalcByNet, 10000}});
    EXPECT_EQ(DocumentTotals(rows, TCalculationMode::FromNetPerRate).net, Grosze(10000));
}

TEST(OrderInvoiceRowsTest, FullInvoiceRowsByModeAndKind)
{
    struct TCase
    {
        const char* name;
        TCalculationMode mode;
        TDocumentType kind;
        std::vector<TExpectedRow> expected;
    };
    // Rates 23 and 8: net 100.00 + 50.00 at 23 %, 10.00 at 8 %.
    const std::vector<TVatLine> order = {Net(10000, 23), Net(1000, 8), Net(5000, 23)};
    // Lines of one rate merge into one row, so three lines give two rows. Kind 9 turns the rows to
    // gross even in the net mode: 150.00 plus 34.50 VAT is 184.50, and 10.00 plus 0.80 is 10.80.
    // Per-line mode reaches the same gross from separately rounded VAT, 23.00 + 11.50 for the
    // first rate.
    const TCase cases[] = {
        {"net order", TCalculationMode::FromNetPerRate, 1, {{23, CalcByNet, 15000}, {8, CalcByNet, 1000}}},
        {"net order, margin invoice", TCalculationMode::FromNetPerRate, 9,
         {{23, CalcByGross, 18450}, {8, CalcByGross, 1080}}},
        {"per-line order", TCalculationMode::PerLine, 1, {{23, CalcByGross, 18450}, {8, CalcByGross, 1080}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRows(RowsFromOrderRates(order, c.mode, c.kind), c.expected);
    }
}

TEST(OrderInvoiceRowsTest, AdvanceSplitOverTheRatesAddsUpExactly)
{
    // Gross order 123.00 at 23 %, 108.00 at 8 %, 105.00 at 5 %: total 336.00.
    const std::vector<TVatLine> order = {Gross(12300, 23), Gross(10800, 8), Gross(10500, 5)};
    EXPECT_EQ(OrderTotal(order, TCalculationMode::FromGrossPerRate), Grosze(33600));
    // The amounts include ones too small to share evenly. For 5 grosze the shares are 1.83 and
    // 1.61, both rounded to 2, which leaves 1 for the last rate; for 1 grosz the first two get 0
    // and the last gets 1.
    for (const std::int64_t amount : {10000, 1, 33600, 777, 5}) {
        SCOPED_TRACE(amount);
        const std::int64_t first = RoundDiv(amount * 12300, 33600);
        const std::int64_t second = RoundDiv(amount * 10800, 33600);
        const std::vector<TVatLine> rows = AdvanceRows(order, TCalculationMode::FromGrossPerRate, Grosze(amount));
        // The last rate takes what the rounded shares leave instead of a rounded share of its own,
        // which is why the rows add up to the advance for every amount tried.
        ExpectRows(rows, {{23, CalcByGross, first}, {8, CalcByGross, second}, {5, CalcByGross, amount - first - second}});
        EXPECT_EQ(DocumentTotals(rows, TCalculationMode::FromGrossPerRate).gross, Grosze(amount));
    }
}

TEST(OrderInvoiceRowsTest, AdvanceOfAnEmptyOrderGoesToTheLastRate)
{
    const std::vector<TVatLine> order = {Net(0, 23), Net(0, 8)};
    // With an order total of zero there is no proportion to split by, so the first rate gets
    // nothing and the remainder rule hands the whole 50.00 to the last one.
    ExpectRows(AdvanceRows(order, TCalculationMode::FromNetPerRate, Grosze(5000)),
               {{23, CalcByNet, 0}, {8, CalcByNet, 5000}});
}

TEST(OrderInvoiceRowsTest, AdvanceAmountAsAFraction)
{
    EXPECT_EQ(AdvanceAmountOfFraction(Grosze(33600), 0.3), Grosze(10080));
    // Half of 1000.05 is 500.025, a tie that goes up to 500.03. The negative amount goes to
    // -500.03, so ties round away from zero on both sides.
    EXPECT_EQ(AdvanceAmountOfFraction(Grosze(100005), 0.5), Grosze(50003));
    EXPECT_EQ(AdvanceAmountOfFraction(Grosze(-100005), 0.5), Grosze(-50003));
}

TEST(OrderInvoiceRowsTest, WhatAFinalInvoiceSettles)
{
    struct TCase
    {
        const char* name;
        TIssuedInvoice issued;
        TDocumentType kind;
        bool settled;
    };
    // An invoice is settled here only with scope 2 and a fitting kind: kind 1 counts for final
    // invoices of kind 1 and of kind 9, while kind 9 counts for kind 9 alone. The issued invoices
    // have no lines, so the answers cannot rest on amounts.
    const TCase cases[] = {
        {"an advance VAT invoice", Issued(1, 2, TCalculationMode::FromGrossPerRate, {}), 1, true},
        {"an advance VAT MP invoice", Issued(2, 2, TCalculationMode::PerLine, {}), 1, true},
        {"a pro forma", Issued(6, 2, TCalculationMode::FromGrossPerRate, {}), 1, false},
        {"a fiscal receipt", Issued(22, 2, TCalculationMode::FromGrossPerRate, {}), 1, false},
        {"a correcting note", Issued(4, 2, TCalculationMode::FromGrossPerRate, {}), 1, false},
        {"a whole invoice", Issued(1, 1, TCalculationMode::FromGrossPerRate, {}), 1, false},
        {"an earlier final invoice", Issued(1, 3, TCalculationMode::PerLine, {}), 1, false},
        {"a margin advance for a VAT invoice", Issued(9, 2, TCalculationMode::PerLine, {}), 1, false},
        {"a margin advance for a margin invoice", Issued(9, 2, TCalculationMode::PerLine, {}), 9, true},
        {"a VAT advance for a margin invoice", Issued(1, 2, TCalculationMode::PerLine, {}), 9, true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(IsSettledAdvance(c.issued, c.kind), c.settled) << c.name;
}

TEST(OrderInvoiceRowsTest, FinalInvoiceListingRowsDeductsEachAdvance)
{
    // A net order of 1000.00 at 23 % and 200.00 at 8 %; an advance of 300.00 and 50.00 net.
    const std::vector<TVatLine> order = {Net(100000, 23), Net(20000, 8)};
    const TIssuedInvoice advance = Issued(1, 2, TCalculationMode::FromNetPerRate, {Net(30000, 23), Net(5000, 8)});
    std::vector<TVatLine> rows = RowsFromOrderRates(order, TCalculationMode::FromNetPerRate, 1);
    // The second argument is the kind of the final invoice, which can change the side the
    // deduction is priced by, as the last check shows.
    const std::vector<TVatLine> deductions = AdvanceDeductionRows(advance, 1);
    // A deduction keeps a positive price and carries the sign in its quantity of -1.
    ExpectRows(deductions, {{23, CalcByNet, 30000, -1.0}, {8, CalcByNet, 5000, -1.0}});
    rows.insert(rows.end(), deductions.begin(), deductions.end());
    const std::vector<TRateTotals> summary = VatRateSummary(rows, TCalculationMode::FromNetPerRate);
    ASSERT_EQ(summary.size(), 2u);
    // The deductions merge with the order's rows by rate: 1000.00 - 300.00 leaves 700.00 with
    // 161.00 VAT, and 200.00 - 50.00 leaves 150.00 with 12.00 VAT.
    EXPECT_EQ(summary[0].totals.net, Grosze(70000));
    EXPECT_EQ(summary[0].totals.vat, Grosze(16100));
    EXPECT_EQ(summary[1].totals.net, Grosze(15000));
    EXPECT_EQ(summary[1].totals.vat, Grosze(1200));
    // A gross-based advance is deducted by its gross amounts.
    const TIssuedInvoice grossAdvance = Issued(1, 2, TCalculationMode::PerLine, {Net(10000, 23)});
    ExpectRows(AdvanceDeductionRows(grossAdvance, 1), {{23, CalcByGross, 12300, -1.0}});
    // For a final invoice of kind 9 the same net-based advance is deducted gross: 300.00 becomes
    // 369.00 and 50.00 becomes 54.00.
    ExpectRows(AdvanceDeductionRows(advance, 9), {{23, CalcByGross, 36900, -1.0}, {8, CalcByGross, 5400, -1.0}});
}

} // namespace
