#pragma once

#include <string>

// What the time picker's OK makes of the typed hour and minute: both read as whole numbers (a text
// without digits reads as 0), shown again as the hour and the two-digit minute, and checked against
// 0-23 and 0-59, the hour first. No Qt.
namespace Listcontrols {

struct TTimeFields
{
    enum TError { None, HoursRange, MinutesRange };
    int hours = 0;
    int minutes = 0;
    std::string hoursText;
    std::string minutesText;
    TError error = None;
};

class TTimeFieldsRule
{
public:
    static TTimeFields Read(const std::string& hoursText, const std::string& minutesText);
    // v with a "0" in front when it is 9 or less: 7 gives "07", 0 gives "00".
    static std::string IntToStrEx(int v);
};

} // namespace Listcontrols
