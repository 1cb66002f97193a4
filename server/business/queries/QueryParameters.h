#pragma once

// The positional parameters of a predefined query ("0", "1", ... of the request) read in the three
// forms the queries use: flag or number, date, and text. Numbers and dates reach the statement as
// parsed integers written in decimal; texts never enter it: they are bound to the statement's
// "?N" slots by the framework. A lone minus sign or more digits than a 64-bit integer holds raises
// Velmocommons::EConvertError. Keeps a copy of nothing; used on the request's thread.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Gxserver {

// Seconds since 1970-01-01 of the empty date (1899-12-30), which also marks a missing date.
inline constexpr std::int64_t EmptyDateSeconds = -2209161600;

// The text's decimal digits, with a minus sign met before the first digit, as a 64-bit integer cut
// to its low 32 bits; 0 for a text without digits.
std::int32_t ParseQueryInteger(std::string_view text);
// Midnight of a YYYY-MM-DD text (blanks around it ignored, text after the tenth character too) as
// seconds since 1970; EmptyDateSeconds for a shorter text or an impossible date.
std::int64_t ParseQueryDate(std::string_view text);
// Pieces of a ';'-separated list read as integers; a ';' at the very end adds no piece.
std::vector<std::int32_t> ParseQueryIntegerList(std::string_view text);

class TQueryParameters
{
public:
    explicit TQueryParameters(const std::vector<std::string>& params) : FParams(params) {}

    std::size_t Count() const { return FParams.size(); }
    bool Has(std::size_t index) const { return index < FParams.size(); }
    // 0 when missing.
    std::int32_t Number(std::size_t index) const;
    bool Flag(std::size_t index) const { return Number(index) != 0; }
    // The number as the statement writes it: unsigned decimal (-1 is 4294967295).
    std::string NumberText(std::size_t index) const;
    // Both bounds of the range (index, index + 1); both empty unless the second one is present.
    std::pair<std::int64_t, std::int64_t> DateRange(std::size_t index) const;
    // The raw text (empty when missing), for tests of emptiness only.
    const std::string& Text(std::size_t index) const;
    // The statement's slot that the framework binds the parameter to.
    static std::string Slot(std::size_t index) { return "?" + std::to_string(index + 1); }

private:
    const std::vector<std::string>& FParams;
};

} // namespace Gxserver
