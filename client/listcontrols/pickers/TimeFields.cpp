#include "client/listcontrols/pickers/TimeFields.h"

#include "client/commons/numbers/TypedNumbers.h"

namespace Listcontrols {

namespace {

// A number too large for an integer is out of any range, so it fails the check like one.
int ReadWhole(const std::string& text)
{
    return Clientcommons::TTypedNumbers::StrToIntEx(text).value_or(-1);
}

} // namespace

std::string TTimeFieldsRule::IntToStrEx(int v)
{
    return v <= 9 && v >= 0 ? "0" + std::to_string(v) : std::to_string(v);
}

TTimeFields TTimeFieldsRule::Read(const std::string& hoursText, const std::string& minutesText)
{
    TTimeFields fields;
    fields.hours = ReadWhole(hoursText);
    fields.minutes = ReadWhole(minutesText);
    fields.hoursText = std::to_string(fields.hours);
    fields.minutesText = IntToStrEx(fields.minutes);
    if (fields.hours < 0 || fields.hours > 23)
        fields.error = TTimeFields::HoursRange;
    else if (fields.minutes < 0 || fields.minutes > 59)
        fields.error = TTimeFields::MinutesRange;
    return fields;
}

} // namespace Listcontrols
