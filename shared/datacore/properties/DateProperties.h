#pragma once

#include "shared/datacore/properties/PropertyValues.h"
#include "shared/datacore/properties/ScalarProperty.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/foundation/values/Multivar.h"

#include <string>
#include <string_view>

namespace Datacore {

// The calendar day of a date-time (0 when it lies outside the years 1 to 9999).
Velmocommons::TDateTime TruncateToDate(double dateTime);
// The time of day of a date-time, to the millisecond, without the date.
Velmocommons::TDateTime TimeOfDay(double dateTime);
// The date letters of FormatDateTime, with the user's regional settings.
std::string FormatCalendarValue(std::string_view pattern, Velmocommons::TDateTime value);
inline Velmocommons::TDateTime UnchangedDateTime(double dateTime)
{
    return dateTime;
}

// The kinds that hold a TDateTime, each kept normalised (whole days, a time of day, or as given).
// A text of the wrong length or an impossible value gives 0, the empty value. From each other the
// kinds take the value itself, normalised.
template <std::int32_t Code, Velmocommons::TDateTime (*Normal)(double),
          std::string (*ToText)(Velmocommons::TDateTime),
          Velmocommons::TDateTime (*FromText)(std::string_view)>
class TCalendarProperty : public TScalarProperty<Velmocommons::TDateTime, Code>
{
public:
    std::string AsString() const override { return ToText(this->value); }
    void SetAsString(std::string_view text) override { this->value = FromText(text); }
    void ReadValueFromStream(TStreamReader& stream) override
    {
        TScalarProperty<Velmocommons::TDateTime, Code>::ReadValueFromStream(stream);
        Normalize(this->value);
    }
    TPropertyValue GetPropertyValue() const override { return TDateTimeValue{this->value}; }
    bool SetPropertyValue(const TPropertyValue& other) override
    {
        const std::optional<Velmocommons::TDateTime> dateTime = DateTimeOf(other);
        if (dateTime)
            SetValue(*dateTime);
        return dateTime.has_value();
    }

    static void Normalize(Velmocommons::TDateTime& dateTime) { dateTime = Normal(dateTime); }
    void SetValue(Velmocommons::TDateTime newValue) { this->value = Normal(newValue); }
    std::string Format(std::string_view pattern) const { return FormatCalendarValue(pattern, this->value); }
    // Each compares with the argument normalised.
    bool IsEqual(Velmocommons::TDateTime other) const { return this->value == Normal(other); }
    bool IsNotEqual(Velmocommons::TDateTime other) const { return this->value != Normal(other); }

protected:
    TCalendarProperty(TBasicDataObject& owner, Velmocommons::TDateTime defaultValue, std::uint16_t columnId,
                      std::string_view sinceVersion, std::string_view untilVersion)
        : TScalarProperty<Velmocommons::TDateTime, Code>(owner, Normal(defaultValue), columnId, sinceVersion,
                                                         untilVersion)
    {
    }
};

class TDateTimeProperty final
    : public TCalendarProperty<7, UnchangedDateTime, Velmocommons::DateTimeToSqlText,
                               Velmocommons::SqlTextToDateTime>
{
public:
    TDateTimeProperty(TBasicDataObject& owner, Velmocommons::TDateTime defaultValue, std::uint16_t columnId,
                      std::string_view sinceVersion = {}, std::string_view untilVersion = {})
        : TCalendarProperty(owner, defaultValue, columnId, sinceVersion, untilVersion)
    {
    }
};

class TDateProperty final
    : public TCalendarProperty<8, TruncateToDate, Velmocommons::DateToSqlText, Velmocommons::SqlTextToDate>
{
public:
    TDateProperty(TBasicDataObject& owner, Velmocommons::TDateTime defaultValue, std::uint16_t columnId,
                  std::string_view sinceVersion = {}, std::string_view untilVersion = {})
        : TCalendarProperty(owner, defaultValue, columnId, sinceVersion, untilVersion)
    {
    }

    Velmocommons::TMultiVar AsMultiVar() const { return Velmocommons::TMultiVar::FromDateTime(value); }
    Velmocommons::TDateTime AddDays(int days) const { return value + days; }
    Velmocommons::TDateTime SubtractDays(int days) const { return value - days; }
    bool IsGreater(Velmocommons::TDateTime other) const { return value > TruncateToDate(other); }
    bool IsLess(Velmocommons::TDateTime other) const { return value < TruncateToDate(other); }
    bool IsGreaterOrEqual(Velmocommons::TDateTime other) const { return value >= TruncateToDate(other); }
    bool IsLessOrEqual(Velmocommons::TDateTime other) const { return value <= TruncateToDate(other); }
};

class TTimeProperty final
    : public TCalendarProperty<9, TimeOfDay, Velmocommons::TimeToSqlText, Velmocommons::SqlTextToTime>
{
public:
    TTimeProperty(TBasicDataObject& owner, Velmocommons::TDateTime defaultValue, std::uint16_t columnId,
                  std::string_view sinceVersion = {}, std::string_view untilVersion = {})
        : TCalendarProperty(owner, defaultValue, columnId, sinceVersion, untilVersion)
    {
    }
};

} // namespace Datacore
