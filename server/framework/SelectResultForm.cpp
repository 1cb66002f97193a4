#include "server/framework/SelectResultForm.h"

#include "foundation/DbValueUtils.h"
#include "foundation/Exceptions.h"
#include "foundation/NumUtils.h"
#include "foundation/Utf8.h"
#include "server/framework/DbValueConversions.h"

#include <algorithm>
#include <charconv>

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
        return Velmocommons::TimeToSqlText(seconds ? TimeFromSecondsOfDay(*seconds) : 0);
    }
    Velmocommons::TDateTime value = 0;
    if (seconds) {
        try {
            value = UnixSecondsToDateTime(*seconds);
        } catch (const Velmocommons::EConvertError&) {
            value = UnixSecondsToDateTime(0);
        }
    }
    return type == Velmocommons::ctDate ? Velmocommons::DateToSqlText(value)
                                        : Velmocommons::DateTimeToSqlText(value);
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
