// Daily reports: the kind and the new report, totals in each calculation mode against whole-grosze
// references, the row discount, missing data, and what a report lacks (recipient, due date).

#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/dates/DateUtils.h"

#include "testsupport/datamodel/VatRowsFixture.h"
#include "testsupport/files/FixedToday.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;
using Velmocommons::Currency;

class DailyReportTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }

    // Turns a whole-number reference line into a row. {1000, 23, 1000, 10} becomes a price of 1000
    // grosze, a rate of 23.0, a quantity of 1.0 and a product discount of 0.1.
    TDailyRecord& Add(const TReferenceLine& line, unsigned calcBy)
    {
        auto* row = dynamic_cast<TDailyRecord*>(
            AddRow(*rows, {line.priceGrosze, static_cast<double>(line.ratePercent),
                           line.quantityThousandths / 1000.0, calcBy, line.discountPercent / 100.0}));
        return *row;
    }
    void SetSeller(const char* name, const char* address)
    {
        report.GetSeller()->Prop<"name">().SetValue(name);
        report.GetSeller()->Prop<"address">().SetValue(address);
    }

    // Declared ahead of the report because members are built in this order, and the report takes
    // its sale day from the clock as it is built.
    TestSupport::TFixedToday fixedToday{2024, 2, 29};
    TDailyReport report;
    // Borrowed from the report, which therefore has to be declared first.
    TDailyRecordsList* rows = report.GetRecords();
};

// Checks the defaults of a new report, how its parts are linked, the fixed kind and what a light
// report answers.
TEST_F(DailyReportTest, ANewReport)
{
    EXPECT_EQ(report.GetTypeId(), 38);
    EXPECT_EQ(report.Header<"document_type">().GetValue(), 10u);
    ASSERT_NE(report.GetDateOfSaleProperty(), nullptr);
    EXPECT_EQ(report.GetDateOfSaleProperty()->GetValue(), std::floor(Velmocommons::Now()));
    EXPECT_EQ(report.GetReportTypeProperty()->GetValue(), 1u);
    EXPECT_EQ(report.InvoiceData<"calculation_mode">().GetValue(), 3u);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->GetLinkColumn(), 582);
    // The rows belong to the data level on 602 and not to the report itself, which is why
    // GetDailyReport climbs two owners.
    EXPECT_EQ(rows->GetOwner()->GetLinkColumn(), 602);
    EXPECT_EQ(rows->GetQuery().GetQueryId(), 42u);
    EXPECT_EQ(rows->GetDailyReport(), &report);
    TDailyRecord& row = *rows->AddNew();
    EXPECT_EQ(row.GetDailyReport(), &report);
    // Sub-object 2 of a row holds its item options.
    const auto* options = dynamic_cast<const TInvoiceItemOptions*>(row.GetSubObject(2));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetLinkColumn(), 585);
    EXPECT_EQ(report.GetRecipient(), nullptr);
    EXPECT_EQ(report.GetPaymentDueDate(), 0.0);
    EXPECT_EQ(report.GetSeller(), report.GetIssuer());
    // Other kinds are turned back to the stored 10, and writing 10 itself is accepted.
    for (const std::uint32_t kind : {1u, 7u, 0u, 10u}) {
        report.Header<"document_type">().SetValue(kind);
        EXPECT_EQ(report.Header<"document_type">().GetValue(), 10u) << kind;
    }
    // The third argument makes the report light: accessors give null and totals an empty amount.
    const TDailyReport light(nullptr, 0, true);
    EXPECT_EQ(light.GetRecords(), nullptr);
    EXPECT_EQ(light.GetDateOfSaleProperty(), nullptr);
    EXPECT_EQ(light.GetGrossTotal(), Currency());
}

class DailyReportModeTest : public DailyReportTest, public ::testing::WithParamInterface<unsigned>
{
};

// The same lines in each mode: the totals per rate and overall are the reference's.
TEST_P(DailyReportModeTest, TotalsFollowTheReportsMode)
{
    const unsigned mode = GetParam();
    report.InvoiceData<"calculation_mode">().SetValue(mode);
    // Type 3 makes each row use its product's own discount, where Add puts the line's discount.
    // Under 0 or 1 the rows would ignore it and miss the reference totals.
    report.InvoiceData<"discount_type">().SetValue(3);
    const std::vector<TReferenceLine> lines = ReferenceLines(30);
    // Rows are priced from gross in mode 2 and from net in modes 1 and 3.
    for (const TReferenceLine& line : lines)
        Add(line, mode == 2 ? CalcByGross : CalcByNet);
    // The overall totals are expected to be the sum of the totals per rate, so the loop collects
    // them.
    TReferenceTotals sum;
    for (const auto& [rate, totals] : ReferenceRateTotals(lines, mode)) {
        // The reference marks the exempt rate with a negative number, while the report looks it up
        // by VatRateExempt.
        const double vatRate = rate < 0 ? VatRateExempt : static_cast<double>(rate);
        EXPECT_EQ(report.GetNetTotalForRate(vatRate), Grosze(totals.net)) << rate;
        EXPECT_EQ(report.GetVatTotalForRate(vatRate), Grosze(totals.vat)) << rate;
        EXPECT_EQ(report.GetGrossTotalForRate(vatRate), Grosze(totals.gross)) << rate;
        // No other currency is set on the report, so the converted amount must equal the plain
        // one.
        EXPECT_EQ(report.GetConvertedGrossTotalForRate(vatRate), Grosze(totals.gross)) << rate;
        sum.net += totals.net;
        sum.vat += totals.vat;
        sum.gross += totals.gross;
    }
    EXPECT_EQ(report.GetNetTotal(), Grosze(sum.net));
    EXPECT_EQ(report.GetVatTotal(), Grosze(sum.vat));
    EXPECT_EQ(report.GetGrossTotal(), Grosze(sum.gross));
    EXPECT_EQ(report.GetConvertedGrossTotal(), Grosze(sum.gross));
    EXPECT_EQ(report.GetVatRateCount(), static_cast<int>(ReferenceRateTotals(lines, mode).size()));
    EXPECT_EQ(report.GetVatRate(0), 23.0);
    // In mode 2 the single row shows no net value; net is checked only in the totals above.
    if (mode == 2) {
        EXPECT_EQ(rows->GetRecord(0)->GetNetValue(), Currency());
    }
}

// Runs the same lines in each of the three modes.
INSTANTIATE_TEST_SUITE_P(Modes, DailyReportModeTest, ::testing::Values(1u, 2u, 3u));

// The report's discount type and the discount its row must then answer.
struct TDailyDiscountCase
{
    unsigned discountType;
    double expected;
};

class DailyRecordDiscountTest : public DailyReportTest, public ::testing::WithParamInterface<TDailyDiscountCase>
{
};

// The report's discount is 0.05 and the product's own is 0.1, so the answer shows which source was
// used: type 2 gives 0.05, type 3 gives 0.1.
TEST_P(DailyRecordDiscountTest, DiscountByTheReportsType)
{
    report.InvoiceData<"discount_type">().SetValue(GetParam().discountType);
    report.InvoiceData<"discount">().SetValue(0.05);
    TDailyRecord& row = Add({1000, 23, 1000, 10}, CalcByNet);
    EXPECT_EQ(row.GetDiscount(), GetParam().expected);
    // The mode was never set here, so the row must see the report's default of 3.
    EXPECT_EQ(row.GetCalculationMode(), 3u);
}

// A report has no recipient: the recipient's discount (1) gives none.
INSTANTIATE_TEST_SUITE_P(Types, DailyRecordDiscountTest,
                         ::testing::Values(TDailyDiscountCase{0, 0.0}, TDailyDiscountCase{1, 0.0},
                                           TDailyDiscountCase{2, 0.05}, TDailyDiscountCase{3, 0.1},
                                           TDailyDiscountCase{5, 0.05}));

// Texts for the number, the seller and the product unit, with the flags they must give.
struct TMissingCase
{
    const char* serial;
    const char* name;
    const char* address;
    const char* unit;
    std::uint32_t expected;
};

class DailyReportMissingTest : public DailyReportTest, public ::testing::WithParamInterface<TMissingCase>
{
};

// Sets only what the case names, on a report with a single row.
TEST_P(DailyReportMissingTest, MissingDataBits)
{
    const TMissingCase& c = GetParam();
    report.Header<"serial_no">().SetValue(c.serial);
    SetSeller(c.name, c.address);
    TDailyRecord& row = Add({1000, 23, 1000, 0}, CalcByNet);
    // A blank unit is enough to make the row incomplete and raise 0x80.
    row.GetProduct()->Prop<"unit_type">().SetValue(c.unit);
    EXPECT_EQ(report.GetMissingDataFlags(), c.expected);
}

// A space counts as blank, as the second case shows. In the last case name and address are both
// empty yet add 2 only once: 1 + 2 + 0x80 = 0x83.
INSTANTIATE_TEST_SUITE_P(Cases, DailyReportMissingTest,
                         ::testing::Values(TMissingCase{"R/1", "Sklep", "Długa 1", "szt.", 0},
                                           TMissingCase{"R/1", "Sklep", " ", "szt.", 2},
                                           TMissingCase{"", "Sklep", "", "szt.", 3},
                                           TMissingCase{"R/1", "", "Długa 1", "szt.", 2},
                                           TMissingCase{"R/1", "Sklep", "Długa 1", "", 0x80},
                                           TMissingCase{"", "", "", "", 0x83}));

// Three active rows with one name repeated, and a deleted fourth row that must add no name.
TEST_F(DailyReportTest, ProductNamesOfActiveRows)
{
    Add({100, 23, 1000, 0}, CalcByNet).GetProduct()->Prop<"name">().SetValue("Bułka");
    Add({100, 23, 1000, 0}, CalcByNet).GetProduct()->Prop<"name">().SetValue("Chleb");
    Add({100, 23, 1000, 0}, CalcByNet).GetProduct()->Prop<"name">().SetValue("Bułka");
    Add({100, 23, 1000, 0}, CalcByNet).SetDeleted(true);
    // The old entry must be gone afterwards, which shows that the list is cleared before it is
    // filled.
    std::vector<std::string> names{"stare"};
    report.ListProductNames(names, true);
    EXPECT_EQ(names, (std::vector<std::string>{"Bułka", "Chleb"}));
    // Without the unique filter the repeated name counts again, giving 3. Had the two names from
    // the first call been kept, there would be 5.
    report.ListProductNames(names, false);
    EXPECT_EQ(names.size(), 3u);
}

} // namespace
