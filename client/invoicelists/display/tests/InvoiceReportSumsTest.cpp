// The invoices list's report title by view and its sums line by table: each currency column summed
// with a repeated number once, other columns empty, nothing for rows of two currencies.
#include "client/invoicelists/display/InvoiceReportSums.h"
#include "client/commons/reports/ExportTexts.h"
#include "client/invoicelists/display/InvoiceListColumnIds.h"

#include "InvoiceRows.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using namespace Clientinvoicelists;
using InvoiceListsTest::FillRows;
using InvoiceListsTest::Records;

constexpr std::uint32_t Gross = 2705;
constexpr std::uint32_t Net = 2706;
constexpr std::uint32_t CurrencyType = Clientcommons::ColumnTypeCurrency;
constexpr std::uint32_t OtherType = Clientcommons::ColumnTypeInteger;

// With these settings 1234.5 is written as "1 234,50", which the expected lines below rely on.
const Velmocommons::TFormatSettings Polish{.decimalSeparator = ",", .thousandSeparator = " "};

TEST(InvoiceReportTitle, FollowsTheView)
{
    EXPECT_STREQ(InvoiceReportTitleKey(0), "ReportTitle");
    EXPECT_STREQ(InvoiceReportTitleKey(1), "ReportTitleVAT");
    EXPECT_STREQ(InvoiceReportTitleKey(4), "ReportTitleNote");
    EXPECT_STREQ(InvoiceReportTitleKey(5), "ReportTitleCrt");
    EXPECT_STREQ(InvoiceReportTitleKey(10), "ReportTitleDaily");
    // A view without a title of its own falls back to the general one, the same as view 0.
    EXPECT_STREQ(InvoiceReportTitleKey(11), "ReportTitle");
}

// The gross of FV/1, fv/1 and FV/3 is 100.00 + 0.01 = 100,01, since the second row repeats the
// first number. Counting it again would give 200,01.
TEST(InvoiceReportSums, EachCurrencyColumnSumsARepeatedNumberOnce)
{
    struct TCase
    {
        const char* name;
        std::vector<std::vector<std::string>> rows; // number, currency, gross, net
        std::vector<int> reported;
        // One text for each reported column in the same order, empty for a column that is not a
        // currency. No value means that there is no sums line at all.
        std::optional<std::vector<std::string>> line; // number, gross, net
    };
    const TCase cases[] = {
        {"two numbers",
         {{"FV/1", "PLN", "1000.50", "813.41"}, {"FV/2", "PLN", "234.00", "190.24"}},
         {0, 1},
         std::vector<std::string>{"", "1 234,50", "1 003,65"}},
        {"a repeated number once",
         {{"FV/1", "PLN", "100.00", "81.30"},
          {"fv/1", "PLN", "100.00", "81.30"},
          {"FV/3", "PLN", "0.01", "0.01"}},
         {0, 1, 2},
         std::vector<std::string>{"", "100,01", "81,31"}},
        {"the repeated number's selected row counts",
         {{"FV/1", "PLN", "100.00", "81.30"}, {"FV/1", "PLN", "100.00", "81.30"}},
         {1},
         std::vector<std::string>{"", "100,00", "81,30"}},
        {"two currencies",
         {{"FV/1", "PLN", "100.00", "81.30"}, {"FV/2", "EUR", "10.00", "8.13"}},
         {0, 1},
         std::nullopt},
        {"nothing reported", {{"FV/1", "PLN", "100.00", "81.30"}}, {}, std::nullopt},
        {"a negative sum",
         {{"KOR/1", "PLN", "-12.30", "-10.00"}},
         {0},
         std::vector<std::string>{"", "-12,30", "-10,00"}},
    };
    // The currency code is loaded into the result but is not a reported column: it gets no text in
    // the line, yet the check for two currencies needs it.
    const std::vector<TReportColumn> columns{
        {InvoiceListColumn::Number, OtherType}, {Gross, CurrencyType}, {Net, CurrencyType}};
    for (const TCase& c : cases) {
        Datacore::TSelectResult result;
        FillRows(result, {InvoiceListColumn::Number, InvoiceListColumn::CurrencyIso, Gross, Net}, c.rows);
        const std::vector<Datacore::TSelectRecord*> shown = Records(result);
        std::vector<Datacore::TSelectRecord*> reported;
        // The reported rows are picked from the shown ones by position, so both lists point to the
        // same records. Bans find a row by its pointer, and copies would not be recognised.
        for (const int at : c.reported) {
            reported.push_back(shown[static_cast<std::size_t>(at)]);
        }
        // The bans are handed over without a Rebuild, so the expected sums also show that
        // InvoiceReportSumsLine prepares them from the shown rows itself.
        TInvoiceSumBans bans;
        EXPECT_EQ(InvoiceReportSumsLine(reported, shown, columns, bans, Polish), c.line) << c.name;
    }
}

} // namespace
