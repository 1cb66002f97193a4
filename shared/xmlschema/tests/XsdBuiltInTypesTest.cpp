// Each built-in simple type read from text: what it stores, what it writes, or which failure it
// reports (a refused text leaves the value as it was).
#include "XsdTestSupport.h"

#include "shared/xmlschema/tree/XsdExceptions.h"
#include "shared/xmlschema/types/XsdDateTimeBase.h"
#include "shared/xmlschema/values/XsdValue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace XsdTest;

namespace {

// Stored rows expect SetText to return true; the other two name the exception expected.
// InvalidFormat is for text that cannot be read as the type at all ("1,5" as an integer),
// OutOfRange for text that reads well but falls outside the type's limits ("256" as XsdByte).
enum class TOutcome { Stored, InvalidFormat, OutOfRange };

// In a row that expects a refusal, stored and written describe the untouched starting value: "0"
// for numbers, "false" for booleans, "" for dates. Rows that succeed leave outcome out and get
// Stored.
struct TTypeCase
{
    int type;
    const char* input;
    // Compared with TextOf(GetValue()). A date row writes "" here for the empty date-time.
    const char* stored;  // the value as locale-free text
    const char* written; // GetText
    TOutcome outcome = TOutcome::Stored;
};

// GoogleTest finds this by argument-dependent lookup when it names a failing row; without it the
// row would be printed as raw bytes.
void PrintTo(const TTypeCase& c, std::ostream* out)
{
    *out << "type " << c.type << " \"" << c.input << "\"";
}

class BuiltInType : public testing::TestWithParam<TTypeCase>
{
protected:
    // Runs once before the first row of the suite. The zone then stays set for the rest of the
    // process.
    static void SetUpTestSuite()
    {
        // Zoned date-times turn into Warsaw time, whoever runs the test.
        setenv("TZ", "Europe/Warsaw", 1);
        // Makes the C library take up the changed TZ; conversions to local time need not look at
        // the variable again by themselves.
        tzset();
    }
};

// Both strings must stay above TypeCases: the table keeps their c_str() pointers, and objects at
// namespace scope in one file are constructed in the order they are written.
const std::string Long300(300, 'x');
const std::string Long255(255, 'x');

// In the zoned rows, 03:27:54Z on 2026-03-22 is stored as 04:27:54, as Warsaw is one hour ahead in
// winter; 12:00 at -05:30 in July is 17:30 UTC and so 19:30 in Warsaw. The fraction shows only in
// the written text: it is cut, not rounded, after seven digits (.1234567890 gives .1234567) and
// keeps its trailing zeros (.500). Tokens collapse white space and are cut to 255 characters,
// while strings keep theirs.
const TTypeCase TypeCases[] = {
    {XsdToken, "  a \t b\r\n  c  ", "a b c", "a b c"},
    {XsdToken, "Handcrafted\nWooden", "Handcrafted Wooden", "Handcrafted Wooden"},
    {XsdToken, "line1\r\nline2", "line1 line2", "line1 line2"},
    {XsdToken, Long300.c_str(), Long255.c_str(), Long255.c_str()},
    {XsdToken, "", "", ""},
    {XsdString, "Handcrafted\nWooden", "Handcrafted\nWooden", "Handcrafted\nWooden"},
    {XsdString, " a  b ", " a  b ", " a  b "},
    {XsdDecimal, "1234.5", "1234.5", "1234.5"},
    {XsdDecimal, "-0.25", "-0.25", "-0.25"},
    {XsdDecimal, "+7", "7", "7"},
    {XsdDecimal, " 12.50 ", "12.5", "12.5"},
    {XsdDecimal, "5.", "5", "5"},
    {XsdDecimal, ".5", "0.5", "0.5"},
    {XsdDecimal, "0.125", "0.125", "0.125"},
    {XsdDecimal, "1,5", "0", "0", TOutcome::InvalidFormat},
    {XsdDecimal, "1e3", "0", "0", TOutcome::InvalidFormat},
    {XsdDecimal, "12abc", "0", "0", TOutcome::InvalidFormat},
    {XsdDecimal, "", "0", "0", TOutcome::InvalidFormat},
    {XsdDecimal, ".", "0", "0", TOutcome::InvalidFormat},
    {XsdDecimal, "1.2.3", "0", "0", TOutcome::InvalidFormat},
    {XsdDecimal, "+-1", "0", "0", TOutcome::InvalidFormat},
    {XsdDate, "2024-02-29", "2024-02-29 00:00:00", "2024-02-29"},
    {XsdDate, "2023-02-29", "", "", TOutcome::InvalidFormat},
    {XsdDate, "2024-2-29", "", "", TOutcome::InvalidFormat},
    {XsdDate, " 2024-02-29", "", "", TOutcome::InvalidFormat},
    {XsdDateTime, "2026-03-22T03:27:54.0792168Z", "2026-03-22 04:27:54", "2026-03-22T04:27:54.0792168"},
    {XsdDateTime, "2024-03-05T10:20:30.123+02:00", "2024-03-05 09:20:30", "2024-03-05T09:20:30.123"},
    {XsdDateTime, "2024-03-05T10:20:30.1234567890", "2024-03-05 10:20:30", "2024-03-05T10:20:30.1234567"},
    {XsdDateTime, "2024-03-05T10:20:30.500", "2024-03-05 10:20:30", "2024-03-05T10:20:30.500"},
    {XsdDateTime, "2024-07-01T12:00:00-05:30", "2024-07-01 19:30:00", "2024-07-01T19:30:00"},
    {XsdDateTime, "2024-03-05T10:20:30", "2024-03-05 10:20:30", "2024-03-05T10:20:30"},
    {XsdDateTime, "2024-03-05t10:20:30", "", "", TOutcome::InvalidFormat},
    {XsdDateTime, "2024-03-05T24:00:00", "", "", TOutcome::InvalidFormat},
    {XsdDateTime, "2024-03-05T10:20:30 junk", "", "", TOutcome::InvalidFormat},
    {XsdDateTime, "2024-03-05T10:20:30+25:00", "", "", TOutcome::InvalidFormat},
    {XsdDateTime, "2024-03-05", "", "", TOutcome::InvalidFormat},
    {XsdInteger, "42", "42", "42"},
    {XsdInteger, "-17", "-17", "-17"},
    {XsdInteger, "+5", "5", "5"},
    {XsdInteger, " 12 ", "12", "12"},
    {XsdInteger, "9223372036854775807", "9223372036854775807", "9223372036854775807"},
    {XsdInteger, "-9223372036854775808", "-9223372036854775808", "-9223372036854775808"},
    {XsdInteger, "9223372036854775808", "0", "0", TOutcome::OutOfRange},
    {XsdInteger, "99999999999999999999", "0", "0", TOutcome::OutOfRange},
    {XsdInteger, "1,5", "0", "0", TOutcome::InvalidFormat},
    {XsdInteger, "1.5", "0", "0", TOutcome::InvalidFormat},
    {XsdInteger, "12abc", "0", "0", TOutcome::InvalidFormat},
    {XsdInteger, "abc", "0", "0", TOutcome::InvalidFormat},
    {XsdInteger, "-", "0", "0", TOutcome::InvalidFormat},
    {XsdInteger, "", "0", "0", TOutcome::InvalidFormat},
    {XsdInteger, "+-3", "0", "0", TOutcome::InvalidFormat},
    {XsdNonNegativeInteger, "0", "0", "0"},
    {XsdNonNegativeInteger, "-1", "0", "0", TOutcome::OutOfRange},
    {XsdByte, "255", "255", "255"},
    {XsdByte, "256", "0", "0", TOutcome::OutOfRange},
    {XsdByte, "-1", "0", "0", TOutcome::OutOfRange},
    {XsdBoolean, "TRUE", "true", "true"},
    {XsdBoolean, "False", "false", "false"},
    {XsdBoolean, "1", "true", "true"},
    {XsdBoolean, "0", "false", "false"},
    {XsdBoolean, " true", "false", "false", TOutcome::InvalidFormat},
    {XsdBoolean, "", "false", "false", TOutcome::InvalidFormat},
    {XsdBoolean, "yes", "false", "false", TOutcome::InvalidFormat},
    {XsdGYear, "2026", "2026", "2026"},
    {XsdGYear, "0999", "999", "0999"},
    {XsdGYear, "999", "999", "0999"},
    {XsdGYear, "abcd", "0", "0000", TOutcome::InvalidFormat},
};

} // namespace

// Takes one row through a parentless leaf: text in by SetText, then the value out twice, once as
// stored and once as written.
TEST_P(BuiltInType, ReadsStoresAndWritesItsText)
{
    const TTypeCase& c = GetParam();
    TBareSchema schema;
    TXsdElement leaf(nullptr, "Leaf", c.type, &schema);
    ASSERT_NE(leaf.Value, nullptr);
    TXsdValue& value = *leaf.Value;
    // Dates start as today: give them the empty date-time 0 so that a refusal shows.
    if (c.type == XsdDate || c.type == XsdDateTime)
        value.SetValue(Velmocommons::TMultiVar::FromDateTime(0));

    // The checks here are EXPECT, not ASSERT, so the comparisons below also run after an
    // exception. They are what proves that a refused text changed nothing.
    switch (c.outcome) {
    case TOutcome::Stored:
        EXPECT_TRUE(value.SetText(c.input));
        break;
    case TOutcome::InvalidFormat:
        EXPECT_THROW(value.SetText(c.input), EXsdInvalidValueFormat);
        break;
    case TOutcome::OutOfRange:
        EXPECT_THROW(value.SetText(c.input), EXsdValueOutOfRange);
        break;
    }
    const std::string stored = TXsdValue::TextOf(value.GetValue());
    // Date-time 0 is midnight on 1899-12-30, so that text is turned into the "" which the refused
    // date rows hold.
    EXPECT_EQ(c.type == XsdDate || c.type == XsdDateTime ? (stored == "1899-12-30 00:00:00" ? "" : stored)
                                                         : stored,
              c.stored);
    EXPECT_EQ(value.GetText(), c.written);
}

// Rows are numbered from 0 in the test names, so a row inserted in the middle renames the tests
// after it.
INSTANTIATE_TEST_SUITE_P(Table, BuiltInType, testing::ValuesIn(TypeCases));

// The fraction of a second belongs to the text it was read from: a value set afterwards, or a text
// without one, writes none.
TEST(BuiltInTypes, AReadFractionGoesWithItsText)
{
    TBareSchema schema;
    TXsdElement leaf(nullptr, "Leaf", XsdDateTime, &schema);
    TXsdValue& value = *leaf.Value;
    ASSERT_TRUE(value.SetText("2024-03-05T10:20:30.0792168"));
    EXPECT_EQ(value.GetText(), "2024-03-05T10:20:30.0792168");
    // Sets the very moment the value already holds; still the fraction .0792168 must vanish, since
    // it came with the text and not with the value.
    ASSERT_TRUE(value.SetValue(value.GetValue()));
    EXPECT_EQ(value.GetText(), "2024-03-05T10:20:30");
    ASSERT_TRUE(value.SetText("2024-03-05T10:20:30.25"));
    // The earlier .25 must not leak into this text, which has no fraction of its own.
    ASSERT_TRUE(value.SetText("2024-03-05T10:20:31"));
    EXPECT_EQ(value.GetText(), "2024-03-05T10:20:31");
}

TEST(BuiltInTypes, FactoryMakesEachBuiltInClassWithItsDefaults)
{
    TBareSchema schema;
    struct Default
    {
        int type;
        const char* written;
        // -1 where the type has no length limit; the 255 of XsdToken is the length at which the
        // table's 300-character text is cut.
        int maxLength;
        bool coerce;
    };
    // XsdDate and XsdDateTime have no row, because they start as today and no fixed text would
    // match.
    const Default defaults[] = {
        {XsdToken, "", 255, true},
        {XsdString, "", 65535, true},
        {XsdDecimal, "0", -1, true},
        {XsdInteger, "0", -1, false},
        {XsdNonNegativeInteger, "0", -1, false},
        {XsdByte, "0", -1, false},
        {XsdBoolean, "false", -1, true},
        {XsdGYear, "0000", -1, false},
    };
    for (const Default& d : defaults) {
        SCOPED_TRACE(d.type);
        TXsdElement leaf(nullptr, "Leaf", d.type, &schema);
        // Ends the test on null, as the next lines dereference the value.
        ASSERT_NE(leaf.Value, nullptr);
        EXPECT_EQ(leaf.Value->GetText(), d.written);
        EXPECT_EQ(leaf.Value->MaxLength, d.maxLength);
        EXPECT_EQ(leaf.Value->Coerce, d.coerce);
    }
}

TEST(BuiltInTypes, AFormatEndingInZoneZWritesTheMomentInUtc)
{
    // Set here again because this test does not belong to the BuiltInType suite and may run
    // without its setup.
    setenv("TZ", "Europe/Warsaw", 1);
    tzset();
    TBareSchema schema;
    TXsdElement leaf(nullptr, "Leaf", XsdDateTime, &schema);
    // The cast is unchecked and relies on the factory giving XsdDateTime a class derived from
    // TXsdDateTimeBase, which has the Format.
    auto& value = static_cast<Xsd::TXsdDateTimeBase&>(*leaf.Value);
    // A text without a zone counts as Warsaw time: 12:00 in July is written as 10:00Z, two hours
    // back, while 23:30 in January goes back only one hour to 22:30Z.
    const struct
    {
        const char* Input;
        const char* Plain;
        const char* Utc;
    } cases[] = {
        {"2026-07-01T10:00:00Z", "2026-07-01T12:00:00", "2026-07-01T10:00:00Z"},
        {"2026-07-01T12:00:00", "2026-07-01T12:00:00", "2026-07-01T10:00:00Z"},
        {"2026-01-15T23:30:00+01:00", "2026-01-15T23:30:00", "2026-01-15T22:30:00Z"},
    };
    for (const auto& c : cases) {
        // Needed in each round, since the round before left the format that ends in Z.
        value.Format = "yyyy-mm-dd'T'hh:nn:ss";
        ASSERT_TRUE(value.SetText(c.Input));
        EXPECT_EQ(value.GetText(), c.Plain) << c.Input;
        // Changes only the writing; the value read above stays as it is.
        value.Format = "yyyy-mm-dd'T'hh:nn:ss'Z'";
        EXPECT_EQ(value.GetText(), c.Utc) << c.Input;
        // What it writes reads back to the same moment.
        const std::string written = value.GetText();
        // 10:00:00Z is read to 12:00 local time and written as 10:00:00Z again. A conversion
        // missing on one side would shift the result by the zone's offset.
        ASSERT_TRUE(value.SetText(written));
        EXPECT_EQ(value.GetText(), c.Utc) << c.Input;
    }
}
