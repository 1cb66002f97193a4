// The statements of the predefined queries: which numbers exist and the texts the parameters make.
#include "server/business/queries/PredefinedQueries.h"
#include "server/catalog/registries/GxServerDatabase.h"

#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

using namespace Gxserver;

namespace {

// The 85 query numbers.
const std::vector<std::int32_t> QueryNumbers = {
    1,  2,  3,  4,  16, 17, 18, 19, 21, 22, 23, 24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,
    35, 38, 40, 44, 46, 47, 48, 49, 50, 51, 52, 53,  54,  55,  56,  57,  58,  59,  60,  61,  62,  63,
    64, 67, 69, 70, 71, 72, 74, 76, 77, 80, 82, 83,  84,  85,  86,  88,  89,  90,  91,  93,  94,  95,
    99, 100, 101, 103, 105, 107, 108, 109, 110, 111, 112, 113, 116, 119, 120, 125, 126, 127, 128};

// Column labels ('S#C#T') in the text.
std::size_t Labels(const std::string& text)
{
    // The caption between the two # signs may be empty, so '2291##3' counts as a label too. Being
    // static, the expression is compiled once and reused by later calls.
    static const std::regex label(" AS '[0-9]+#[^#']*#[0-9]+'");
    return static_cast<std::size_t>(std::distance(std::sregex_iterator(text.begin(), text.end(), label),
                                                  std::sregex_iterator()));
}

// Counts occurrences of a piece in the text. The search resumes one character after each hit, so
// overlapping hits count as well: "aa" is found twice in "aaa".
std::size_t Count(const std::string& text, const std::string& piece)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

// Gives each test its own context with a fixed clock, session timeout and captions, so the
// expected statements can be written out literally. Tests change the context through Build, and
// googletest creates a new fixture object per test, so nothing carries over.
class PredefinedQueriesTest : public testing::Test
{
protected:
    // Runs once before the first test of the suite, ahead of SetUp, which takes the address of the
    // fields array.
    static void SetUpTestSuite() { Gxserverdatabase::InstallBusinessCatalogs(); }

    void SetUp() override
    {
        FContext.Fields = &Gxserverdatabase::GetGxFieldsArray();
        FContext.Language = 1;
        // Fixed at midday so that a bound cut to midnight differs from the clock itself:
        // 1709640000 less 43200 seconds is 1709596800, the value the unpaid sales list is checked
        // for.
        FContext.Now = 1709640000; // 2024-03-05 12:00
        FContext.SessionTimeout = 600;
        FContext.Caption = [](std::string_view key) {
            static const std::map<std::string_view, std::string> polish = {
                {"PRICELIST_NAME", "Nazwa"}, {"PRICELIST_TYPE", "Rodzaj"}, {"PRICELIST_SIZE", "Rozmiar"}};
            const auto caption = polish.find(key);
            // A key without a translation comes back unchanged, so a column outside the three
            // price list captions still gets a visible label text.
            return caption != polish.end() ? caption->second : std::string(key);
        };
    }

    // Builds a query that must exist and returns its text. An unknown number marks the test as
    // failed but does not stop it. An empty text is still a valid result here: it means the query
    // exists but its parameters select nothing.
    std::string Build(std::int32_t id, const std::vector<std::string>& params, bool history = false)
    {
        // Set on every call, so a build with history does not affect the next one in the same
        // test.
        FContext.History = history;
        bool exists = false;
        std::string sql = BuildPredefinedQuery(id, params, FContext, exists);
        EXPECT_TRUE(exists) << id;
        return sql;
    }

    TQueryContext FContext;
};

TEST_F(PredefinedQueriesTest, ExactlyTheIndexedNumbersExist)
{
    // The range runs past both ends of the index, so negative numbers, zero, the gaps between
    // numbers and those above 128 are checked as well as the listed ones.
    for (std::int32_t id = -1; id <= 200; ++id) {
        const bool indexed = std::find(QueryNumbers.begin(), QueryNumbers.end(), id) != QueryNumbers.end();
        EXPECT_EQ(FindQueryDefinition(id) != nullptr, indexed) << id;
    }
    // Starts as true so that the false expected below can only come from the call.
    bool exists = true;
    EXPECT_EQ(BuildPredefinedQuery(5, {}, FContext, exists), "");
    EXPECT_FALSE(exists);
}

TEST_F(PredefinedQueriesTest, PriceListStatementReadsAsWritten)
{
    EXPECT_EQ(Build(105, {"2"}),
              "SELECT tb_pricelists.id AS '2291##3', tb_pricelists.name AS '2292#Nazwa#6', "
              "PRICELISTTYPEALIAS(tb_pricelists.type, 1) AS '2294#Rodzaj#12', (SELECT COUNT(tb_pricelistitems.id) "
              "FROM tb_pricelistitems WHERE tb_pricelistitems.price_list = tb_pricelists.id ) AS '2295#Rozmiar#3' "
              "FROM tb_pricelists WHERE tb_pricelists.type = 2");
    EXPECT_EQ(Build(108, {}), "SELECT tb_pricelists.id AS '2291##3', tb_pricelists.name AS '2292#Nazwa#6' FROM "
                              "tb_pricelists");
    // A negative number is written as its unsigned 32-bit value.
    EXPECT_NE(Build(107, {"-3"}).find("WHERE tb_pricelists.type = 4294967293"), std::string::npos);
    // A type of 0 means no filter: the text ends at the table name, with no WHERE after it.
    EXPECT_TRUE(Build(107, {"0"}).ends_with(" FROM tb_pricelists"));
}

TEST_F(PredefinedQueriesTest, LastNumberCarriesItsOwnOrder)
{
    EXPECT_EQ(Build(38, {"1"}), "SELECT tb_basicdocumentdata.serial_no FROM tb_basicdocumentdata WHERE "
                                "tb_basicdocumentdata.document_type = 1 AND tb_basicdocumentdata.serial_no != '' "
                                "ORDER BY tb_basicdocumentdata.id DESC LIMIT 0, 1");
}

TEST_F(PredefinedQueriesTest, QueriesWithoutEnoughParametersAreEmpty)
{
    // Build also checks that the query exists, so these empty texts come from the absent parameter
    // and not from an unknown number. One parameter is enough for each of the four.
    for (const std::int32_t id : {38, 56, 57, 80}) {
        EXPECT_EQ(Build(id, {}), "") << id;
        EXPECT_NE(Build(id, {"7"}), "") << id;
    }
    // Nine parameters are one short of the ten that query 109 is given elsewhere, so the result is
    // empty although the kinds are ticked.
    EXPECT_EQ(Build(109, {"2024-01-01", "2024-01-31", "1", "1", "1", "1", "1", "1", "1"}), "");
    // All ten are present, but the only 1 is the seventh, the date kind, so no document kind is
    // chosen.
    EXPECT_EQ(Build(109, {"2024-01-01", "2024-01-31", "0", "0", "0", "0", "1", "0", "0", "0"}), "");
    // The tenth parameter alone selects nothing; together with the eighth it yields a statement,
    // as the JPK test below shows.
    EXPECT_EQ(Build(116, {"2024-01-01", "2024-01-31", "0", "0", "0", "0", "0", "0", "0", "1"}), "");
}

TEST_F(PredefinedQueriesTest, UnreadableNumberFailsTheBuild)
{
    bool exists = false;
    EXPECT_THROW(BuildPredefinedQuery(105, {"-"}, FContext, exists), Velmocommons::EConvertError);
    // One bad entry in a semicolon list fails the whole build; the readable 1 and 2 around it are
    // not used on their own.
    EXPECT_THROW(BuildPredefinedQuery(35, {"1;-;2"}, FContext, exists), Velmocommons::EConvertError);
}

// One parameter list for query 16 and the columns expected from it: pesel stands for column 432,
// payer for columns 2545 and 2541 together.
struct TCustomerCase
{
    std::vector<std::string> params;
    bool pesel;
    bool payer;
};

TEST_F(PredefinedQueriesTest, CustomerDirectoryColumnsFollowTheFlags)
{
    const TCustomerCase cases[] = {
        {{"0", "0", "", "1"}, true, false},
        {{"1", "0", "", "0"}, true, true},
        {{"1", "0", "", "1"}, true, true},
        {{}, false, false},
    };
    for (const TCustomerCase& c : cases) {
        const std::string sql = Build(16, c.params);
        // The opening quote anchors the search to the start of a label, so a longer column number
        // that merely ends in 432 is not taken for it.
        EXPECT_EQ(sql.find("'432#") != std::string::npos, c.pesel) << sql;
        EXPECT_EQ(sql.find("'2545#") != std::string::npos, c.payer) << sql;
        EXPECT_EQ(sql.find("'2541#") != std::string::npos, c.payer) << sql;
        EXPECT_NE(sql.find("'2549#"), std::string::npos);
        // Query 23 takes the same parameters but never returns column 2549, which query 16 returns
        // in every case.
        EXPECT_EQ(Build(23, c.params).find("'2549#"), std::string::npos);
    }
}

TEST_F(PredefinedQueriesTest, TextParametersAreBoundNeverWritten)
{
    // The third parameter holds a quote and a statement of its own. It must reach the text only as
    // the placeholder ?3, while the numeric second parameter is written out as the mask 2.
    const std::string sql = Build(23, {"0", "2", "12'3; DROP TABLE tb_customers", "0"});
    EXPECT_NE(sql.find("AND tb_customers.active AND (tb_customers.relation & 2) AND COMPARENIPS(?3, "
                       "TRIM(tb_customers.nip)) == 1"),
              std::string::npos)
        << sql;
    EXPECT_EQ(sql.find("DROP"), std::string::npos);
    // A mask of 0 and an empty text each drop their condition instead of comparing with nothing.
    EXPECT_EQ(Build(23, {"0", "0", "", "0"}).find("relation &"), std::string::npos);
    EXPECT_EQ(Build(23, {"0", "0", "", "0"}).find("COMPARENIPS"), std::string::npos);
}

TEST_F(PredefinedQueriesTest, SecondDateMissingEmptiesTheRange)
{
    // The first date is not kept either: 2024-03-01 would give 1709251200, but both bounds take
    // the same fallback value.
    const std::string sql = Build(25, {"0", "2024-03-01"});
    EXPECT_NE(sql.find("date_of_issue >= -2209161600 AND tb_basicdocumentdata.date_of_issue <= -2209161600"),
              std::string::npos);
}

TEST_F(PredefinedQueriesTest, LoginHistoryEndsWithTheLastSecondOfTheDay)
{
    // The upper bound is the day's midnight plus 86399 seconds: 1709596800 + 86399 = 1709683199.
    // The same date given twice thus covers that whole day.
    EXPECT_NE(Build(4, {"2024-03-05", "2024-03-05"}).find("tb_history.time >= 1709596800 AND tb_history.time <= "
                                                          "1709683199"),
              std::string::npos);
    // With one date the condition is left out altogether, unlike query 25 above, which keeps a
    // range.
    EXPECT_EQ(Build(4, {"2024-03-05"}).find(" WHERE "), std::string::npos);
}

TEST_F(PredefinedQueriesTest, AllSalesDocumentsFiltersBranches)
{
    // The empty first parameter means no filter on document kinds; "1;5" further down sets one.
    const std::vector<std::string> dates{"", "2024-01-01", "2024-12-31"};
    const std::string all = Build(35, dates);
    // Six separators mean seven branches. A union takes its column names from the first select,
    // which is why labels are needed there alone.
    EXPECT_EQ(Count(all, " UNION ALL "), 6U);
    // labels in the first branch only, the remaining amount and its payments flag among them
    EXPECT_EQ(Labels(all), 19U);
    EXPECT_EQ(Labels(Build(35, {"", "2024-01-01", "2024-12-31", "1"})), 23U); // five more payment columns
    // The history switch adds three labels to the 23 of the same parameters without it.
    EXPECT_EQ(Labels(Build(35, {"", "2024-01-01", "2024-12-31", "1"}, true)), 26U);
    // The fifth parameter asks for unpaid documents: five branches remain, and the daily reports
    // are not among them.
    const std::string unpaid = Build(35, {"", "2024-01-01", "2024-12-31", "0", "1", "0"});
    EXPECT_EQ(Count(unpaid, " UNION ALL "), 4U);
    EXPECT_EQ(unpaid.find("tb_dailyreports"), std::string::npos);
    // Today, 2024-03-05, at midnight.
    EXPECT_NE(unpaid.find("< 1709596800"), std::string::npos);
    // The list becomes an OR of both kinds, found seven times, once for each branch of the
    // unfiltered list.
    const std::string kinds = Build(35, {"1;5", "2024-01-01", "2024-12-31"});
    EXPECT_EQ(Count(kinds, " AND (tb_basicdocumentdata.document_type = 1 OR tb_basicdocumentdata.document_type = 5)"),
              7U);
}

// Each kind's totals, payments and settlements come from joins that read its items, payments and
// settlements once, not from a sub-select per column and row.
TEST_F(PredefinedQueriesTest, DocumentListsReadTheirItemsAndPaymentsOnce)
{
    const std::vector<std::string> params{"", "2024-01-01", "2024-12-31", "1"};
    // The catalog's per-row reads of the items: their values (of a correction, the differences of
    // its lines' states) summed, their names.
    const auto readsItemsPerRow = [](const std::string& sql) {
        // The two TOTAL patterns cannot count the same place twice, because the shorter one needs
        // SELECT right after its second bracket.
        return Count(sql, "TOTAL((SELECT") + Count(sql, "TOTAL(((SELECT") +
               Count(sql, "GROUP_CONCAT(DISTINCT tb_products.name)") +
               Count(sql, "GROUP_CONCAT(DISTINCT tb_crtinvoicerecords.name)");
    };
    // The kinds whose remaining amount nets their correcting invoices (regular, VAT RR and margin
    // invoices) read the corrections' payments and settlements once more, in one join too.
    const std::pair<std::int32_t, std::size_t> lists[] = {{25, 2}, {26, 2}, {27, 2}, {28, 2}, {29, 2},
                                                          {30, 2}, {31, 1}, {32, 1}, {34, 0}};
    for (const auto& [id, payments] : lists) {
        const std::string sql = Build(id, params);
        EXPECT_EQ(readsItemsPerRow(sql), 0U) << id;
        EXPECT_EQ(Count(sql, "FROM tb_payments"), payments) << id;
        EXPECT_EQ(Count(sql, "FROM tb_settlements"), payments) << id;
        // The items are read for the listed dates only.
        EXPECT_EQ(Count(sql, "tb_basicdocumentdata.date_of_issue >= 1704067200"), 2U) << id;
    }
    // The sales list: regular invoices, daily reports, correcting notes and invoices, receipts,
    // margin and RR invoices.
    const std::string all = Build(35, params);
    std::vector<std::string> branches;
    // Splits the text at each separator, whose length is 11 characters. After the last one, find
    // returns npos, substr clamps the length to the rest of the text, and the loop ends before the
    // wrapped start position is used.
    for (std::size_t at = 0, next = 0; next != std::string::npos; at = next + 11) {
        next = all.find(" UNION ALL ", at);
        branches.push_back(all.substr(at, next - at));
    }
    // Must stop the test on a mismatch, since the loop below indexes the seven expected counts by
    // branch.
    ASSERT_EQ(branches.size(), 7U);
    // In the order of the branches named above, so reordering the branches of query 35 means
    // reordering these counts.
    const std::size_t branchPayments[] = {2, 0, 0, 1, 1, 2, 2};
    for (std::size_t branch = 0; branch < branches.size(); ++branch) {
        EXPECT_EQ(readsItemsPerRow(branches[branch]), 0U) << branch;
        EXPECT_EQ(Count(branches[branch], "FROM tb_payments"), branchPayments[branch]) << branch;
    }
}

TEST_F(PredefinedQueriesTest, HistoryColumnsFollowTheSession)
{
    // Each query is built twice with the same parameters, so the history switch is the only thing
    // that can bring column 27 in.
    for (const std::int32_t id : {25, 29, 30, 31, 32, 33, 34, 58, 61, 67, 69, 76, 83, 84, 93, 99, 103, 112}) {
        const std::vector<std::string> params{"1", "2024-01-01", "2024-12-31"};
        EXPECT_EQ(Build(id, params).find("'27#"), std::string::npos) << id;
        EXPECT_NE(Build(id, params, true).find("'27#"), std::string::npos) << id;
    }
    // Query 62 does not return the column even when history is on.
    EXPECT_EQ(Build(62, {"2024-01-01", "2024-12-31"}, true).find("'27#"), std::string::npos);
}

TEST_F(PredefinedQueriesTest, JpkSelectionsFollowTheTickedKinds)
{
    // Three kinds are ticked but there is one separator, so two of them share a branch through IN
    // (1,5). The seventh parameter, 3, makes the range apply to vat_date, once in each branch.
    const std::string fa = Build(109, {"2024-01-01", "2024-01-31", "1", "0", "1", "0", "3", "1", "0", "0"});
    EXPECT_EQ(Count(fa, " UNION ALL "), 1U);
    EXPECT_NE(fa.find("document_type IN (1,5)"), std::string::npos);
    // The upper bound is midnight at the start of 2024-01-31: 1704067200 plus 30 days of 86400
    // seconds. Unlike the login history, it is not extended to the end of the day.
    EXPECT_EQ(Count(fa, "tb_basicinvoicedata.vat_date >= 1704067200 AND tb_basicinvoicedata.vat_date <= 1706659200"),
              2U);
    EXPECT_NE(fa.find("'273#"), std::string::npos);
    // Only the fifth parameter is ticked, which alone brings in the branch with column 1163.
    const std::string crtOnly = Build(109, {"2024-01-01", "2024-01-31", "0", "0", "1", "0", "0", "0", "0", "0"});
    EXPECT_NE(crtOnly.find("'1163#"), std::string::npos);
    EXPECT_EQ(crtOnly.find("date_of_issue >="), std::string::npos); // date kind 0: no date condition
    const std::string v7 = Build(116, {"2024-01-01", "2024-01-31", "0", "0", "0", "0", "0", "1", "0", "1"});
    EXPECT_EQ(Count(v7, " UNION ALL "), 0U);
    EXPECT_NE(v7.find("IN (8)"), std::string::npos);
}

} // namespace
