#include "shared/foundation/dates/Iso8601.h"

#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Velmocommons;

namespace {

TDateTime IsoAt(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                int millisecond = 0)
{
    return *TryEncodeDate(year, month, day) + *TryEncodeTime(hour, minute, second, millisecond);
}

struct ReadCase
{
    const char* text;
    std::optional<TDateTime> expected; // nullopt: not a date-time
};

Iso8601Parts Parts(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    Iso8601Parts parts;
    parts.Year = static_cast<std::uint16_t>(year);
    parts.Month = static_cast<std::uint16_t>(month);
    parts.Day = static_cast<std::uint16_t>(day);
    parts.Hour = static_cast<std::uint16_t>(hour);
    parts.Minute = static_cast<std::uint16_t>(minute);
    parts.Second = static_cast<std::uint16_t>(second);
    parts.Millisecond = static_cast<std::uint16_t>(millisecond);
    return parts;
}

} // namespace

TEST(Iso8601, ReadsTextsAsUtcInstants)
{
    const ReadCase cases[] = {
        {"2025-03-01T10:20:30.000+02:00", IsoAt(2025, 3, 1, 8, 20, 30)},
        {"2025-03-01T10:20:30Z", IsoAt(2025, 3, 1, 10, 20, 30)},
        {"2025-03-01T10:20:30", IsoAt(2025, 3, 1, 10, 20, 30)},
        {"2025-03-01T10:20:30-05:30", IsoAt(2025, 3, 1, 15, 50, 30)},
        {"2025-03-01T10:20:30-00:30", IsoAt(2025, 3, 1, 10, 50, 30)},
        {"2025-03-01T10:20:30+0130", IsoAt(2025, 3, 1, 8, 50, 30)},
        {"2025-03-01T10:20:30+01", IsoAt(2025, 3, 1, 9, 20, 30)},
        {"2025-03-01T10:20+02:00", IsoAt(2025, 3, 1, 8, 20)},
        {"2025-03-01T10:20Z", IsoAt(2025, 3, 1, 10, 20)},
        {"2025-03-01T10:20:30.5Z", IsoAt(2025, 3, 1, 10, 20, 30, 500)},
        {"2025-03-01T10:20:30.05Z", IsoAt(2025, 3, 1, 10, 20, 30, 50)},
        {"2025-03-01T10:20:30.1234567+02:00", IsoAt(2025, 3, 1, 8, 20, 30, 123)},
        {"2025-03-01T10:20:30,25Z", IsoAt(2025, 3, 1, 10, 20, 30, 250)},
        {"2025-03-01T10:20:30.Z", IsoAt(2025, 3, 1, 10, 20, 30)},
        {"2025-03-01", IsoAt(2025, 3, 1)},
        {"2025-03-01 10:20:30", IsoAt(2025, 3, 1, 10, 20, 30)},
        // The offset moves the instant across days, months and years.
        {"2025-03-01T00:30:00+01:00", IsoAt(2025, 2, 28, 23, 30)},
        {"2024-03-01T00:30:00+01:00", IsoAt(2024, 2, 29, 23, 30)},
        {"2024-12-31T23:30:00-01:00", IsoAt(2025, 1, 1, 0, 30)},
        {"1899-12-30T00:30:00+01:00", IsoAt(1899, 12, 29) - 23.5 / 24},
        {"2025-02-30T00:00:00", std::nullopt},
        {"2025-04-31T00:00:00Z", std::nullopt},
        {"2025-13-01T00:00:00Z", std::nullopt},
        {"2025-03-01T24:00:00Z", std::nullopt},
        {"2025-03-01T10:60:00Z", std::nullopt},
        {"2025-03-01T10:20:60Z", std::nullopt},
        {"2025-03-01T10:20:-5Z", std::nullopt},
        {"2025-03-01T10:20:30+24:00", std::nullopt},
        {"2025-03-01T10:20:30+01:60", std::nullopt},
        {"2025-03-01T10:20:30+-1:00", std::nullopt},
        {"0001-01-01T00:30:00+01:00", std::nullopt},
        {"2025-3-1", std::nullopt},
        {"", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        TDateTime value = -1;
        ASSERT_EQ(TryIso8601ToDateTime(c.text, value), c.expected.has_value());
        if (c.expected) {
            EXPECT_DOUBLE_EQ(value, *c.expected);
            EXPECT_DOUBLE_EQ(Iso8601ToDateTime(c.text), *c.expected);
        } else {
            EXPECT_THROW(Iso8601ToDateTime(c.text), EConvertError);
        }
    }
}

TEST(Iso8601, ParseSplitsTheTextIntoItsFields)
{
    Iso8601Parts parts;
    parts.IsUtc = true;
    ParseIso8601Parts("2025-03-01T10:20:30.045-05:30", parts);
    EXPECT_EQ(parts.Year, 2025);
    EXPECT_EQ(parts.Month, 3);
    EXPECT_EQ(parts.Day, 1);
    EXPECT_EQ(parts.Hour, 10);
    EXPECT_EQ(parts.Minute, 20);
    EXPECT_EQ(parts.Second, 30);
    EXPECT_EQ(parts.Millisecond, 45);
    EXPECT_FALSE(parts.IsUtc);
    EXPECT_EQ(parts.OffsetHours, -5);
    EXPECT_EQ(parts.OffsetMinutes, -30);

    ParseIso8601Parts("2025-03-01T10:20:30Z", parts);
    EXPECT_TRUE(parts.IsUtc);
    EXPECT_EQ(parts.OffsetHours, 0);
    EXPECT_EQ(parts.Millisecond, 0);

    // Characters other than digits inside a field are skipped; a text that is no date gives zeros.
    ParseIso8601Parts("2025-0x-01", parts);
    EXPECT_EQ(parts.Month, 0);
    ParseIso8601Parts("nothing", parts);
    EXPECT_EQ(parts.Year, 0);
    EXPECT_EQ(parts.Day, 0);
}

TEST(Iso8601, PositionsCountCharactersNotBytes)
{
    Iso8601Parts parts;
    ParseIso8601Parts("2025-ż3-01T10:20:30Z", parts);
    EXPECT_EQ(parts.Month, 3);
    EXPECT_EQ(parts.Day, 1);
    EXPECT_TRUE(parts.IsUtc);
}

TEST(Iso8601, TheServerManagerFormHandsBackTheZone)
{
    TDateTime value = 0;
    bool isUtc = true;
    std::int16_t hours = 0;
    std::int16_t minutes = 0;
    ASSERT_TRUE(TryIso8601ToDateTime("2025-03-01T10:20:30-05:30", value, isUtc, hours, minutes));
    EXPECT_DOUBLE_EQ(value, IsoAt(2025, 3, 1, 15, 50, 30));
    EXPECT_FALSE(isUtc);
    EXPECT_EQ(hours, -5);
    EXPECT_EQ(minutes, -30);
    ASSERT_TRUE(TryIso8601ToDateTime("2025-03-01T10:20:30Z", value, isUtc, hours, minutes));
    EXPECT_TRUE(isUtc);
    EXPECT_EQ(hours, 0);
    EXPECT_FALSE(TryIso8601ToDateTime("2025-02-30T10:20:30Z", value, isUtc, hours, minutes));
}

TEST(Iso8601, PartsToDateTimeTakesTheOffsetOffUnlessUtc)
{
    Iso8601Parts parts = Parts(2025, 3, 1, 10, 20, 30, 0);
    parts.OffsetHours = 2;
    EXPECT_DOUBLE_EQ(Iso8601PartsToDateTime(parts), IsoAt(2025, 3, 1, 8, 20, 30));
    parts.IsUtc = true;
    EXPECT_DOUBLE_EQ(Iso8601PartsToDateTime(parts), IsoAt(2025, 3, 1, 10, 20, 30));

    parts.Millisecond = 1000;
    TDateTime value = 0;
    EXPECT_FALSE(TryIso8601PartsToDateTime(parts, value));
    EXPECT_THROW(Iso8601PartsToDateTime(parts), EConvertError);
}

TEST(Iso8601, WritesFieldsAndZone)
{
    struct WriteCase
    {
        Iso8601Parts parts;
        const char* expected;
    };
    auto zoned = [](Iso8601Parts parts, bool utc, int hours, int minutes) {
        parts.IsUtc = utc;
        parts.OffsetHours = static_cast<std::int16_t>(hours);
        parts.OffsetMinutes = static_cast<std::int16_t>(minutes);
        return parts;
    };
    const Iso8601Parts base = Parts(2025, 3, 1, 10, 20, 30, 45);
    const WriteCase cases[] = {
        {zoned(base, true, 0, 0), "2025-03-01T10:20:30.045Z"},
        {zoned(base, true, 2, 0), "2025-03-01T10:20:30.045Z"},
        {zoned(base, false, -5, -30), "2025-03-01T10:20:30.045-05:30"},
        {zoned(base, false, 2, 0), "2025-03-01T10:20:30.045+02:00"},
        {zoned(base, false, 0, -30), "2025-03-01T10:20:30.045-00:30"},
        {zoned(base, false, 0, 0), "2025-03-01T10:20:30.045"},
        {Parts(5, 1, 2, 3, 4, 5, 0), "0005-01-02T03:04:05.000"},
        {Parts(2025, 12, 31, 23, 59, 59, 5), "2025-12-31T23:59:59.005"},
        {Parts(2025, 12, 31, 23, 59, 59, 123), "2025-12-31T23:59:59.123"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(DateTimeToIso8601(c.parts), c.expected);
    }
}

TEST(Iso8601, DecodedValuesWriteAndReadBack)
{
    const TDateTime values[] = {IsoAt(2025, 3, 1, 10, 20, 30, 45), IsoAt(2024, 2, 29, 23, 59, 59, 999),
                                IsoAt(1900, 1, 1), IsoAt(1899, 12, 29) - 0.75};
    for (const TDateTime value : values) {
        SCOPED_TRACE(value);
        Iso8601Parts parts;
        parts.OffsetHours = 3;
        parts.OffsetMinutes = 15;
        DecodeDateTimeParts(value, parts);
        EXPECT_FALSE(parts.IsUtc);
        EXPECT_EQ(parts.OffsetHours, 0);
        EXPECT_EQ(parts.OffsetMinutes, 0);
        parts.IsUtc = true;
        EXPECT_DOUBLE_EQ(Iso8601ToDateTime(DateTimeToIso8601(parts)), value);
    }
    Iso8601Parts parts;
    DecodeDateTimeParts(IsoAt(2025, 3, 1, 10, 20, 30, 45), parts);
    parts.IsUtc = true;
    EXPECT_EQ(DateTimeToIso8601(parts), "2025-03-01T10:20:30.045Z");
}
