// Reading the positional parameters of the predefined queries: numbers, dates, lists and slots.
#include "server/business/queries/QueryParameters.h"

#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

using namespace Gxserver;

namespace {

// Checks how the text parameters of a predefined query turn into numbers, dates, lists and SQL
// slots. The two table-driven suites feed one text per case to TQueryParameters or ParseQueryDate,
// and the single tests cover missing, unreadable and partial input. A lone minus or an overflow
// throws, whereas a missing number gives zero and an unreadable date gives EmptyDateSeconds.
struct TNumberCase
{
    const char* text;
    std::int32_t value;
    const char* written;
};

class QueryNumberTest : public testing::TestWithParam<TNumberCase>
{
};

TEST_P(QueryNumberTest, KeepsDigitsAndLeadingMinus)
{
    const std::vector<std::string> params{GetParam().text};
    const TQueryParameters reader(params);
    EXPECT_EQ(reader.Number(0), GetParam().value);
    EXPECT_EQ(reader.NumberText(0), GetParam().written);
}

// A minus counts only before the first kept digit, so "x-7" is -7 but "5-1" is 51. The low 32 bits
// remain: 4294967297 is 2^32 + 1 and gives 1, and -3 is written unsigned as 2^32 - 3.
INSTANTIATE_TEST_SUITE_P(Texts, QueryNumberTest,
                         testing::Values(TNumberCase{"12abc", 12, "12"}, TNumberCase{"abc", 0, "0"},
                                         TNumberCase{"1a2", 12, "12"}, TNumberCase{"-3", -3, "4294967293"},
                                         TNumberCase{"x-7", -7, "4294967289"}, TNumberCase{"5-1", 51, "51"},
                                         TNumberCase{"4294967297", 1, "1"}, TNumberCase{"", 0, "0"},
                                         TNumberCase{"2; DROP TABLE tb_users", 2, "2"}));

TEST(QueryParametersTest, LoneMinusOrTooManyDigitsCannotBeRead)
{
    for (const char* text : {"-", "-abc", "99999999999999999999", "-9223372036854775809"}) {
        EXPECT_THROW(ParseQueryInteger(text), Velmocommons::EConvertError) << text;
    }
    // The smallest 64-bit number still parses, and its low 32 bits are all zero; one less, in the
    // loop above, throws.
    EXPECT_EQ(ParseQueryInteger("-9223372036854775808"), 0);
}

TEST(QueryParametersTest, MissingNumberIsZero)
{
    const std::vector<std::string> params;
    EXPECT_EQ(TQueryParameters(params).Number(3), 0);
    EXPECT_FALSE(TQueryParameters(params).Flag(0));
}

struct TDateCase
{
    const char* text;
    std::int64_t seconds;
};

class QueryDateTest : public testing::TestWithParam<TDateCase>
{
};

TEST_P(QueryDateTest, IsMidnightOrEmpty)
{
    // The time of day is dropped: 1709596800 is 19787 whole days of 86400 seconds.
    EXPECT_EQ(ParseQueryDate(GetParam().text), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Texts, QueryDateTest,
                         testing::Values(TDateCase{" 2024-03-05 ", 1709596800}, TDateCase{"1970-01-01", 0},
                                         TDateCase{"2024-03-05T10:11:12", 1709596800},
                                         TDateCase{"2024-3-5", EmptyDateSeconds},
                                         TDateCase{"2024-02-30", EmptyDateSeconds},
                                         TDateCase{"2024-13-01", EmptyDateSeconds},
                                         TDateCase{"abcd-ef-gh", EmptyDateSeconds},
                                         TDateCase{"2024-02-29", 1709164800}, TDateCase{"", EmptyDateSeconds}));

TEST(QueryParametersTest, RangeNeedsBothDates)
{
    const std::vector<std::string> one{"x", "2024-03-05"};
    // One missing end empties the whole range, even though the start is readable.
    EXPECT_EQ(TQueryParameters(one).DateRange(1), std::make_pair(EmptyDateSeconds, EmptyDateSeconds));
    const std::vector<std::string> two{"x", "2024-03-05", "2024-03-06"};
    EXPECT_EQ(TQueryParameters(two).DateRange(1), std::make_pair(std::int64_t{1709596800}, std::int64_t{1709683200}));
}

TEST(QueryParametersTest, ListEndsWithoutEmptyPiece)
{
    // An empty piece between separators counts as 0, but the final separator adds nothing.
    EXPECT_EQ(ParseQueryIntegerList("1;2;;x5;"), (std::vector<std::int32_t>{1, 2, 0, 5}));
    EXPECT_EQ(ParseQueryIntegerList(""), (std::vector<std::int32_t>{}));
    EXPECT_THROW(ParseQueryIntegerList("1;-"), Velmocommons::EConvertError);
}

TEST(QueryParametersTest, TextsStayOutOfTheStatement)
{
    // Parameter indexes start at 0 and SQLite's numbered slots at 1, hence 2 becomes ?3.
    EXPECT_EQ(TQueryParameters::Slot(2), "?3");
}

} // namespace
