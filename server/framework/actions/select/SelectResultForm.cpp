#include "server/framework/actions/select/SelectResultForm.h"

#include "shared/foundation/numbers/NumUtils.h"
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

std::string SecondsColumnText(std::uint32_t type, std::optional<std::int64_t> seconds)
{
    if (type == Velmocommons::ctTime) {
        std::string text;
        AppendTime(text, seconds ? std::clamp<std::int64_t>(*seconds, 0, SecondsPerDay - 1) : 0);
        return text;
    }
    const std::int64_t value = !seconds                                            ? ZeroDateSeconds
                               : *seconds >= FirstSecond && *seconds <= LastSecond ? *seconds
                                                                                   : 0;
    // Lists run to tens of thousands of dates: written straight from the seconds.
    const std::chrono::sys_seconds time{std::chrono::seconds{value}};
    const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    std::string text;
    text.reserve(19);
    AppendDigits(text, static_cast<unsigned>(static_cast<int>(date.year())), 4);
    text += '-';
    AppendDigits(text, static_cast<unsigned>(date.month()), 2);
    text += '-';
    AppendDigits(text, static_cast<unsigned>(date.day()), 2);
    if (type != Velmocommons::ctDate) {
        text += ' ';
        AppendTime(text, (time - day).count());
    }
    return text;
}

std::string XmlCharacters(std::string_view text)
{
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 && IsXmlCharacter(byte);
    });
    if (plain) {
        return std::string(text);
    }
    std::string safe;
    safe.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Velmocommons::Utf8CodePoint point = Velmocommons::DecodeUtf8(text, at);
        if (point.valid && IsXmlCharacter(point.value)) {
            safe.append(text.substr(at, point.length));
        } else {
            Velmocommons::AppendUtf8(safe, Velmocommons::Utf8ReplacementChar);
        }
        at += point.length;
    }
    return safe;
}

} // namespace Velmoserver
