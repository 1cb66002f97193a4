#include "server/framework/actions/select/SelectResultForm.h"

#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/Utf8.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace Velmoserver {

namespace {

// The low 32 bits of the number the digits make; 0 without digits or beyond 64 bits.
std::uint32_t LabelNumber(std::string_view part)
{
    const std::string digits = Velmocommons::KeepIntegerChars(part);
    std::int64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return static_cast<std::uint32_t>(value);
}

constexpr std::int64_t SecondsPerDay = 86400;
// 1899-12-30 00:00:00, the zero date-time, and the first and last seconds of the years 1 to 9999,
// as Unix seconds.
constexpr std::int64_t ZeroDateSeconds = -2209161600;
constexpr std::int64_t FirstSecond = -62135596800;
constexpr std::int64_t LastSecond = 253402300799;

void AppendDigits(std::string& text, unsigned value, int count)
{
    char digits[4];
    for (int i = count - 1; i >= 0; --i, value /= 10) {
        digits[i] = static_cast<char>('0' + value % 10);
    }
    text.append(digits, static_cast<std::size_t>(count));
}

// "hh:nn:ss" of seconds since midnight (0 to 86399).
void AppendTime(std::string& text, std::int64_t seconds)
{
    AppendDigits(text, static_cast<unsigned>(seconds / 3600), 2);
    text += ':';
    AppendDigits(text, static_cast<unsigned>(seconds / 60 % 60), 2);
    text += ':';
    AppendDigits(text, static_cast<unsigned>(seconds % 60), 2);
}

bool IsXmlCharacter(char32_t c)
{
    return c == U'\t' || c == U'\n' || c == U'\r' || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

// U+FFFD in UTF-8.
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// An ASCII character an attribute value holds as it is: neither markup, nor a quote, nor a control
// character.
bool StaysInAttribute(unsigned char c)
{
    return c >= 0x20 && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
}

} // namespace

TSelectColumn ParseColumnLabel(std::string_view label)
{
    TSelectColumn column;
    const std::size_t first = label.find('#');
    column.Id = LabelNumber(label.substr(0, first));
    if (first == std::string_view::npos) {
        return column;
    }
    const std::string_view rest = label.substr(first + 1);
    const std::size_t second = rest.find('#');
    column.Alias = rest.substr(0, second);
    if (second != std::string_view::npos) {
        const std::string_view type = rest.substr(second + 1);
        column.Type = LabelNumber(type.substr(0, type.find('#')));
    }
    return column;
}

bool IsSecondsColumnType(std::uint32_t type)
{
    return type == Velmocommons::ctDateTime || type == Velmocommons::ctDate || type == Velmocommons::ctTime;
}

void AppendSecondsColumnText(std::string& text, std::uint32_t type, std::optional<std::int64_t> seconds)
{
    if (type == Velmocommons::ctTime) {
        AppendTime(text, seconds ? std::clamp<std::int64_t>(*seconds, 0, SecondsPerDay - 1) : 0);
        return;
    }
    const std::int64_t value = !seconds                                            ? ZeroDateSeconds
                               : *seconds >= FirstSecond && *seconds <= LastSecond ? *seconds
                                                                                   : 0;
    // Lists run to tens of thousands of dates: written straight from the seconds.
    const std::chrono::sys_seconds time{std::chrono::seconds{value}};
    const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    AppendDigits(text, static_cast<unsigned>(static_cast<int>(date.year())), 4);
    text += '-';
    AppendDigits(text, static_cast<unsigned>(date.month()), 2);
    text += '-';
    AppendDigits(text, static_cast<unsigned>(date.day()), 2);
    if (type != Velmocommons::ctDate) {
        text += ' ';
        AppendTime(text, (time - day).count());
    }
}

void AppendAttributeValue(std::string& text, std::string_view value)
{
    // Runs of characters that stay as they are go in with one append.
    std::size_t run = 0;
    const auto replace = [&](std::size_t at, std::size_t length, std::string_view by) {
        text.append(value.substr(run, at - run));
        text.append(by);
        run = at + length;
    };
    for (std::size_t at = 0; at < value.size();) {
        const auto byte = static_cast<unsigned char>(value[at]);
        if (byte >= 0x80) {
            const Velmocommons::Utf8CodePoint point = Velmocommons::DecodeUtf8(value, at);
            if (!point.valid || !IsXmlCharacter(point.value)) {
                replace(at, point.length, ReplacementCharacter);
            }
            at += point.length;
            continue;
        }
        if (!IsXmlCharacter(byte)) {
            replace(at, 1, ReplacementCharacter);
        } else if (!StaysInAttribute(byte)) {
            // Rare, and short enough to need no memory of its own.
            replace(at, 1, Velmocommons::FilterEntitiesIn(value.substr(at, 1)));
        }
        ++at;
    }
    text.append(value.substr(run));
}

} // namespace Velmoserver
