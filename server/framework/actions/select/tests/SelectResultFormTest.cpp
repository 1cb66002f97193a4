/*
 * Checks the text helpers behind a select result by calling them directly: splitting a column
 * label, turning Unix seconds into date and time text, and escaping attribute values. The three
 * tests loop over tables of inputs with the expected output beside them. SCOPED_TRACE names the
 * current case, so a failure tells which row broke.
 */
#include "server/framework/actions/select/SelectResultForm.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Velmoserver;

// The label is split at '#' into id, alias and type; a missing part reads as 0 or empty, and parts
// after the third are ignored. Digits are picked out of a number part, so "x1y2#a b#t5" gives 12
// and 5, while a number too large to hold gives 0.
TEST(SelectResultFormTest, ColumnLabels)
{
    struct TCase
    {
        std::string_view label;
        std::uint32_t id;
        std::string alias;
        std::uint32_t type;
    };
    const TCase cases[] = {
        {"422#Nazwa kontrahenta#6", 422, "Nazwa kontrahenta", 6},
        {"7#Data#8", 7, "Data", 8},
        {"", 0, "", 0},
        {"12", 12, "", 0},
        {"12#", 12, "", 0},
        {"12#Ilość", 12, "Ilość", 0},
        {"#alias#", 0, "alias", 0},
        {"x1y2#a b#t5", 12, "a b", 5},
        {"3#a#4#ignored#9", 3, "a", 4},
        {"99999999999999999999#a#6", 0, "a", 6},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.label);
        const TSelectColumn column = ParseColumnLabel(test.label);
        EXPECT_EQ(column.Id, test.id);
        EXPECT_EQ(column.Alias, test.alias);
        EXPECT_EQ(column.Type, test.type);
    }
}

TEST(SelectResultFormTest, SecondsColumns)
{
    constexpr std::uint32_t DateTime = 7;
    constexpr std::uint32_t Date = 8;
    constexpr std::uint32_t Time = 9;
    struct TCase
    {
        std::uint32_t type;
        std::optional<std::int64_t> seconds;
        std::string_view text;
    };
    // 3661 seconds are 1 hour, 1 minute and 1 second. A time outside the day is held at its
    // nearest end: 90000 becomes 23:59:59 and -5 becomes 00:00:00.
    const TCase cases[] = {
        // Empty values are the zero date-time, never an empty text.
        {DateTime, std::nullopt, "1899-12-30 00:00:00"},
        {Date, std::nullopt, "1899-12-30"},
        {Time, std::nullopt, "00:00:00"},
        {DateTime, 0, "1970-01-01 00:00:00"},
        {Date, 0, "1970-01-01"},
        {DateTime, 1735689599, "2024-12-31 23:59:59"},
        {Date, 1735689599, "2024-12-31"},
        {DateTime, -86400, "1969-12-31 00:00:00"},
        {DateTime, 253402300799, "9999-12-31 23:59:59"},
        // Beyond the years 1 to 9999: read as 0.
        {DateTime, 253402300800, "1970-01-01 00:00:00"},
        {Date, std::numeric_limits<std::int64_t>::min(), "1970-01-01"},
        {Time, 0, "00:00:00"},
        {Time, 3661, "01:01:01"},
        {Time, 86399, "23:59:59"},
        {Time, 90000, "23:59:59"},
        {Time, -5, "00:00:00"},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(std::to_string(test.type) + " " +
                     (test.seconds ? std::to_string(*test.seconds) : "none"));
        EXPECT_TRUE(IsSecondsColumnType(test.type));
        // Starting with a text shows that the function appends and leaves what is there alone.
        std::string text = "x";
        AppendSecondsColumnText(text, test.type, test.seconds);
        EXPECT_EQ(text, "x" + std::string(test.text));
    }
    // Includes 6 and 10, the direct neighbours of the three types.
    for (const std::uint32_t other : {0u, 1u, 2u, 6u, 10u, 11u, 12u, 13u}) {
        EXPECT_FALSE(IsSecondsColumnType(other)) << other;
    }
}

// Tab, line feed and carriage return must become character references, because an XML parser turns
// raw ones in an attribute into spaces.
TEST(SelectResultFormTest, AttributeValuesHoldOnlyCharactersXmlCanCarryAndNoMarkup)
{
    const std::string replacement = "\uFFFD";
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Zażółć gęślą jaźń", "Zażółć gęślą jaźń"},
        {"Zażółć \"gęślą\" <jaźń> & 'x'", "Zażółć &quot;gęślą&quot; &lt;jaźń&gt; &amp; &apos;x&apos;"},
        {"tab\tlf\ncr\r", "tab&#9;lf&#10;cr&#13;"},
        {"&amp;", "&amp;amp;"},
        {std::string("a\0b", 3), "a" + replacement + "b"},
        {"\x01\x1f\x7f", replacement + replacement + "\x7f"},
        {"\xff\xc5", replacement + replacement},
        {"\xc5", replacement},
        {"\xef\xbf\xbe\xef\xbf\xbf\xef\xbf\xbd", replacement + replacement + replacement},
        {"\xf0\x9f\x98\x80<", "\xf0\x9f\x98\x80&lt;"},
    };
    for (const auto& [value, written] : cases) {
        SCOPED_TRACE(testing::PrintToString(value));
        // The "<" already in the target must stay as it is: escaping applies to the value alone.
        std::string text = "<";
        AppendAttributeValue(text, value);
        EXPECT_EQ(text, "<" + written);
    }
}
