/*
 * Checks how quantities are written and read, either as decimal numbers or as durations in hours
 * and minutes. A duration is held as a number of hours, so 1:30 is 1.5. TProductQuantity remembers
 * which form its text had and how many decimals, and writes itself back accordingly.
 */
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Gxdataspace;

// Shell and system get different decimal separators, comma and point, so an expected text shows
// which of the two settings was used.
class ProductQuantityTest : public ::testing::Test
{
protected:
    ProductQuantityTest()
    {
        Velmocommons::InitGUITransl();
        int section = Velmocommons::GTL_GetSectionIndex("NUMBERS");
        // A negative index means the section does not exist yet; values can be added only to a
        // real one.
        if (section < 0)
            section = Velmocommons::GTL_AddSection("NUMBERS");
        Velmocommons::GTL_AddValue(section, "DecimalSeparator", ",");
        Velmocommons::GTL_AddValue(section, "ThousandSeparator", "");
        Velmocommons::TFormatSettings system;
        system.decimalSeparator = ".";
        system.thousandSeparator = ",";
        Velmocommons::SetUserFormatSettings(system);
    }
};

TEST_F(ProductQuantityTest, Durations)
{
    // -0.0001 hours rounds to zero minutes and loses its sign too, giving 0:00 and not -0:00.
    const std::pair<double, std::string> cases[] = {
        {1.5, "1:30"},   {1.9999, "2:00"}, {0.0, "0:00"},      {-1.5, "-1:30"}, {1.0 / 60, "0:01"},
        {2.25, "2:15"},  {0.9917, "1:00"}, {-0.0001, "0:00"}, {100.75, "100:45"},
    };
    // 1.9999 h and 0.9917 h round to 60 minutes, carried into the hours.
    for (const auto& [hours, text] : cases)
        EXPECT_EQ(FormatQuantityText(hours, -1, true, false), text) << hours;
}

TEST_F(ProductQuantityTest, Numbers)
{
    struct TCase
    {
        double value;
        int decimals;
        bool system;
        std::string expected;
    };
    // With -1 decimals the number shows the digits it needs, up to fifteen. With a fixed count,
    // halves round away from zero: 1234.125 and -7.25 are exact in binary, so they are true ties
    // and give .13 and -7.3.
    const TCase cases[] = {
        {2.5, -1, true, "2.5"},       {2.5, -1, false, "2,5"},   {3.0, -1, true, "3"},
        {1234.125, 2, true, "1,234.13"}, {1234.125, 2, false, "1 234,13"}, {0.1, -1, true, "0.1"},
        {-7.25, 1, true, "-7.3"},     {12.0, 0, true, "12"},      {123456.789, -1, true, "123,456.789"},
        {1.0 / 3, -1, true, "0.333333333333333"}, {-0.5, -1, false, "-0,5"},
        // Whole quantities, grouped up to the fifteenth digit; from there on in scientific form.
        {1234567.0, -1, true, "1,234,567"}, {-1234.0, -1, true, "-1,234"}, {-0.0, -1, true, "0"},
        {999999999999999.0, -1, true, "999,999,999,999,999"}, {1e15, -1, true, "1E15"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FormatQuantityText(c.value, c.decimals, c.system, true), c.expected) << c.value;
}

TEST_F(ProductQuantityTest, ReadingTexts)
{
    // Minutes above 59 carry over, so 1:90 is 2.5 hours, and 2:5 means five minutes, not fifty. In
    // -0:45 the minus must survive although the hours are zero.
    const std::pair<std::string_view, double> cases[] = {
        {"1:30", 1.5},  {"-1:30", -1.5}, {"1:90", 2.5}, {" -0:45", -0.75}, {"2:5", 2.0 + 5.0 / 60},
        {"2.5", 2.5},   {"2,5", 2.5},    {"", 0.0},    {"-3,25", -3.25},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(ParseTimeText(text), value) << text;
    EXPECT_TRUE(IsTimeText("1:30"));
    EXPECT_FALSE(IsTimeText("1:30:00"));
    EXPECT_FALSE(IsTimeText("1.5"));
}

TEST_F(ProductQuantityTest, SetFromTextKeepsKindAndResolution)
{
    struct TCase
    {
        std::string_view text;
        bool keepDecimals;
        double value;
        bool isDecimal;
        int resolution;
        std::string shown;
    };
    // Resolution is the count of decimals typed when they are kept, 2 for "2,50", and -1 when not,
    // which shortens the text to 2.5. Durations are shown from the value, so 1:75 comes back as
    // 2:15.
    const TCase cases[] = {
        {"2.500", true, 2.5, true, 3, "2.500"}, {"2,50", true, 2.5, true, 2, "2.50"},
        {"2,50", false, 2.5, true, -1, "2.5"},  {"7", true, 7.0, true, 0, "7"},
        {"-1:30", true, -1.5, false, 0, "-1:30"}, {"1:75", false, 2.25, false, -1, "2:15"},
    };
    for (const TCase& c : cases) {
        TProductQuantity quantity;
        EXPECT_DOUBLE_EQ(quantity.SetFromText(c.text, c.keepDecimals), c.value) << c.text;
        EXPECT_EQ(quantity.Prop<"is_decimal">().GetValue(), c.isDecimal) << c.text;
        EXPECT_EQ(quantity.Prop<"resolution">().GetValue(), c.resolution) << c.text;
        EXPECT_EQ(quantity.FormatQuantityPropertyText(), c.shown) << c.text;
    }
    // The document text takes the decimal comma, while the property text in the cases above has a
    // point.
    TProductQuantity printed;
    printed.SetFromText("1234,5", true);
    EXPECT_EQ(printed.GetDocumentText(), "1 234,5");
}

} // namespace
