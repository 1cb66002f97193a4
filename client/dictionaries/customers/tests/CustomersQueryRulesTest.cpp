// What the customers list and pick window send: the view, search column and range give the
// parameters (the range always where the server reads it) and the widths; typed numbers compare
// by their letters and digits.
#include "client/dictionaries/customers/CustomersQueryRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;
using TTexts = std::vector<std::string>;

// View 1 is sent as "0", the other views tried as "1", so an unknown 7 is treated like 2. The
// widths leave out the key column.
TEST(CustomersQueryRules, TheListSendsTheViewFlag)
{
    EXPECT_EQ(CustomersListQuery(1).parameters, TTexts{"0"});
    EXPECT_EQ(CustomersListQuery(1).widths.size(), 7u);
    EXPECT_EQ(CustomersListQuery(2).parameters, TTexts{"1"});
    EXPECT_EQ(CustomersListQuery(7).parameters, TTexts{"1"}) << "any other view is the extended one";
    EXPECT_EQ(CustomersListQuery(2).widths.size(), 10u);
}

// Searching by PESEL in the basic view is the special case: two more parameters, "" and "1",
// follow the range, and there is one more width, 6 instead of 5. The extended view lists the PESEL
// anyway, so its parameters and widths stay the same with or without that search.
TEST(CustomersQueryRules, ThePickWindowSendsTheRangeSecond)
{
    struct TCase
    {
        int view;
        std::uint32_t column;
        std::uint32_t range;
        TTexts parameters;
        std::size_t widths;
    } const cases[] = {
        {1, CustomerNameColumn, 1, {"0", "1"}, 5},
        {1, CustomerVatNumberColumn, 3, {"0", "3"}, 5},
        {1, CustomerPeselColumn, 2, {"0", "2", "", "1"}, 6},
        {2, CustomerPeselColumn, 2, {"1", "2"}, 8},
        {2, 0, 1, {"1", "1"}, 8},
    };
    for (const TCase& c : cases) {
        // Names the failing case by its view and column.
        SCOPED_TRACE(std::to_string(c.view) + "/" + std::to_string(c.column));
        const TCustomersQuery query = CustomersPickQuery(c.view, c.column, c.range);
        EXPECT_EQ(query.parameters, c.parameters);
        EXPECT_EQ(query.widths.size(), c.widths);
    }
}

// Letters keep their case and a country prefix stays, so "de 12-3" gives "de123". A name is passed
// on untouched, with its blanks and dash.
TEST(CustomersQueryRules, TypedNumbersKeepTheirLettersAndDigits)
{
    EXPECT_EQ(VatNumberFilterValue("PL 526-000-12 46"), "PL5260001246");
    EXPECT_EQ(PeselFilterValue("440 514 013-59"), "44051401359");
    EXPECT_EQ(CustomerSearchPhrase(CustomerVatNumberColumn, "de 12-3"), "de123");
    EXPECT_EQ(CustomerSearchPhrase(CustomerPeselColumn, "44 05"), "4405");
    EXPECT_EQ(CustomerSearchPhrase(CustomerNameColumn, "Kowalski - Nowak"), "Kowalski - Nowak");
    EXPECT_TRUE(IsCustomerSearchColumn(CustomerPeselColumn));
    EXPECT_FALSE(IsCustomerSearchColumn(0));
}

} // namespace
