#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmocommons {

// One date-time of the ISO 8601 texts that outside services send and read.
struct Iso8601Parts
{
    std::uint16_t Year = 0;
    std::uint16_t Month = 0;
    std::uint16_t Day = 0;
    std::uint16_t Hour = 0;
    std::uint16_t Minute = 0;
    std::uint16_t Second = 0;
    std::uint16_t Millisecond = 0;
    bool IsUtc = false; // the text ended in "Z"
    // A "+hh:mm" or "-hh:mm" offset, both numbers carrying its sign.
    std::int16_t OffsetHours = 0;
    std::int16_t OffsetMinutes = 0;
};

// Reads "yyyy-mm-ddThh:nn:ss", optionally followed by a fraction of the second ("." or ",") and a
// zone ("Z", "+hh:mm", "-hh:mm", "+hhmm"), by character position: the separators between the fields
// are not examined and other characters inside a field are skipped. A field beyond the end of the
// text reads as 0; one holding a minus sign reads as an impossible value, so that no conversion
// accepts it. Never fails: what cannot be read gives parts no conversion accepts.
void ParseIso8601Parts(std::string_view text, Iso8601Parts& parts);

// The instant in UTC: with "Z" as it stands, else with the offset taken off (a text without a zone
// is UTC already). EConvertError (Iso8601...) or false (Try...) for impossible parts: a date that
// does not exist, hour 24, an offset of 24 hours or 60 minutes or more, a result outside the years
// 1 to 9999. After false the value is unspecified.
TDateTime Iso8601PartsToDateTime(Iso8601Parts parts);
bool TryIso8601PartsToDateTime(Iso8601Parts parts, TDateTime& value);
TDateTime Iso8601ToDateTime(std::string_view text);
bool TryIso8601ToDateTime(std::string_view text, TDateTime& value);
// Also hands back the zone the text was written in.
bool TryIso8601ToDateTime(std::string_view text, TDateTime& value, bool& isUtc, std::int16_t& offsetHours,
                          std::int16_t& offsetMinutes);

// The fields of the value, without a zone; callers that send the text to a service set IsUtc.
void DecodeDateTimeParts(TDateTime value, Iso8601Parts& parts);

// "yyyy-mm-ddThh:nn:ss.zzz" followed by "Z", by the offset "+hh:mm" or "-hh:mm" when there is one, or
// by nothing.
std::string DateTimeToIso8601(Iso8601Parts parts);

} // namespace Velmocommons
