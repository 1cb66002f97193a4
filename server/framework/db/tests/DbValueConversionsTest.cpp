/*
 * Checks the conversions between property values and what SQLite columns hold: dates as seconds
 * from 1970, times of day as seconds from midnight, other kinds as their text. Reading from a text
 * is the reference; reading from a whole number or a real has to end in the same value or the same
 * refusal. ReadInto turns both outcomes into a string, so the two ways can be compared over edge
 * values and over thousands of values drawn from fixed seeds. The later tests take the helpers for
 * seconds, times of day and quotes on their own.
 */
#include "server/framework/db/DbValueConversions.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/properties/TypedProperties.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <ctime>
#include <map>
#include <random>
#include <vector>

using namespace Velmoserver;
using Velmocommons::DateTimeToSqlText;
using Velmocommons::SqlTextToDateTime;

namespace {

// One property of each kind that has its own column form, and two that pass their text.
class TValuesObject : public Datacore::TBasicDataObject
{
public:
    TValuesObject() : TBasicDataObject(390) {}

    Datacore::TDateTimeProperty created{*this, 0, 3901};
    Datacore::TDateProperty due{*this, 0, 3902};
    Datacore::TTimeProperty at{*this, 0, 3903};
    Datacore::TVarcharProperty name{*this, "", 3904};
    Datacore::TIntegerProperty count{*this, 0, 3905};
    Datacore::TTextProperty note{*this, "", 3906};
};

TEST(DbValueConversionsTest, PropertiesRoundTripThroughTheirColumnForms)
{
    TValuesObject object;
    struct TCase
    {
        // A reference into the one object above, so several cases can use the same property in
        // turn.
        Datacore::TObjectProperty& property;
        const char* value;
        const char* sqlText;
        const char* columnText;
    };
    // Midnight of 2024-03-31 is 1711843200, and 02:30 adds 9000 seconds, giving 1711852200.
    // 23:59:59 is 23 * 3600 + 59 * 60 + 59 = 86399. The two text forms differ only where a value
    // has a single quote: the SQL text doubles it for use inside a literal, and the column text
    // keeps it.
    const TCase cases[] = {
        {object.created, "2024-03-31 02:30:00", "1711852200", "1711852200"},
        {object.created, "1899-12-30 00:00:00", "-2209161600", "-2209161600"},
        {object.due, "2024-03-31", "1711843200", "1711843200"},
        {object.at, "23:59:59", "86399", "86399"},
        {object.at, "00:00:00", "0", "0"},
        {object.name, "O'Brien", "O''Brien", "O'Brien"},
        {object.name, "Zażółć 'gęślą'", "Zażółć ''gęślą''", "Zażółć 'gęślą'"},
        {object.count, "-42", "-42", "-42"},
        {object.note, "two\r\nlines", "two\r\nlines", "two\r\nlines"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.value);
        c.property.SetAsString(c.value);
        EXPECT_EQ(PropertyToSqlText(c.property), c.sqlText);
        EXPECT_EQ(PropertyToColumnText(c.property), c.columnText);
        // Empties the property, so that the value compared below can only come from the column
        // text.
        c.property.Clear();
        PropertyFromSqlText(c.property, c.columnText);
        EXPECT_EQ(c.property.AsString(), c.value);
    }
}

TEST(DbValueConversionsTest, ColumnsReadIntoTheKindOfTheProperty)
{
    TValuesObject object;
    struct TCase
    {
        Datacore::TObjectProperty& property;
        const char* column;
        const char* value;
    };
    // An empty column reads as 0 seconds. A time of day is held within its day: 90000 is past
    // 86399 and becomes 23:59:59, and -5 becomes 00:00:00. A whole number written with a decimal
    // point is still taken.
    const TCase cases[] = {
        {object.created, "", "1970-01-01 00:00:00"},
        {object.due, "", "1970-01-01"},
        {object.at, "", "00:00:00"},
        {object.due, "1711852200", "2024-03-31"}, // not at midnight: the time goes
        {object.at, "90000", "23:59:59"},
        {object.at, "-5", "00:00:00"},
        {object.created, "1711852200.0", "2024-03-31 02:30:00"},
        {object.name, "O''Brien", "O''Brien"}, // a column holds the value itself
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " -> " + c.value);
        // A value that no case expects, so a read that left the property alone would fail.
        c.property.SetAsString("1999-01-01 01:01:01");
        PropertyFromSqlText(c.property, c.column);
        EXPECT_EQ(c.property.AsString(), c.value);
    }
    // One second past 9999-12-31 23:59:59, the last date-time that converts. The text in the next
    // line has a sign but no digits.
    EXPECT_THROW(PropertyFromSqlText(object.created, "253402300800"), Velmocommons::EConvertError);
    EXPECT_THROW(PropertyFromSqlText(object.created, "-"), Velmocommons::EConvertError);
}

// One property of every kind, for columns that hold whole numbers.
class TNumbersObject : public Datacore::TBasicDataObject
{
public:
    TNumbersObject() : TBasicDataObject(391) {}

    Datacore::TBooleanProperty flag{*this, false, 3911};
    Datacore::TIntegerProperty count{*this, 0, 3912};
    Datacore::TUnsignedIntegerProperty id{*this, 0, 3913};
    Datacore::TByteProperty small{*this, 0, 3914};
    Datacore::TWordProperty word{*this, 0, 3915};
    Datacore::TDoubleProperty factor{*this, 0, 3916};
    Datacore::TCurrencyProperty amount{*this, Velmocommons::Currency(), 3917};
    Datacore::TVarcharProperty name{*this, "", 3918};
    Datacore::TDateTimeProperty created{*this, 0, 3919};
    Datacore::TDateProperty due{*this, 0, 3920};
    Datacore::TTimeProperty at{*this, 0, 3921};
};

// The property's text after reading the column, or "refused" when the column is refused.
template <typename TRead> std::string ReadInto(Datacore::TObjectProperty& property, TRead read)
{
    // Clears first, so that nothing of an earlier read gets into the result. Only EConvertError
    // counts as a refusal; another exception leaves this function and fails the test.
    property.Clear();
    try {
        read(property);
    } catch (const Velmocommons::EConvertError&) {
        return "refused";
    }
    return property.AsString();
}

TEST(DbValueConversionsTest, AWholeNumberColumnReadsAsItsDecimalTextReads)
{
    TNumbersObject object;
    // The values on both sides of what 8, 16 and 32 bits can hold, a usual date, the first second
    // past the year 9999, and the two ends of 64 bits.
    const std::int64_t numbers[] = {0, 1, -1, 255, 256, 65535, 65536, -65537, 4294967295, 4294967296,
                                    1711852200, 253402300800, INT64_MAX, INT64_MIN};
    // The casts give the list one element type; the pointers to the different property classes
    // would not agree on one by themselves.
    for (Datacore::TObjectProperty* property : {static_cast<Datacore::TObjectProperty*>(&object.flag),
                                                static_cast<Datacore::TObjectProperty*>(&object.count),
                                                static_cast<Datacore::TObjectProperty*>(&object.id),
                                                static_cast<Datacore::TObjectProperty*>(&object.small),
                                                static_cast<Datacore::TObjectProperty*>(&object.word),
                                                static_cast<Datacore::TObjectProperty*>(&object.factor),
                                                static_cast<Datacore::TObjectProperty*>(&object.amount),
                                                static_cast<Datacore::TObjectProperty*>(&object.name),
                                                static_cast<Datacore::TObjectProperty*>(&object.created),
                                                static_cast<Datacore::TObjectProperty*>(&object.due),
                                                static_cast<Datacore::TObjectProperty*>(&object.at)}) {
        for (const std::int64_t number : numbers) {
            SCOPED_TRACE(std::to_string(property->GetType()) + ": " + std::to_string(number));
            const std::string fromText = ReadInto(
                *property, [&](Datacore::TObjectProperty& p) { PropertyFromSqlText(p, std::to_string(number)); });
            const std::string fromNumber =
                ReadInto(*property, [&](Datacore::TObjectProperty& p) { PropertyFromSqlNumber(p, number); });
            // Two refusals are equal as well, so a number out of a property's range has to be
            // refused both ways.
            EXPECT_EQ(fromNumber, fromText);
        }
    }
    // The kinds keep what fits them, as from a text.
    PropertyFromSqlNumber(object.small, 258);
    EXPECT_EQ(object.small.AsString(), "2");
    PropertyFromSqlNumber(object.flag, -7);
    EXPECT_EQ(object.flag.AsString(), "1");
    PropertyFromSqlNumber(object.due, 1711852200);
    EXPECT_EQ(object.due.AsString(), "2024-03-31");
}

// The reals that a table test reads through SQLite: the edges of the range and of money, amounts
// with decimals, and bit patterns of every magnitude from a fixed seed.
std::vector<double> TestReals()
{
    std::vector<double> reals = {0.0, -0.0, 0.1, 0.2, 0.1 + 0.2, 1.0 / 3, -2.5, 12.345, 49.47, 100.005,
                                 0.00005, 0.00015, 12345678.12345, 922337203685477.5807, 1e15 + 0.125,
                                 -922337203685477.5808, 1e17, 9.9e18, 1e300, -1e300, 5e-324, 2.2250738585072014e-308,
                                 1.7976931348623157e308, -1.7976931348623157e308};
    // Amounts from -20.00 to 20.00 in steps of 0.07. The second value of each round has more
    // decimals, so that reading it as money has to round.
    for (int cents = -2000; cents <= 2000; cents += 7) {
        reals.push_back(cents / 100.0);
        reals.push_back(cents / 10000.0 * 3.7);
    }
    std::mt19937_64 random(20261230);
    while (reals.size() < 12000) {
        // Random bits taken as a double spread over all exponents. Drawing evenly from a range of
        // numbers would yield hardly any small ones.
        const std::uint64_t bits = random();
        double real = 0;
        std::memcpy(&real, &bits, sizeof real);
        // Infinity is tested on its own further down, and SQLite stores a NaN as NULL, which would
        // not come back as a real column.
        if (std::isfinite(real)) {
            reals.push_back(real);
        }
    }
    return reals;
}

TEST(DbValueConversionsTest, ARealColumnReadsAsItsTextReads)
{
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &connection), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(connection, "SELECT CAST(?1 AS REAL)", -1, &statement, nullptr), SQLITE_OK);
    TNumbersObject object;
    // How many reals each property took directly. A property gets an entry when it takes one, or
    // when it is looked up here with the index operator.
    std::map<const Datacore::TObjectProperty*, int> readAsReals;
    const std::vector<double> reals = TestReals();
    for (const double real : reals) {
        sqlite3_bind_double(statement, 1, real);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
        // The type is asked for before the text: sqlite3_column_text may convert the value in
        // place, and after that the type is undefined.
        ASSERT_EQ(sqlite3_column_type(statement, 0), SQLITE_FLOAT);
        const double column = sqlite3_column_double(statement, 0);
        // SQLite's own text for the real, copied because the pointer ends with the reset below.
        const std::string text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_reset(statement);
        for (Datacore::TObjectProperty* property :
             {static_cast<Datacore::TObjectProperty*>(&object.factor),
              static_cast<Datacore::TObjectProperty*>(&object.amount),
              static_cast<Datacore::TObjectProperty*>(&object.count),
              static_cast<Datacore::TObjectProperty*>(&object.name),
              static_cast<Datacore::TObjectProperty*>(&object.due)}) {
            SCOPED_TRACE(std::to_string(property->GetType()) + ": " + text);
            // As a load reads a column: the real itself where the property takes it, else the text.
            const std::string read = ReadInto(*property, [&](Datacore::TObjectProperty& p) {
                // False means that this kind doesn't take a real, and the text has to be read in
                // its place.
                if (PropertyFromSqlReal(p, column)) {
                    ++readAsReals[&p];
                } else {
                    PropertyFromSqlText(p, text);
                }
            });
            EXPECT_EQ(read, ReadInto(*property, [&](Datacore::TObjectProperty& p) { PropertyFromSqlText(p, text); }));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    // Every real into the floating-point property, every amount of money's range (to 9.2e14) into
    // money, none into the other kinds.
    EXPECT_EQ(readAsReals[&object.factor], static_cast<int>(reals.size()));
    // The condition repeats the limit for money, so the count fails if amounts beyond it are taken
    // or amounts within it are turned away.
    EXPECT_EQ(readAsReals[&object.amount],
              std::ranges::count_if(reals, [](double real) { return std::fabs(real) < 9.2e14; }));
    // The two lookups above have made entries for factor and amount in any case, so a size of 2
    // means that no other property took a real.
    EXPECT_EQ(readAsReals.size(), 2U);
    // Infinity has a text that is no number: it goes by the text, which refuses it.
    for (const double infinite : {HUGE_VAL, -HUGE_VAL}) {
        EXPECT_FALSE(PropertyFromSqlReal(object.factor, infinite));
        EXPECT_FALSE(PropertyFromSqlReal(object.amount, infinite));
    }
    EXPECT_THROW(PropertyFromSqlText(object.factor, "Inf"), Velmocommons::EConvertError);
    // The negative zero reads as zero, as its text "0.0" does.
    ASSERT_TRUE(PropertyFromSqlReal(object.factor, -0.0));
    // Looks at the sign bit, because -0.0 == 0.0 is true and a comparison would not see the
    // difference.
    EXPECT_FALSE(std::signbit(object.factor.GetValue()));
}

TEST(DbValueConversionsTest, SecondsReadIntoDatesAsTheirTextsRead)
{
    // The edges of the years 1 to 9999, the hours around day 0 and 1970, and seconds of the whole
    // range from a fixed seed.
    std::vector<std::int64_t> seconds = {-62135596800, -62135596799, 253402300799, 253402300740, 0, -1, 1};
    for (std::int64_t hour = -72; hour <= 72; ++hour) {
        // Counts the hours from 1899-12-30, day 0 of a date-time, where values turn negative. The
        // remainder moves most of them a few seconds off the full hour; it is negative for
        // negative hours.
        seconds.push_back(-2209161600 + hour * 3600 + hour % 7);
        seconds.push_back(hour * 3600 - hour % 5);
    }
    std::mt19937_64 random(20261230);
    // Both ends are included. The standard fixes the numbers of the engine but not those of the
    // distribution, so another standard library may draw other seconds.
    std::uniform_int_distribution<std::int64_t> anySecond(-62135596800, 253402300799);
    while (seconds.size() < 20000) {
        seconds.push_back(anySecond(random));
    }
    TNumbersObject object;
    // Gets each value by way of its SQL text, as the reference for the object that reads the
    // number.
    TNumbersObject viaTexts;
    for (const std::int64_t second : seconds) {
        SCOPED_TRACE(second);
        const Velmocommons::TDateTime value = UnixSecondsToDateTime(second);
        viaTexts.created.SetAsString(DateTimeToSqlText(value));
        viaTexts.due.SetAsString(Velmocommons::DateToSqlText(value));
        PropertyFromSqlNumber(object.created, second);
        PropertyFromSqlNumber(object.due, second);
        // The very same values, not only the same texts.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(object.created.GetValue()),
                  std::bit_cast<std::uint64_t>(viaTexts.created.GetValue()));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(object.due.GetValue()),
                  std::bit_cast<std::uint64_t>(viaTexts.due.GetValue()));
        EXPECT_EQ(object.created.AsString(), viaTexts.created.AsString());
    }
    // One second outside each end, then the ends of 64 bits, where adding or multiplying before
    // the range check could overflow.
    for (const std::int64_t outside : {std::int64_t{-62135596801}, std::int64_t{253402300800}, INT64_MIN, INT64_MAX}) {
        EXPECT_THROW(PropertyFromSqlNumber(object.created, outside), Velmocommons::EConvertError) << outside;
        EXPECT_THROW(PropertyFromSqlNumber(object.due, outside), Velmocommons::EConvertError) << outside;
    }
}

TEST(DbValueConversionsTest, DateTimesAreWallClockSecondsSince1970WithoutAZoneShift)
{
    struct TCase
    {
        const char* text;
        std::int64_t seconds;
    };
    // The sixth case lies 18 hours before day 0: -2209161600 - 64800 = -2209226400. Times before
    // 1970 count down to -1 without a gap.
    const TCase cases[] = {
        {"1970-01-01 00:00:00", 0},
        {"1969-12-31 23:59:59", -1},
        // Neither the hour the clocks go forward nor the one they go back moves the count.
        {"2024-03-31 02:30:00", 1711852200},
        {"2024-10-27 02:30:00", 1729996200},
        {"1899-12-30 00:00:00", -2209161600},
        {"1899-12-29 06:00:00", -2209226400},
        {"0001-01-01 00:00:00", -62135596800},
        {"9999-12-31 23:59:59", 253402300799},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateTimeToUnixSeconds(SqlTextToDateTime(c.text)), c.seconds);
        EXPECT_EQ(DateTimeToSqlText(UnixSecondsToDateTime(c.seconds)), c.text);
    }
    // The 0.999 of a second is cut off and not rounded up to the next second.
    EXPECT_EQ(DateTimeToUnixSeconds(SqlTextToDateTime("2024-01-01 12:00:00") + 0.999 / 86400), 1704110400);
    // Rounded to the millisecond first, which may carry into the next day.
    EXPECT_EQ(DateTimeToUnixSeconds(SqlTextToDateTime("2024-01-01 23:59:59") + 0.9996 / 86400), 1704153600);
    // Days counted from 1899-12-30: 2958466 is the first day after the year 9999, and -693594 the
    // day before 0001-01-01, which is day -693593.
    for (const double outside : {std::nan(""), 2958466.0, -693594.0, 1e300}) {
        EXPECT_THROW(DateTimeToUnixSeconds(outside), Velmocommons::EConvertError) << outside;
    }
    EXPECT_THROW(UnixSecondsToDateTime(253402300800), Velmocommons::EConvertError);
    EXPECT_THROW(UnixSecondsToDateTime(-62135596801), Velmocommons::EConvertError);
    EXPECT_THROW(UnixSecondsToDateTime(INT64_MAX), Velmocommons::EConvertError);
}

TEST(DbValueConversionsTest, NowIsTheLocalWallClock)
{
    const std::time_t utc = std::time(nullptr);
    std::tm local{};
    localtime_r(&utc, &local);
    // tm_gmtoff is the local offset from UTC in seconds, so the sum is what a clock on the wall
    // shows, counted as if it were UTC.
    const std::int64_t expected = static_cast<std::int64_t>(utc) + local.tm_gmtoff;
    const std::int64_t now = NowAsUnixSeconds();
    // The clock was read before the call, so the result can't be earlier; five seconds are left
    // for a slow run.
    EXPECT_GE(now, expected);
    EXPECT_LE(now, expected + 5);
}

TEST(DbValueConversionsTest, TimesOfDayAreSecondsSinceMidnight)
{
    // TryEncodeTime gives an optional value. It is read without a check because the times used
    // here exist.
    const auto time = [](int h, int m, int s, int ms) { return *Velmocommons::TryEncodeTime(h, m, s, ms); };
    // The milliseconds are dropped: rounding would give 86400, which is no time of that day.
    EXPECT_EQ(SecondsOfDay(time(23, 59, 59, 999)), 86399);
    EXPECT_EQ(SecondsOfDay(time(12, 34, 56, 0)), 45296);
    // The date plays no part. In the next line it lies before day 0, and the result is still the 6
    // hours after midnight, 6 * 3600 = 21600.
    EXPECT_EQ(SecondsOfDay(SqlTextToDateTime("2024-05-01 00:00:01")), 1);
    EXPECT_EQ(SecondsOfDay(SqlTextToDateTime("1899-12-29 06:00:00")), 21600);

    struct TCase
    {
        std::int64_t seconds;
        const char* text;
    };
    const TCase cases[] = {{0, "00:00:00"}, {45296, "12:34:56"}, {86399, "23:59:59"}, {90000, "23:59:59"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Velmocommons::TimeToSqlText(TimeFromSecondsOfDay(c.seconds)), c.text);
        // 1.0 would be a whole day, so even the capped 90000 has to stay below it.
        EXPECT_LT(TimeFromSecondsOfDay(c.seconds), 1.0);
    }
    EXPECT_EQ(TimeFromSecondsOfDay(-5), 0.0);
}

TEST(DbValueConversionsTest, EscapeSqlQuotesDoublesEverySingleQuote)
{
    struct TCase
    {
        const char* text;
        const char* escaped;
    };
    // Quotes are doubled one by one, with no regard to whether they are doubled already, so a text
    // must be escaped once only. Double quotes and letters beyond ASCII pass unchanged. In the
    // last case the quote no longer ends the literal it is put into, and the rest stays text.
    const TCase cases[] = {
        {"O'Brien", "O''Brien"},
        {"''", "''''"},
        {"", ""},
        {"zażółć \"gęślą\"", "zażółć \"gęślą\""},
        {"x'); DROP TABLE tb_users; --", "x''); DROP TABLE tb_users; --"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EscapeSqlQuotes(c.text), c.escaped);
    }
}

} // namespace
