/*
 * Holds what the date types share between text and day count. On reading, MatchPattern splits the
 * text into groups, NumberOf and DateOfGroups turn them into a date, and StoreValue checks the
 * result before keeping it. On writing, FormatWithFraction walks through Format and replaces its
 * fields with the parts of the moment. Derived classes supply Pattern and Format in their
 * constructors.
 */
#include "shared/xmlschema/types/XsdDateTimeBase.h"

#include "shared/xmlschema/values/XsdPattern.h"

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/dates/DateUtils.h"

#include <charconv>
#include <cmath>

namespace Xsd {

using Velmocommons::TMultiVar;

namespace {

// Pads with zeros on the left: 7 at width 2 gives "07". A longer number is not cut.
void AppendNumber(std::string& out, int value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

} // namespace

TXsdDateTimeBase::TXsdDateTimeBase(TXsdAtom* owner) : TXsdNumericalBase(owner)
{
    // The floor drops the time of day, leaving today at 00:00.
    Value = TMultiVar::FromDateTime(std::floor(Velmocommons::Now()));
    Coerce = false;
}

void TXsdDateTimeBase::StoreValue(TMultiVar value)
{
    // Both checks come before the assignment, so a check that throws leaves the old value in
    // place.
    CheckRange(value);
    CheckEnumeration(value);
    Value = std::move(value);
}

std::string TXsdDateTimeBase::FormatValue(const TMultiVar& value) const
{
    return FormatWithFraction(value, {});
}

std::string TXsdDateTimeBase::FormatWithFraction(const TMultiVar& value, const std::string& fraction) const
{
    double moment = value.AsDateTime();
    // Tested before the shift to UTC, which could turn 0 into another number.
    if (moment == 0)
        return {};
    // A format ending in the zone Z writes the moment in UTC, so that it keeps its meaning.
    if (Format.ends_with("'Z'"))
        moment = Velmocommons::LocalToUtc(moment);
    const Velmocommons::TDateParts date = Velmocommons::DecodeDate(moment);
    Velmocommons::TTimeParts time = Velmocommons::DecodeTime(moment);
    std::string out;
    for (std::size_t i = 0; i < Format.size();) {
        const std::string_view rest = std::string_view(Format).substr(i);
        if (rest.starts_with("yyyy")) {
            AppendNumber(out, date.year, 4);
            i += 4;
        } else if (rest.starts_with("mm") || rest.starts_with("dd") || rest.starts_with("hh") ||
                   rest.starts_with("nn") || rest.starts_with("ss")) {
            const int values[] = {date.month, date.day, time.hour, time.minute, time.second};
            // The position of the letter in "mdhns" is the index into values, so both must keep
            // the same order: 'n' is at 3, the minute, while 'm' is the month.
            AppendNumber(out, values[std::string_view("mdhns").find(rest[0])], 2);
            if (rest[0] == 's' && !fraction.empty())
                out += "." + fraction;
            i += 2;
        } else if (rest[0] == '\'') {
            const std::size_t close = Format.find('\'', i + 1);
            // Without a closing quote the rest of Format is copied and i moves past its end, which
            // ends the loop.
            const std::size_t end = close == std::string::npos ? Format.size() : close;
            out.append(Format, i + 1, end - i - 1);
            i = end + 1;
        } else {
            out += rest[0];
            ++i;
        }
    }
    return out;
}

std::vector<std::string> TXsdDateTimeBase::MatchPattern(const std::string& text)
{
    std::vector<std::string> groups;
    if (!TXsdPattern::Matches(Pattern, text, &groups)) {
        RaiseInvalidFormat(text);
        // Reached when the report is suppressed; the empty result tells the caller to stop.
        groups.clear();
    }
    return groups;
}

// The whole text must be one number that fits an int: "", "12a" and an overflowing number all give
// -1.
int TXsdDateTimeBase::NumberOf(const std::string& digits)
{
    int value = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? value : -1;
}

// The groups are indexed unchecked, so the caller must first make sure that there are at least
// four.
std::optional<double> TXsdDateTimeBase::DateOfGroups(const std::vector<std::string>& groups)
{
    return Velmocommons::TryEncodeDate(NumberOf(groups[1]), NumberOf(groups[2]), NumberOf(groups[3]));
}

} // namespace Xsd
