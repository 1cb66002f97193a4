// The daily report window's decisions: the report type of its buttons and back, the duplicate's
// controls, the groups a picked product brings, and the checks a report asks before a save.
#include "client/sales/rules/DailyReportRules.h"

#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;
namespace InvoiceCheck = Clientsales::InvoiceCheck;

// The two directions are not exact inverses. The buttons produce only 1 and 2, but when reading
// back, the values 0 and 3 also select the detailed button, so a report with neither type still
// has one selected.
TEST(DailyReportRulesTest, TheButtonsGiveTheTypeAndTheTypeTheButton)
{
    EXPECT_EQ(DailyReportTypeOf(true), 1u);
    EXPECT_EQ(DailyReportTypeOf(false), 2u);
    struct TCase
    {
        std::uint32_t type;
        bool detailed;
    } const cases[] = {{0, true}, {1, true}, {2, false}, {3, true}};
    for (const TCase& c : cases)
        EXPECT_EQ(DailyReportShowsDetailed(c.type), c.detailed) << c.type;
}

TEST(DailyReportRulesTest, OnlyADuplicateShowsItsDateAndTheNumberSearch)
{
    EXPECT_FALSE(DailyReportControlsOf(false).duplicateShown);
    EXPECT_TRUE(DailyReportControlsOf(true).duplicateShown);
}

// Groups merge by bitwise OR only for kind 10 with legacy set: 0b0001 and 0b0110 give 0b0111, and
// a bit already present, as 0b0100 in 0b0101, changes nothing. With legacy off, the report's own
// groups come back untouched.
TEST(DailyReportRulesTest, APickedProductsGroupsAreOredOnlyIntoAReportKeepingThemItself)
{
    struct TCase
    {
        std::uint32_t kind;
        bool legacy;
        std::uint32_t report, product, after;
    } const cases[] = {
        {10, true, 0b0001, 0b0110, 0b0111},
        {10, true, 0b0101, 0b0100, 0b0101},
        {10, false, 0b0001, 0b0110, 0b0001},
        // A kind without groups keeps what it holds.
        {7, true, 0b0001, 0b0110, 0b0001},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(DailyReportGroupsAfterPick(c.kind, c.legacy, c.report, c.product), c.after)
            << c.kind << " " << c.legacy << " " << c.report << " " << c.product;
}

// The argument tells whether a cell is being edited; while it is, the key must not close the
// window.
TEST(DailyReportRulesTest, EscEndsACellEditBeforeItClosesTheWindow)
{
    EXPECT_FALSE(DailyReportEscCloses(true));
    EXPECT_TRUE(DailyReportEscCloses(false));
}

class DailyReportChecks : public ::testing::Test
{
protected:
    // Runs once before the suite's tests, so the model is registered by the time a TDailyReport is
    // constructed.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    // Builds a report whose gaps are chosen by the flags. Without the seller flag both name and
    // address stay unset, not just one of them.
    static void Fill(Gxdataspace::TDailyReport& report, bool number, bool seller, bool completeRow)
    {
        report.Header<"serial_no">().SetValue(number ? "RD/1/06/2026" : "");
        if (seller) {
            report.GetSeller()->Prop<"name">().SetValue("Sklep „Łąka”");
            report.GetSeller()->Prop<"address">().SetValue("ul. Żółkiewskiego 12, Warszawa");
        }
        GxdataspaceTest::TRowSpec row{10000, 23};
        // Clearing the name is the single gap made in the row, and it is enough to raise
        // ProductsBlanks.
        if (!completeRow)
            row.name.clear();
        GxdataspaceTest::AddRow(*report.GetRecords(), row);
    }
};

// With everything missing only NoSerialNo is reported, so the number hides the other gaps; once it
// is present, the seller comes before the rows.
TEST_F(DailyReportChecks, TheNumberEndsTheChecksThenTheSellerAndTheRowsAreAsked)
{
    struct TCase
    {
        bool number, seller, completeRow;
        std::vector<Clientcommons::TDocumentCheck> failing;
    } const cases[] = {
        {true, true, true, {}},
        {false, false, false, {InvoiceCheck::NoSerialNo}},
        {true, false, true, {InvoiceCheck::SellerBlanks}},
        {true, true, false, {InvoiceCheck::ProductsBlanks}},
        {true, false, false, {InvoiceCheck::SellerBlanks, InvoiceCheck::ProductsBlanks}},
    };
    for (const TCase& c : cases) {
        // Fill only adds a seller and a row and never removes them, so reusing one report would
        // carry data into later cases.
        Gxdataspace::TDailyReport report;
        Fill(report, c.number, c.seller, c.completeRow);
        EXPECT_EQ(Clientsales::FailingInvoiceChecks(DailyReportCheckFacts(report)), c.failing)
            << c.number << c.seller << c.completeRow;
    }
}

} // namespace
