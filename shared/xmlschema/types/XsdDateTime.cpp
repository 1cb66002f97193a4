/*
 * Turns a date-time text into a local moment and writes it back. The pattern covers the text up to
 * the seconds, ReadTail takes the fraction and zone after them, and ParseText joins both into one
 * day count. The moment carries milliseconds at most, so the digits of the fraction are kept
 * beside Value in m_fraction. StoreValue clears them, so ParseText sets them only after storing,
 * and GetText puts the two together.
 */
#include "shared/xmlschema/types/XsdDateTime.h"

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/dates/DateUtils.h"

#include <cctype>

namespace Xsd {

namespace {

// millisecond enters the moment, while fraction holds the digits to write back. offsetMinutes is
// positive when local time is ahead of UTC, and stays 0 for "Z".
struct TimeTail
{
    int millisecond = 0;
    std::string fraction;
    bool zoned = false;
    int offsetMinutes = 0;
};

bool AllDigits(std::string_view text)
{
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return !text.empty();
}

// What may follow the seconds: a fraction, then a zone; nullopt for anything else.
std::optional<TimeTail> ReadTail(std::string_view rest)
{
    TimeTail tail;
    if (rest.starts_with('.')) {
        std::size_t end = 1;
        while (end < rest.size() && std::isdigit(static_cast<unsigned char>(rest[end])))
            ++end;
        if (end == 1)
            return std::nullopt;
        // For ".0792168Z" end is 8: fraction becomes "0792168" and millisecond 79.
        tail.fraction = rest.substr(1, std::min<std::size_t>(end - 1, TXsdDateTime::MaxFractionDigits));
        // Truncated to milliseconds: rounding up could move the written second.
        std::string digits(rest.substr(1, std::min<std::size_t>(end - 1, 3)));
        // Padded on the right, so ".5" gives 500 milliseconds and not 5.
        digits.resize(3, '0');
        tail.millisecond = std::stoi(digits);
        rest.remove_prefix(end);
    }
    if (rest.empty())
        return tail;
    tail.zoned = true;
    if (rest == "Z")
        return tail;
    // The length is tested first, which keeps the fixed positions after it in range.
    if (rest.size() != 6 || (rest[0] != '+' && rest[0] != '-') || rest[3] != ':' ||
        !AllDigits(rest.substr(1, 2)) || !AllDigits(rest.substr(4, 2)))
        return std::nullopt;
    const int hours = std::stoi(std::string(rest.substr(1, 2)));
    const int minutes = std::stoi(std::string(rest.substr(4, 2)));
    if (hours > 14 || minutes > 59)
        return std::nullopt;
    // "-05:30" gives -330.
    tail.offsetMinutes = (rest[0] == '-' ? -1 : 1) * (hours * 60 + minutes);
    return tail;
}

} // namespace

TXsdDateTime::TXsdDateTime(TXsdAtom* owner) : TXsdDateTimeBase(owner)
{
    Pattern = R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2}))";
    Format = "yyyy-mm-dd'T'hh:nn:ss";
}

void TXsdDateTime::ParseText(const std::string& text)
{
    const std::vector<std::string> groups = MatchPattern(text);
    if (groups.size() < 7)
        return;
    const std::string& whole = groups[0];
    // The pattern has no end anchor, so whatever follows the match must still pass ReadTail.
    const std::size_t start = text.find(whole);
    const std::optional<TimeTail> tail = ReadTail(std::string_view(text).substr(start + whole.size()));
    // The pattern is searched without regard to case; the lexical form wants a capital T.
    if (!tail || whole.find('t') != std::string::npos) {
        RaiseInvalidFormat(text);
        return;
    }
    const std::optional<double> date = DateOfGroups(groups);
    const std::optional<double> time = Velmocommons::TryEncodeTime(NumberOf(groups[4]), NumberOf(groups[5]),
                                                                   NumberOf(groups[6]), tail->millisecond);
    std::optional<double> moment;
    // Day -1 at 06:00 is therefore -1.25, not -0.75.
    if (date && time) {
        // Before 1899-12-30 the day count is negative and the time of day counts the other way.
        moment = *date >= 0 ? *date + *time : *date - *time;
        if (tail->zoned) {
            // Subtracting the offset leads to UTC: 12:00+02:00 has offset 120 and becomes 10:00
            // UTC, then local time.
            moment = Velmocommons::TryIncMilliSecond(*moment, -std::int64_t{tail->offsetMinutes} * 60000);
            if (moment)
                moment = Velmocommons::UtcToLocal(*moment);
        }
    }
    // The report may be suppressed and return; the moment 0, which is written as empty text, is
    // then stored.
    if (!moment)
        RaiseInvalidFormat(text);
    StoreValue(Velmocommons::TMultiVar::FromDateTime(moment.value_or(0)));
    // The digits belong to this moment only, so they are kept just when Value really holds it.
    if (moment && Value.AsDateTime() == *moment)
        m_fraction = tail->fraction;
}

void TXsdDateTime::StoreValue(Velmocommons::TMultiVar value)
{
    // Digits of an earlier text must not appear behind the seconds of a new value.
    m_fraction.clear();
    TXsdDateTimeBase::StoreValue(std::move(value));
}

std::string TXsdDateTime::GetText() const
{
    return FormatWithFraction(Value, m_fraction);
}

} // namespace Xsd
