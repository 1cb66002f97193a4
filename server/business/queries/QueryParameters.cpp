/*
 * Reads the request's text parameters as integers, dates and lists for the statement. The
 * TQueryParameters methods check that the index exists and then use the parse functions, so a
 * missing parameter gives zero, the empty date or empty text instead of an error. The class holds
 * a reference, so the vector must outlive it.
 */
#include "server/business/queries/QueryParameters.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <cmath>
#include <limits>

namespace Gxserver {

namespace {

// Days from 1899-12-30 to 1970-01-01.
constexpr std::int64_t UnixEpochDays = 25569;
constexpr std::int64_t SecondsPerDay = 86400;

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

std::int32_t ParseQueryInteger(std::string_view text)
{
    bool negative = false;
    bool digits = false;
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        // Other characters are skipped, as is a minus after a digit: "a-5" gives -5 and "12-3"
        // gives 123.
        if (c == '-' && !digits && !negative) {
            negative = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            const std::uint64_t limit =
                negative ? std::uint64_t{1} << 63 : std::uint64_t(std::numeric_limits<std::int64_t>::max());
            const auto digit = static_cast<std::uint64_t>(c - '0');
            // Tested before multiplying, so magnitude cannot wrap. After 922337203685477580 a
            // positive number may take the digit 7 but not 8; a negative one may take 8.
            if (magnitude > (limit - digit) / 10) {
                throw Velmocommons::EConvertError("'" + std::string(text) + "' is not a valid integer value");
            }
            magnitude = magnitude * 10 + digit;
        }
    }
    if (negative && !digits) {
        throw Velmocommons::EConvertError("'" + std::string(text) + "' is not a valid integer value");
    }
    // Negation in two's complement: "-1" becomes all ones and is cut to -1, while "4294967297" is
    // cut to 1.
    const std::uint64_t value = negative ? ~magnitude + 1 : magnitude;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::int64_t ParseQueryDate(std::string_view text)
{
    const std::string_view date = Trimmed(text);
    if (date.size() < 10) {
        return EmptyDateSeconds;
    }
    // The separators at positions 4 and 7 are not checked, so "2024/01/01" reads like
    // "2024-01-01".
    const int year = ParseQueryInteger(date.substr(0, 4));
    const int month = ParseQueryInteger(date.substr(5, 2));
    const int day = ParseQueryInteger(date.substr(8, 2));
    const std::optional<Velmocommons::TDateTime> days = Velmocommons::TryEncodeDate(year, month, day);
    if (!days) {
        return EmptyDateSeconds;
    }
    // 2024-01-01 is day 45292; less 25569 it is 19723 days, or 1704067200 seconds.
    return (static_cast<std::int64_t>(std::llround(*days)) - UnixEpochDays) * SecondsPerDay;
}

std::vector<std::int32_t> ParseQueryIntegerList(std::string_view text)
{
    std::vector<std::int32_t> numbers;
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        numbers.push_back(ParseQueryInteger(text.substr(0, end)));
        // "1;;2" gives 1, 0, 2, since an empty piece between separators counts as 0; empty text
        // gives an empty list.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return numbers;
}

std::int32_t TQueryParameters::Number(std::size_t index) const
{
    return Has(index) ? ParseQueryInteger(FParams[index]) : 0;
}

std::string TQueryParameters::NumberText(std::size_t index) const
{
    return std::to_string(static_cast<std::uint32_t>(Number(index)));
}

std::pair<std::int64_t, std::int64_t> TQueryParameters::DateRange(std::size_t index) const
{
    if (!Has(index + 1)) {
        return {EmptyDateSeconds, EmptyDateSeconds};
    }
    return {ParseQueryDate(FParams[index]), ParseQueryDate(FParams[index + 1])};
}

const std::string& TQueryParameters::Text(std::size_t index) const
{
    // Static because the method returns a reference, which must outlive the call.
    static const std::string empty;
    return Has(index) ? FParams[index] : empty;
}

} // namespace Gxserver
