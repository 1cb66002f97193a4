// The issue-date range of the data exchange window: which types it limits, when it is enabled and
// the three parameters of every export query.
#include "client/dictionaries/rules/CsvDateRangeRules.h"

#include "shared/foundation/dates/DateTimeCore.h"

#include <gtest/gtest.h>

namespace CsvDateRangeRulesTest {
namespace {

using namespace Clientdictionaries;

// The accepted types are listed one by one; 29 is refused although 28 is accepted, so the rule
// cannot be a simple range.
TEST(CsvDateRangeRules, DocumentTypesOnly)
{
    for (const int type : {28, 32, 35, 38, 44, 45, 51, 52, 58, 61, 66, 72, 81, 84, 86, 96}) {
        EXPECT_TRUE(IsDateRangeType(type)) << type;
    }
    // Customers, products, price lists, an invoice record.
    for (const int type : {0, 16, 17, 101, 29}) {
        EXPECT_FALSE(IsDateRangeType(type)) << type;
    }
}

TEST(CsvDateRangeRules, EnabledForAnExportOfDocuments)
{
    struct Case
    {
        bool entry, exportChosen;
        int type;
        bool enabled;
    };
    // The first row meets the three conditions, and each later row breaks exactly one of them: no
    // export chosen, no entry, or a type that is not a document's.
    const Case cases[] = {
        {true, true, 28, true}, {true, false, 28, false}, {false, true, 28, false}, {true, true, 16, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateRangeEnabled(c.entry, c.exportChosen, c.type), c.enabled) << c.type << c.exportChosen;
    }
}

TEST(CsvDateRangeRules, ExportParameters)
{
    const Velmocommons::TDateTime february = *Velmocommons::TryEncodeDate(2024, 2, 1);
    // The added 0.75 gives the end a fraction of a day, which must not reach the text: the
    // expected parameter is still 2024-03-31.
    const Velmocommons::TDateTime march = *Velmocommons::TryEncodeDate(2024, 3, 31) + 0.75;
    struct Case
    {
        const char* what;
        std::vector<unsigned> columns;
        unsigned query;
        const char* option;
    };
    // The third parameter depends on the columns and the query together. One item column is enough
    // for "10", as 213 beside 1793 shows, and column 466 gives "10" under query 46 but "0" under
    // query 19. With no columns it is "0".
    const Case cases[] = {
        {"invoice headers", {1793, 1795}, 46, "0"},
        {"the invoice record's product", {1793, 213}, 46, "10"},
        {"a product column of an invoice", {466}, 46, "10"},
        {"the products list's product columns", {462, 463, 466}, 19, "0"},
        {"an order item", {2110}, 101, "10"},
        {"a fiscal receipt's tax amount", {1785}, 94, "10"},
        {"a receipt's price", {2565}, 52, "10"},
        {"nothing selected", {}, 46, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DateRangeExportParameters(february, march, c.columns, c.query),
                  (std::vector<std::string>{"2024-02-01", "2024-03-31", c.option}));
    }
    // The two dates are neither swapped nor refused when the start is the later one, so a caller
    // that wants them in order has to see to it before the call.
    EXPECT_EQ(DateRangeExportParameters(march, february, {}, 46),
              (std::vector<std::string>{"2024-03-31", "2024-02-01", "0"}))
        << "a start after the end goes as it is";
}

} // namespace
} // namespace CsvDateRangeRulesTest
