// The period, the enabling and the request fields of the new sales register dialog.
#include "client/commons/reports/NewSalesRegisterRules.h"

#include "shared/foundation/dates/DateFormat.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientcommons;

std::string Day(Velmocommons::TDateTime value)
{
    return Velmocommons::FormatDateTime("yyyy-mm-dd", value, Velmocommons::TFormatSettings{});
}

struct TPeriodCase
{
    bool quarterly;
    int month;
    int monthYear;
    int quarter;
    int quarterYear;
    const char* start;
    const char* end;
};

class SalesRegisterPeriodTest : public testing::TestWithParam<TPeriodCase>
{
};

TEST_P(SalesRegisterPeriodTest, NamesTheWholeMonthOrQuarter)
{
    TSalesRegisterChoices choices;
    choices.Quarterly = GetParam().quarterly;
    choices.Month = GetParam().month;
    choices.MonthYear = GetParam().monthYear;
    choices.Quarter = GetParam().quarter;
    choices.QuarterYear = GetParam().quarterYear;
    EXPECT_EQ(Day(SalesRegisterStart(choices)), GetParam().start);
    EXPECT_EQ(Day(SalesRegisterEnd(choices)), GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(
    Periods, SalesRegisterPeriodTest,
    testing::Values(TPeriodCase{false, 2, 2024, 3, 2023, "2024-02-01", "2024-02-29"},
                    TPeriodCase{false, 2, 2023, 0, 2024, "2023-02-01", "2023-02-28"},
                    TPeriodCase{false, 12, 2024, 0, 2000, "2024-12-01", "2024-12-31"},
                    TPeriodCase{true, 2, 2025, 3, 2023, "2023-10-01", "2023-12-31"},
                    TPeriodCase{true, 7, 2023, 0, 2024, "2024-01-01", "2024-03-31"},
                    TPeriodCase{true, 1, 2024, 1, 2024, "2024-04-01", "2024-06-30"},
                    TPeriodCase{false, 1, 1999, 0, 2000, "2000-01-01", "2000-01-31"},
                    TPeriodCase{false, 12, 2101, 0, 2000, "2100-12-01", "2100-12-31"}));

TEST(NewSalesRegisterControlsTest, GenerateNeedsADocumentKindAndATransactionKind)
{
    TSalesRegisterChoices choices;
    EXPECT_TRUE(NewSalesRegisterControls(choices).Generate);
    choices.Local = choices.Eu = choices.Export = false;
    EXPECT_FALSE(NewSalesRegisterControls(choices).Generate);
    choices.Export = true;
    EXPECT_TRUE(NewSalesRegisterControls(choices).Generate);
    choices.Vat = choices.VatMp = choices.Internal = choices.Corrections = choices.Daily = false;
    EXPECT_FALSE(NewSalesRegisterControls(choices).Generate);
    choices.Daily = true;
    choices.SkipFiscalReceiptAssociated = false;
    EXPECT_TRUE(NewSalesRegisterControls(choices).Generate);
}

TEST(NewSalesRegisterControlsTest, OnlyTheChosenModesControlsAreEnabled)
{
    TSalesRegisterChoices choices;
    EXPECT_TRUE(NewSalesRegisterControls(choices).MonthControls);
    EXPECT_FALSE(NewSalesRegisterControls(choices).QuarterControls);
    choices.Quarterly = true;
    EXPECT_FALSE(NewSalesRegisterControls(choices).MonthControls);
    EXPECT_TRUE(NewSalesRegisterControls(choices).QuarterControls);
}

TEST(NewSalesRegisterChoicesTest, StartAtTodaysMonthAndQuarter)
{
    const TSalesRegisterChoices choices = InitialSalesRegisterChoices(*Velmocommons::TryEncodeDate(2024, 8, 15));
    EXPECT_FALSE(choices.Quarterly);
    EXPECT_EQ(choices.Month, 8);
    EXPECT_EQ(choices.MonthYear, 2024);
    EXPECT_EQ(choices.Quarter, 2);
    EXPECT_EQ(choices.QuarterYear, 2024);
    EXPECT_TRUE(choices.Vat && choices.VatMp && choices.Internal && choices.Corrections && choices.Daily &&
                choices.SkipFiscalReceiptAssociated && choices.Local && choices.Eu && choices.Export);
}

TEST(SalesRegisterRequestTest, SendsThePeriodAndEverySwitch)
{
    TSalesRegisterChoices choices;
    choices.Month = 3;
    choices.MonthYear = 2024;
    choices.VatMp = false;
    choices.Eu = false;
    choices.SkipFiscalReceiptAssociated = false;
    const std::vector<std::pair<std::string, std::string>> expected{
        {"salesregister_start", "2024-03-01"}, {"salesregister_end", "2024-03-31"},
        {"salesregister_vat", "1"},           {"salesregister_mp", "0"},
        {"salesregister_internal", "1"},      {"salesregister_crt", "1"},
        {"salesregister_daily", "1"},         {"salesregister_local", "1"},
        {"salesregister_eu", "0"},            {"salesregister_export", "1"},
        {"salesregister_skip_fiscal_receipt_associated", "0"}};
    EXPECT_EQ(SalesRegisterRequestFields(choices), expected);
}

} // namespace
