#include "server/framework/SelectResultForm.h"

#include "foundation/DbValueUtils.h"
#include "foundation/Exceptions.h"
#include "foundation/NumUtils.h"
#include "server/framework/DbValueConversions.h"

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

} // namespace Velmoserver
