/*
 * Pins how TMultiVar converts between its kinds, which kind each constructor, setter and
 * assignment gives it, and how comparisons choose the kind to read in. The helpers build values of
 * the kinds that have no direct constructor or need an exact amount. All tests share a fixture
 * that fixes the user's format settings, since the texts of numbers and money depend on them.
 */
#include "shared/foundation/values/Multivar.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

using namespace Velmocommons;

namespace {

// One above the greatest signed 64-bit number; the same bits read as signed are INT64_MIN.
constexpr std::uint64_t TwoTo63 = std::uint64_t{1} << 63;

// Goes through the setter because the class has no constructor from a 64-bit unsigned number.
TMultiVar Unsigned(std::uint64_t value)
{
    TMultiVar v;
    v.SetUInt64(value);
    return v;
}

// Takes long double, for which there is no constructor either; TMultiVar(2.9) passes through
// double first.
TMultiVar Float(long double value)
{
    TMultiVar v;
    v.SetFloat(value);
    return v;
}

// The argument counts ten-thousandths, so 15000 is 1.5 and no rounding of a float enters the test.
TMultiVar Money(std::int64_t scaled)
{
    return TMultiVar(Currency::FromScaled(scaled));
}

// Texts of numbers follow the user's regional settings; pin them.
class MultiVar : public testing::Test
{
protected:
    // The settings outlive a test, so each test starts from the Polish ones (decimal comma) even
    // if the one before switched them.
    void SetUp() override { SetUserFormatSettings(PolishFormatSettings()); }
    // Puts default-constructed settings in force, not those found before SetUp.
    void TearDown() override { SetUserFormatSettings(TFormatSettings()); }
};

// A pointer must not turn into a Boolean value.
static_assert(!std::is_constructible_v<TMultiVar, int*>);
// Assignment has its own overloads, bool among them, so it is checked apart from construction.
static_assert(!std::is_assignable_v<TMultiVar&, int*>);
// A copy of a text may throw; a move hands the text over and may not, so these hold only with moves.
static_assert(std::is_nothrow_move_constructible_v<TMultiVar>);
static_assert(std::is_nothrow_move_assignable_v<TMultiVar>);

} // namespace

TEST_F(MultiVar, GettersConvertFromEveryKind)
{
    struct Row
    {
        const char* name;
        TMultiVar value;
        TMultiVarKind kind;
        std::int64_t asInt64;
        std::uint64_t asUInt64;
        long double asFloat;
        std::string asString;
        bool asBool;
        // In ten-thousandths, to compare money as an exact integer.
        std::int64_t asMoneyScaled;
        TDateTime asDateTime;
    };
    constexpr std::uint64_t Max = UINT64_MAX;
    // Fractions are cut towards zero, so 2.9 gives 2 and -2.9 gives -2. A negative number read as
    // unsigned wraps: -7 becomes 2^64 - 7, which is Max - 6. The text TRUE is true as a Boolean
    // but 0 as a number. A number serves directly as a date-time, while the text "7" gives 0
    // there. In 45366.75 the .75 is 18:00.
    const Row rows[] = {
        {"empty", TMultiVar(), TMultiVarKind::Empty, 0, 0, 0, "", false, 0, 0},
        {"signed -7", TMultiVar(-7), TMultiVarKind::Int64, -7, Max - 6, -7, "-7", true, -70000, -7},
        {"unsigned 42", Unsigned(42), TMultiVarKind::UInt64, 42, 42, 42, "42", true, 420000, 42},
        {"float 2.9", TMultiVar(2.9), TMultiVarKind::Float, 2, 2, 2.9, "2,9", true, 29000, 2.9},
        {"float -2.9", TMultiVar(-2.9), TMultiVarKind::Float, -2, Max - 1, -2.9, "-2,9", true, -29000, -2.9},
        {"text 7", TMultiVar("7"), TMultiVarKind::Text, 7, 7, 7, "7", true, 70000, 0},
        {"text -3", TMultiVar("-3"), TMultiVarKind::Text, -3, Max - 2, -3, "-3", true, -30000, 0},
        {"text TRUE", TMultiVar("TRUE"), TMultiVarKind::Text, 0, 0, 0, "TRUE", true, 0, 0},
        {"true", TMultiVar(true), TMultiVarKind::Bool, 1, 1, 1, "true", true, 10000, 1},
        {"false", TMultiVar(false), TMultiVarKind::Bool, 0, 0, 0, "false", false, 0, 0},
        {"money 1.5", Money(15000), TMultiVarKind::Money, 1, 1, 1.5L, "1,5000", true, 15000, 1.5},
        {"money -2.75", Money(-27500), TMultiVarKind::Money, -2, Max - 1, -2.75L, "-2,7500", true, -27500,
         -2.75},
        {"date-time", TMultiVar::FromDateTime(45366.75), TMultiVarKind::DateTime, 45366, 45366, 45366.75,
         "15.03.2024 18:00:00", true, 453667500, 45366.75},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.value.Kind(), r.kind);
        EXPECT_EQ(r.value.AsInt64(), r.asInt64);
        EXPECT_EQ(r.value.AsUInt64(), r.asUInt64);
        // The expected 2.9 is a double literal on purpose: the value was also made from a double,
        // and 2.9L can differ from it where long double is wider.
        EXPECT_EQ(r.value.AsFloat(), r.asFloat);
        EXPECT_EQ(r.value.AsString(), r.asString);
        EXPECT_EQ(r.value.AsBool(), r.asBool);
        EXPECT_EQ(r.value.AsCurrency().Scaled(), r.asMoneyScaled);
        EXPECT_EQ(r.value.AsDateTime(), r.asDateTime);
    }
}

TEST_F(MultiVar, TextReadAsBoolean)
{
    struct Case
    {
        const char* text;
        bool expected;
    };
    // Letter case does not matter, but spaces do: "true " is false. Apart from the word true, a
    // text counts as true when it reads as a number other than 0.
    const Case cases[] = {{"TRUE", true}, {"True", true}, {"yes", false},  {"7", true},
                          {"0", false},   {"", false},    {"true ", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TMultiVar(c.text).AsBool(), c.expected);
    }
}

TEST_F(MultiVar, TextReadAsDateTimeNeedsADatabaseForm)
{
    struct Case
    {
        const char* text;
        TDateTime expected;
    };
    // 18:00 is three quarters of a day, and 30 seconds add 30/86400. A text in another form gives
    // 0 without throwing.
    const Case cases[] = {
        {"2024-03-15", 45366},
        {"2024-03-15 18:00", 45366.75},
        {"2024-03-15 18:00:30", 45366.75 + 30.0 / 86400},
        {"2024-3-15", 0},
        {"12abc", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Allows for a few units in the last place, because the date, hours and seconds may be
        // summed in another order than here.
        EXPECT_DOUBLE_EQ(TMultiVar(c.text).AsDateTime(), c.expected);
    }
    // The integer reader takes the leading digits and stops at the first letter, unlike the
    // date-time reader, which needs the whole text to fit.
    EXPECT_EQ(TMultiVar("12abc").AsInt64(), 12);
}

TEST_F(MultiVar, MoneyTextFollowsRegionalSettings)
{
    // Taken from the settings, so the test does not depend on which character separates the
    // groups.
    const std::string group = PolishFormatSettings().thousandSeparator;
    EXPECT_EQ(Money(15000).AsString(), "1,5000");
    EXPECT_EQ(Money(12345675000).AsString(), "1" + group + "234" + group + "567,5000");
    // Switches the settings in mid-test; TearDown undoes it.
    SetUserFormatSettings(EnglishFormatSettings());
    EXPECT_EQ(Money(15000).AsString(), "1.5000");
    EXPECT_EQ(TMultiVar(2.9).AsString(), "2.9");
}

TEST_F(MultiVar, ConversionsThatCannotHoldTheValueFail)
{
    EXPECT_THROW(Float(1e30L).AsInt64(), EConvertError);
    EXPECT_THROW(Float(-1e30L).AsUInt64(), EConvertError);
    EXPECT_THROW(TMultiVar::FromDateTime(1e300).AsInt64(), EConvertError);
    EXPECT_THROW(TMultiVar(1e30).AsCurrency(), EConvertError);
    // 2^63 is a valid unsigned value but lies beyond the range of money.
    EXPECT_THROW(Unsigned(TwoTo63).AsCurrency(), EConvertError);
    // Unsigned values beyond the signed range still read exactly.
    EXPECT_EQ(Float(0x1p63L).AsUInt64(), TwoTo63);
    // Between the two integer kinds the bits are kept and nothing throws, unlike a float that is
    // too large.
    EXPECT_EQ(Unsigned(TwoTo63).AsInt64(), INT64_MIN);
    EXPECT_EQ(Unsigned(TwoTo63).AsString(), "9223372036854775808");
    // Conversion to money rounds to the nearest ten-thousandth.
    EXPECT_EQ(TMultiVar(1.23456).AsCurrency().Scaled(), 12346);
    // -1.23455 is -12345.5 ten-thousandths; the half goes away from zero, to -12346.
    EXPECT_EQ(TMultiVar(-1.23455).AsCurrency().Scaled(), -12346);
}

TEST_F(MultiVar, ConstructionAndAssignmentSetTheKind)
{
    struct Case
    {
        const char* name;
        TMultiVar value;
        TMultiVarKind kind;
        std::string asString;
    };
    // One variable serves all the assignment rows. The rows are initialized in order and each
    // copies the variable as it stands, so a later assignment does not change an earlier row, and
    // each assignment also has to replace the previous kind.
    TMultiVar assigned;
    const Case cases[] = {
        {"int", TMultiVar(-1), TMultiVarKind::Int64, "-1"},
        {"uint16", TMultiVar(std::uint16_t{65535}), TMultiVarKind::UInt64, "65535"},
        {"uint32", TMultiVar(std::uint32_t{4294967295u}), TMultiVarKind::UInt64, "4294967295"},
        {"null C text", TMultiVar(static_cast<const char*>(nullptr)), TMultiVarKind::Text, ""},
        {"string", TMultiVar(std::string("zażółć")), TMultiVarKind::Text, "zażółć"},
        {"= int", assigned = -5, TMultiVarKind::Int64, "-5"},
        {"= double", assigned = 0.5, TMultiVarKind::Float, "0,5"},
        {"= C text", assigned = "abc", TMultiVarKind::Text, "abc"},
        {"= string", assigned = std::string("def"), TMultiVarKind::Text, "def"},
        {"= bool", assigned = true, TMultiVarKind::Bool, "true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.Kind(), c.kind);
        EXPECT_EQ(c.value.AsString(), c.asString);
    }
}

TEST_F(MultiVar, CopiesAreIndependentAndClearEmpties)
{
    TMultiVar original("abc");
    const TMultiVar copy = original;
    // Changes the kind as well as the value, so a copy that shared its storage would no longer be
    // text.
    original.SetCurrency(Currency::FromScaled(5));
    EXPECT_EQ(copy.Kind(), TMultiVarKind::Text);
    EXPECT_EQ(copy.AsString(), "abc");

    original.Clear();
    EXPECT_EQ(original.Kind(), TMultiVarKind::Empty);
    EXPECT_EQ(original.AsCurrency().Scaled(), 0);
    EXPECT_EQ(original.AsString(), "");
    // An empty value equals nothing, so == cannot be used to test for emptiness; Kind() can.
    EXPECT_FALSE(original == original);
}

TEST_F(MultiVar, MovesHandTheValueOver)
{
    // A hundred characters are more than common string implementations keep inside the object, so
    // the move has to hand over allocated memory.
    const std::string text(100, 'x');
    TMultiVar source(text);
    TMultiVar moved(std::move(source));
    EXPECT_EQ(moved.Kind(), TMultiVarKind::Text);
    EXPECT_EQ(moved.AsString(), text);

    // The target holds a number first, so the move assignment also has to change its kind.
    TMultiVar target(7);
    target = std::move(moved);
    EXPECT_EQ(target.Kind(), TMultiVarKind::Text);
    EXPECT_EQ(target.AsString(), text);
    // A moved-from value takes a new one.
    moved = 3;
    EXPECT_EQ(moved.Kind(), TMultiVarKind::Int64);
    EXPECT_EQ(moved.AsInt64(), 3);
}

TEST_F(MultiVar, ExplicitConversions)
{
    // Narrowing to 32 bits keeps the low half and does not throw: 2^32 + 5 becomes 5.
    EXPECT_EQ(static_cast<std::int32_t>(Unsigned((std::uint64_t{1} << 32) + 5)), 5);
    EXPECT_EQ(static_cast<std::int64_t>(Unsigned((std::uint64_t{1} << 32) + 5)), (std::int64_t{1} << 32) + 5);
    EXPECT_EQ(static_cast<double>(Money(-27500)), -2.75);
}

// The left side's kind decides, so each pair is also checked the other way round.
TEST_F(MultiVar, ComparisonRules)
{
    struct Case
    {
        const char* name;
        TMultiVar a;
        TMultiVar b;
        // The three results are listed separately because all of them can be false, as for empty
        // values or for unequal texts.
        bool equal;
        bool greater;
        bool less;
    };
    // The right side is converted first. Signed 2 equals float 2.5 because 2.5 is cut to 2, while
    // float 2.5 is greater than 2. For unsigned 1 the signed -1 reads as 2^64 - 1, so 1 is less.
    // The signed 5 reads as the text "5", which is not "05". The text "1,50" reads as 1.5 only
    // because the fixture sets the decimal comma.
    const Case cases[] = {
        {"empty, empty", TMultiVar(), TMultiVar(), false, false, false},
        {"empty, 0", TMultiVar(), TMultiVar(0), false, false, false},
        {"0, empty", TMultiVar(0), TMultiVar(), false, false, false},
        {"empty text, empty", TMultiVar(""), TMultiVar(), false, false, false},
        {"signed 5, text 05", TMultiVar(5), TMultiVar("05"), true, false, false},
        {"text 05, signed 5", TMultiVar("05"), TMultiVar(5), false, false, false},
        {"signed 5, signed 3", TMultiVar(5), TMultiVar(3), false, true, false},
        {"signed -1, unsigned 1", TMultiVar(-1), Unsigned(1), false, false, true},
        {"unsigned 1, signed -1", Unsigned(1), TMultiVar(-1), false, false, true},
        {"unsigned 2^63, unsigned 1", Unsigned(TwoTo63), Unsigned(1), false, true, false},
        {"signed 2, float 2.5", TMultiVar(2), TMultiVar(2.5), true, false, false},
        {"float 2.5, signed 2", TMultiVar(2.5), TMultiVar(2), false, true, false},
        {"text abc, text ABC", TMultiVar("abc"), TMultiVar("ABC"), false, false, false},
        {"text abc, text abc", TMultiVar("abc"), TMultiVar("abc"), true, false, false},
        {"text b, text a", TMultiVar("b"), TMultiVar("a"), false, false, false},
        {"true, signed 7", TMultiVar(true), TMultiVar(7), true, false, false},
        {"true, text yes", TMultiVar(true), TMultiVar("yes"), false, false, false},
        {"true, false", TMultiVar(true), TMultiVar(false), false, false, false},
        {"money 1.0001, money 1.0002", Money(10001), Money(10002), false, false, true},
        {"money 1.5, float 1.5", Money(15000), TMultiVar(1.5), true, false, false},
        {"money 1.5, text 1,50", Money(15000), TMultiVar("1,50"), true, false, false},
        {"date-time, text", TMultiVar::FromDateTime(45366.75), TMultiVar("2024-03-15 18:00"), true, false,
         false},
        {"date-time, earlier", TMultiVar::FromDateTime(45366.75), TMultiVar::FromDateTime(45366.5), false,
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a > c.b, c.greater);
        EXPECT_EQ(c.a < c.b, c.less);
    }
}

TEST_F(MultiVar, ComparisonsWithPlainValuesReadInTheirKind)
{
    EXPECT_TRUE(TMultiVar("7") == 7);
    // C++20 swaps the operands to find the member operator, so the number on the left does not
    // decide the kind here.
    EXPECT_TRUE(7 == TMultiVar("7"));
    EXPECT_FALSE(TMultiVar("abc") == true);
    EXPECT_TRUE(TMultiVar("TRUE") == true);
    // The C text becomes a text value through the constructor; the bool overload accepts only a
    // real bool, so the pointer does not end up there.
    EXPECT_TRUE(TMultiVar("abc") == "abc");
    // Equality with a double reads a date-time, whereas >= below reads a float. A text such as "7"
    // would therefore be compared as 0 here, not as 7.
    EXPECT_TRUE(TMultiVar("2024-03-15 18:00") == 45366.75);
    EXPECT_TRUE(TMultiVar::FromDateTime(45366.75) == 45366.75);
    EXPECT_TRUE(Money(15000) >= 1.5);
    EXPECT_FALSE(Money(15000) >= 1.5001);
    // A plain value is read from an empty value as 0.
    EXPECT_TRUE(TMultiVar() == 0);
}
