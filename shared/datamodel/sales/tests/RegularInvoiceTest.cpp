/*
 * Checks TRegularInvoice through the rows and settings a user of the class would change: its kind,
 * its totals by VAT rate, and the switches to an exempt or a simplified invoice. The fixture works
 * on the invoice held by a shared test document; a test sets the calculation mode, adds rows to
 * that document's list and then reads the answers back from the invoice. Amounts are given in
 * grosze, so 2006 stands for 20.06. SetExempted and ClearExempted work as a pair: the first
 * replaces rates, price basis and mode, and the second puts back what was replaced.
 */
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/sales/SaleDocumentData.h"

#include "testsupport/datamodel/GroszeReference.h"
#include "testsupport/datamodel/RateTotalsExpectations.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;
using Velmocommons::Currency;

class RegularInvoiceTest : public VatRowsTestBase
{
protected:
    // Bound while the fixture is being built, so document must exist by then, and the invoice it
    // holds must stay the same object for the whole test.
    TRegularInvoice& invoice = document.invoice;

    void SetKind(std::uint32_t kind) { invoice.Header<"document_type">().SetValue(kind); }
    std::uint32_t Kind() const { return invoice.Header<"document_type">().GetValue(); }
    unsigned Mode() const { return invoice.InvoiceData<"calculation_mode">().GetValue(); }
    // Goes straight through GetProduct(), as Rate does, so both helpers need a row that has a
    // product.
    static unsigned CalcBy(const TRegInvoiceRecordBase& row) { return row.GetProduct()->Prop<"calc_by">().GetValue(); }
    static double Rate(const TRegInvoiceRecordBase& row) { return row.GetProduct()->Prop<"tax_rate">().GetValue(); }
};

TEST_F(RegularInvoiceTest, StartsAsVatInvoiceWithItsLevels)
{
    EXPECT_EQ(invoice.GetTypeId(), 28);
    EXPECT_EQ(Kind(), 1u);
    ASSERT_NE(invoice.GetRecords(), nullptr);
    EXPECT_EQ(invoice.GetRecords()->GetLinkColumn(), 212);
    EXPECT_EQ(invoice.GetRecords()->GetOwner()->GetTypeId(), 29);
    EXPECT_EQ(invoice.GetRecords()->GetOwner()->GetLinkColumn(), 272);
    // The qualified call goes to the base class accessor, which must hand out the very same list,
    // so code that knows just the base type sees the same rows.
    EXPECT_EQ(invoice.GetRecords(), invoice.TStockManagingDocument::GetRecords());
    EXPECT_EQ(invoice.GetRecords()->GetDocument(), &invoice);
    EXPECT_EQ(invoice.GetRecords()->GetInvoice(), &invoice);
    EXPECT_EQ(invoice.GetRecords()->AddNew()->GetInvoice(), &invoice);
    EXPECT_EQ(invoice.GetOrderSpecificationItems()->GetInvoice(), &invoice);
    EXPECT_EQ(invoice.GetOrderSpecificationItems()->AddNew()->GetInvoice(), &invoice);
    // A list without an owner has no invoice to find. It and the rows it creates must answer null,
    // where the owned lists above lead back to the invoice.
    TRegularInvoiceRecordsList loose;
    EXPECT_EQ(loose.GetInvoice(), nullptr);
    EXPECT_EQ(loose.AddNew()->GetInvoice(), nullptr);
    const auto created = DataObjectFactory().CreateObject(TRegularInvoice::TypeId, false);
    // The factory returns a general object, so the cast proves which class type id 28 builds. The
    // assertion after it must stop the test on null, because the kind is read through this
    // pointer.
    const auto* fromFactory = dynamic_cast<const TRegularInvoice*>(created.get());
    ASSERT_NE(fromFactory, nullptr);
    EXPECT_EQ(fromFactory->Header<"document_type">().GetValue(), 1u);
}

// The kinds written one after another and the kind each leaves.
TEST_F(RegularInvoiceTest, KindGuardKeepsTheFourKinds)
{
    // The pairs run in order on one invoice, so a refused kind leaves the result of the step
    // before it. The invoice starts at 1, hence {5, 1}; after 6 is taken, 22 is refused and leaves
    // 6. The kinds that stick are 1, 2, 6 and 8.
    const std::pair<std::uint32_t, std::uint32_t> steps[] = {
        {5, 1}, {6, 6}, {22, 6}, {2, 2}, {0, 2}, {8, 8}, {9, 8}, {1, 1}, {23, 1}, {4, 1}, {26, 1}};
    for (const auto& [written, kept] : steps) {
        SetKind(written);
        EXPECT_EQ(Kind(), kept) << "written " << written;
    }
}

TEST_F(RegularInvoiceTest, LightInvoiceHasNoLevelsAndAnswersNothing)
{
    // The third argument asks for a light invoice, which has no row list. The getters below must
    // therefore cope with a null list and answer zero or empty.
    const TRegularInvoice light(nullptr, 0, true);
    EXPECT_EQ(light.GetTypeId(), 28);
    EXPECT_EQ(light.GetRecords(), nullptr);
    EXPECT_EQ(light.GetSubObjectCount(), 0);
    EXPECT_EQ(light.GetNetTotal(), Currency());
    EXPECT_EQ(light.GetGrossTotalForRate(23), Currency());
    EXPECT_EQ(light.GetVatRateCount(), 0);
    EXPECT_EQ(light.GetVatRate(0), 0.0);
    EXPECT_TRUE(light.GetTotalsByRate(true).rows.empty());
    // Starts with an entry in it, to show that the call clears the caller's vector even when there
    // are no rows to list.
    std::vector<std::string> names = {"old"};
    light.ListProductNames(names, false);
    EXPECT_TRUE(names.empty());
}

TEST_F(RegularInvoiceTest, AmountsAreTheRowsListsAnswers)
{
    document.SetMode(1);
    AddRow(*document.records, {3, 23, 1, CalcByNet, 0, "A"});
    AddRow(*document.records, {3, 23, 1, CalcByNet, 0, "B"});
    AddRow(*document.records, {1000, 8, 2, CalcByNet, 0, "A"});
    // The deleted row has a rate no other row uses, so if it were counted, both the sums and the
    // number of rates would change.
    AddRow(*document.records, {5000, 5})->SetDeleted(true);
    // Converted amounts are the plain ones times 4: 20.06 gives 80.24, 1.61 gives 6.44 and 21.67
    // gives 86.68.
    document.SetRecalculation(false, 4.0, 1);
    // Rate 23: net 0.06, VAT 0.01 (of the rate's net, not 0.02 of the rows); rate 8: 20.00, 1.60.
    EXPECT_EQ(invoice.GetNetTotal(), Grosze(2006));
    EXPECT_EQ(invoice.GetVatTotal(), Grosze(161));
    EXPECT_EQ(invoice.GetGrossTotal(), Grosze(2167));
    EXPECT_EQ(invoice.GetConvertedNetTotal(), Grosze(8024));
    EXPECT_EQ(invoice.GetConvertedVatTotal(), Grosze(644));
    EXPECT_EQ(invoice.GetConvertedGrossTotal(), Grosze(8668));
    EXPECT_EQ(invoice.GetVatRateCount(), 2);
    EXPECT_EQ(invoice.GetVatRate(1), 8.0);
    EXPECT_EQ(invoice.GetNetTotalForRate(23), Grosze(6));
    EXPECT_EQ(invoice.GetVatTotalForRate(23), Grosze(1));
    EXPECT_EQ(invoice.GetGrossTotalForRate(8), Grosze(2160));
    EXPECT_EQ(invoice.GetConvertedNetTotalForRate(8), Grosze(8000));
    EXPECT_EQ(invoice.GetConvertedVatTotalForRate(8), Grosze(640));
    EXPECT_EQ(invoice.GetConvertedGrossTotalForRate(23), Grosze(28));
    // With recalculation on, the largest total is the converted gross, 86.68, and not the plain
    // gross of 21.67.
    EXPECT_EQ(invoice.GetLargestTotal(), Grosze(8668));
    const TRateTotalsTable table = invoice.GetTotalsByRate(true);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].rate, 23.0);
    // The rate's VAT of its net sum, as the per-rate getters give it.
    EXPECT_EQ(table.TotalsOf(23).vat, Grosze(1));
    EXPECT_EQ(table.TotalsOf(8).gross, Grosze(2160));
    EXPECT_EQ(table.ConvertedOf(8).vat, Grosze(640));
    EXPECT_EQ(table.ConvertedOf(23).gross, Grosze(28));
    // The deleted row's rate is none of the invoice's.
    EXPECT_FALSE(table.Has(5));
    EXPECT_EQ(table.TotalsOf(5).net, Currency());
    // Asked without conversion, the table leaves its converted amounts at zero, although the
    // invoice itself has a conversion rate.
    EXPECT_EQ(invoice.GetTotalsByRate(false).ConvertedOf(8).vat, Currency());
    std::vector<std::string> names;
    invoice.ListProductNames(names, true);
    // Product A stands in two rows but is listed once.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
}

struct TRatesCase
{
    // Becomes part of the test's name, so it must be unique among the cases and hold just letters,
    // digits or underscores, as GoogleTest demands.
    const char* name;
    unsigned mode;
    bool recalculated;
};

// Adds the parameter to the ordinary fixture, so the TEST_P body can use GetParam() beside the
// invoice helpers.
class RegularInvoiceRatesTest : public RegularInvoiceTest, public ::testing::WithParamInterface<TRatesCase>
{
};

// Rows of every kind of rate, a deduction and a deleted row: the table is the getters' answers.
TEST_P(RegularInvoiceRatesTest, TotalsByRateAreThePerRateAnswers)
{
    const TRatesCase& c = GetParam();
    document.SetMode(c.mode);
    if (c.recalculated)
        document.SetRecalculation(false, 4.3215, 100);
    AddRow(*document.records, {1999, 23, 3});
    AddRow(*document.records, {1, 23, 7, CalcByGross});
    AddRow(*document.records, {-2500, 23});
    AddRow(*document.records, {1234, 8, 0.5, CalcByGross, 0.1});
    AddRow(*document.records, {777, 0});
    AddRow(*document.records, {555, VatRateExempt, 2});
    AddRow(*document.records, {333, VatRateNotApplicable});
    AddRow(*document.records, {5000, 5})->SetDeleted(true);
    // Eight rows give five rates: the three at 23 % share one, then come 8, 0, exempt and not
    // applicable. The deleted row's 5 % is not counted.
    ASSERT_EQ(invoice.GetVatRateCount(), 5);
    for (const bool converted : {false, true})
        ExpectTableOfGetters(invoice, converted);
}

// Crosses the three calculation modes with recalculation off and on, since a table could agree
// with the getters in one mode and round differently in another.
const TRatesCase RatesCases[] = {
    {"FromNet", 1, false},
    {"FromGross", 2, false},
    {"PerLine", 3, false},
    {"FromNetRecalculated", 1, true},
    {"FromGrossRecalculated", 2, true},
    {"PerLineRecalculated", 3, true},
};

INSTANTIATE_TEST_SUITE_P(Modes, RegularInvoiceRatesTest, ::testing::ValuesIn(RatesCases),
                         [](const ::testing::TestParamInfo<TRatesCase>& test) { return test.param.name; });

TEST_F(RegularInvoiceTest, IncompleteRowIsMissingData)
{
    // The last value, an empty string, is what makes this row incomplete. The checks mask a single
    // flag, so other data the invoice may lack does not disturb them.
    auto* row = AddRow(*document.records, {1000, 23, 1, CalcByNet, 0, "Usługa", ""});
    EXPECT_TRUE(invoice.GetMissingDataFlags() & TRegularInvoiceBase::MissingRowData);
    // A simplified invoice does without that value but still needs a product name, as the next
    // steps show. Deleting the row then takes it out of the check.
    invoice.InvoiceData<"simplified">().SetValue(true);
    EXPECT_FALSE(invoice.GetMissingDataFlags() & TRegularInvoiceBase::MissingRowData);
    row->GetProduct()->Prop<"name">().SetValue("");
    EXPECT_TRUE(invoice.GetMissingDataFlags() & TRegularInvoiceBase::MissingRowData);
    row->SetDeleted(true);
    EXPECT_FALSE(invoice.GetMissingDataFlags() & TRegularInvoiceBase::MissingRowData);
}

TEST_F(RegularInvoiceTest, ExemptionIsRefusedOnAnInternalInvoice)
{
    SetKind(8);
    document.SetMode(1);
    auto* row = AddRow(*document.records, {1000, 23});
    // Set beforehand because a successful exemption clears it. Finding it still true proves that
    // the refusal comes before anything is changed.
    invoice.InvoiceData<"reverse_charge">().SetValue(true);
    EXPECT_FALSE(invoice.SetExempted());
    EXPECT_FALSE(invoice.InvoiceData<"exempted">().GetValue());
    EXPECT_TRUE(invoice.InvoiceData<"reverse_charge">().GetValue());
    EXPECT_EQ(Rate(*row), 23.0);
    EXPECT_EQ(Mode(), 1u);
}

TEST_F(RegularInvoiceTest, ExemptionMakesEveryActiveRowExemptAndGrossPriced)
{
    document.SetMode(1);
    auto* first = AddRow(*document.records, {1000, 23});
    auto* second = AddRow(*document.records, {500, 8, 2});
    auto* deleted = AddRow(*document.records, {500, 5});
    deleted->SetDeleted(true);
    invoice.InvoiceData<"reverse_charge">().SetValue(true);
    EXPECT_TRUE(invoice.SetExempted());
    EXPECT_TRUE(invoice.InvoiceData<"exempted">().GetValue());
    EXPECT_FALSE(invoice.InvoiceData<"reverse_charge">().GetValue());
    EXPECT_EQ(Mode(), 2u);
    for (const TRegInvoiceRecordBase* row : {first, second}) {
        EXPECT_EQ(Rate(*row), -1.0);
        EXPECT_EQ(CalcBy(*row), CalcByGross);
    }
    EXPECT_EQ(Rate(*deleted), 5.0);
    EXPECT_EQ(CalcBy(*deleted), CalcByNet);
    // The gross prices (12.30 and 5.40) stay; exempt rows carry no VAT.
    EXPECT_EQ(invoice.GetGrossTotal(), Grosze(1230 + 1080));
    EXPECT_EQ(invoice.GetVatTotal(), Currency());
    EXPECT_TRUE(invoice.ClearExempted());
    EXPECT_FALSE(invoice.InvoiceData<"exempted">().GetValue());
    EXPECT_EQ(Rate(*first), 23.0);
}

// Lifting the exemption gives back what it replaced: each row's rate, price basis and prices, and
// the calculation mode; a row added while exempt stays exempt, a row whose gross price was changed
// keeps that gross price and gets its net at the rate given back, a row deleted meanwhile is left.
TEST_F(RegularInvoiceTest, LiftingTheExemptionRestoresTheRatesItReplaced)
{
    struct TRowCase
    {
        const char* name;
        std::int64_t netGrosze;
        double rate;
        // Done while exempt: 0 nothing, 1 gross price set to 20.00, 2 deleted.
        int meanwhile;
        // Expected state after the exemption is lifted. For the deleted row, 10.00 at 5 % was
        // 10.50 gross; becoming exempt raised its net to 10.50, and since deleted rows are not
        // restored, both prices stay there with the rate at -1.
        double rateAfter;
        unsigned calcByAfter;
        std::int64_t netAfter, grossAfter;
    } const rows[] = {
        {"23 %", 1000, 23, 0, 23, CalcByNet, 1000, 1230},
        {"8 %", 500, 8, 0, 8, CalcByNet, 500, 540},
        {"already exempt", 700, -1, 0, -1, CalcByNet, 700, 700},
        // 20.00 gross at 23 %: 16.26 net.
        {"gross changed", 1000, 23, 1, 23, CalcByGross, 1626, 2000},
        {"deleted", 1000, 5, 2, -1, CalcByGross, 1050, 1050},
    };
    // Mode 2 is left out because the exemption itself sets it, so a restored 2 could not be told
    // from one left behind.
    for (const unsigned mode : {1u, 3u}) {
        SCOPED_TRACE(mode);
        // Both passes use the same invoice, so the rows of the first must go before the second
        // adds its own.
        document.records->Clear();
        document.SetMode(mode);
        // Entry i belongs to rows[i]; the loops below depend on that pairing.
        std::vector<TRegInvoiceRecordBase*> added;
        for (const TRowCase& row : rows)
            added.push_back(AddRow(*document.records, {row.netGrosze, row.rate}));
        ASSERT_TRUE(invoice.SetExempted());
        for (std::size_t i = 0; i < added.size(); ++i) {
            TProduct& product = *added[i]->GetProduct();
            if (rows[i].meanwhile == 1) {
                product.Prop<"gross_price">().SetValue(Grosze(2000));
                // Setting the gross price does not by itself settle the net price, so it is worked
                // out here, while the row is still exempt.
                product.RecalculateDependentPrice();
            } else if (rows[i].meanwhile == 2) {
                added[i]->SetDeleted(true);
            }
        }
        // Added after SetExempted, so no earlier rate was remembered for it and there is nothing
        // to give back.
        TRegInvoiceRecordBase* later = AddRow(*document.records, {300, -1});
        ASSERT_TRUE(invoice.ClearExempted());
        EXPECT_EQ(Mode(), mode);
        for (std::size_t i = 0; i < added.size(); ++i) {
            const TRowCase& row = rows[i];
            const TProduct& product = *added[i]->GetProduct();
            EXPECT_EQ(Rate(*added[i]), row.rateAfter) << row.name;
            EXPECT_EQ(CalcBy(*added[i]), row.calcByAfter) << row.name;
            EXPECT_EQ(product.Prop<"net_price">().GetValue(), Grosze(row.netAfter)) << row.name;
            EXPECT_EQ(product.Prop<"gross_price">().GetValue(), Grosze(row.grossAfter)) << row.name;
        }
        EXPECT_EQ(Rate(*later), -1.0);
        // Cleared twice, nothing more comes back.
        added[0]->GetProduct()->Prop<"tax_rate">().SetValue(-1.0);
        // Clearing an invoice that is not exempt still succeeds. The rate of -1 written just
        // before stays, which shows that the remembered 23 was dropped by the first clearing.
        ASSERT_TRUE(invoice.ClearExempted());
        EXPECT_EQ(Rate(*added[0]), -1.0);
    }
}

TEST_F(RegularInvoiceTest, LegacyExemptionDatesTheSaleOnTheIssueDate)
{
    for (const bool legacy : {false, true}) {
        TRegularInvoice fresh;
        fresh.InvoiceData<"legacy_exempted_dates">().SetValue(legacy);
        fresh.Header<"date_of_issue">().SetValue(46000.0);
        auto& dateOfSale = fresh.GetSaleDocumentData()->Prop<"date_of_sale">();
        // The three dates differ so that the result tells its source: 46000 is the issue date,
        // 45990 the sale date before exemption and 45980 the one set between the two calls. In
        // legacy mode both calls write the issue date.
        dateOfSale.SetValue(45990.0);
        EXPECT_TRUE(fresh.SetExempted());
        EXPECT_EQ(dateOfSale.GetValue(), legacy ? 46000.0 : 45990.0);
        dateOfSale.SetValue(45980.0);
        EXPECT_TRUE(fresh.ClearExempted());
        EXPECT_EQ(dateOfSale.GetValue(), legacy ? 46000.0 : 45980.0);
    }
}

TEST_F(RegularInvoiceTest, SimplifiedInvoicePricesRowsByGross)
{
    auto* row = AddRow(*document.records, {1000, 23});
    SetKind(8);
    EXPECT_FALSE(invoice.SetSimplified());
    EXPECT_FALSE(invoice.InvoiceData<"simplified">().GetValue());
    // The refused call leaves the mode the fixture started with, 3; no mode is set in this test.
    EXPECT_EQ(Mode(), 3u);
    SetKind(1);
    EXPECT_TRUE(invoice.SetSimplified());
    EXPECT_TRUE(invoice.InvoiceData<"simplified">().GetValue());
    EXPECT_EQ(Mode(), 2u);
    EXPECT_EQ(CalcBy(*row), CalcByGross);
    // 10.00 net at 23 % had a gross price of 12.30, and the switch to gross pricing keeps it.
    EXPECT_EQ(invoice.GetGrossTotal(), Grosze(1230));
}

} // namespace
