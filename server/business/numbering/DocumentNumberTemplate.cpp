/*
 * Builds document numbers from templates and takes them apart again. ExpandDateTags turns a
 * template into a fixed prefix or suffix, and FormatDocumentNumber puts a padded counter between
 * the two. For stored numbers, MatchesNumberPattern tests the shape and StripNumberAffixes reads
 * the counter. The latter skips characters that are not digits, so the shape has to be tested
 * first.
 */
#include "server/business/numbering/DocumentNumberTemplate.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace Gxserver {

namespace {

char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Tags are ASCII, so an ASCII-only fold keeps the byte positions of the text.
bool SameLetters(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// The text between prefix and suffix; empty when they overlap or leave nothing.
std::string_view MiddlePart(std::string_view number, std::string_view prefix, std::string_view suffix)
{
    // Without this check the unsigned subtraction could wrap, and a prefix longer than the number
    // would make substr throw.
    if (number.size() <= prefix.size() + suffix.size()) {
        return {};
    }
    return number.substr(prefix.size(), number.size() - prefix.size() - suffix.size());
}

std::string TwoDigits(int value)
{
    std::string text = std::to_string(value);
    return text.size() == 1 ? "0" + text : text;
}

} // namespace

void ReplaceNumberTag(std::string& text, std::string_view tag, std::string_view value)
{
    // An empty tag would match at position 0 and insert the value there.
    if (tag.empty() || text.size() < tag.size()) {
        return;
    }
    for (std::size_t position = 0; position + tag.size() <= text.size(); ++position) {
        if (SameLetters(std::string_view(text).substr(position, tag.size()), tag)) {
            text.replace(position, tag.size(), value);
            return;
        }
    }
}

std::string ExpandDateTags(std::string_view numberTemplate, Velmocommons::TDateTime date)
{
    const Velmocommons::TDateParts parts = Velmocommons::DecodeDate(date);
    const std::string year = std::to_string(parts.year);
    // 2024 gives "24"; a year of one or two digits gives an empty text.
    const std::string shortYear = year.size() > 2 ? year.substr(2, 2) : std::string();
    const std::string month = std::to_string(parts.month);
    const std::string day = std::to_string(parts.day);
    const std::array<std::pair<std::string_view, std::string>, 8> tags{{
        {"#RRRR#", year},
        {"#RR#", shortYear},
        {"#YYYY#", year},
        {"#YY#", shortYear},
        {"#MM#", TwoDigits(parts.month)},
        {"#M#", month},
        {"#DD#", TwoDigits(parts.day)},
        {"#D#", day},
    }};
    std::string text(numberTemplate);
    // Each tag works on the result of the one before. #RR# can't match inside #RRRR#, because the
    // closing # is part of the tag. For 2024-01-31, "FV/#RRRR#/#MM#/" becomes "FV/2024/01/".
    for (const auto& [tag, value] : tags) {
        ReplaceNumberTag(text, tag, value);
    }
    return text;
}

bool MatchesNumberPattern(std::string_view number, std::string_view prefix, std::string_view suffix)
{
    if (!number.starts_with(prefix) || !number.ends_with(suffix)) {
        return false;
    }
    // Prefix and suffix may overlap: "A" with prefix "A" and suffix "A" leaves an empty middle,
    // matches, and counts as 0.
    const std::string_view middle = MiddlePart(number, prefix, suffix);
    return std::all_of(middle.begin(), middle.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::uint32_t StripNumberAffixes(std::string_view number, std::string_view prefix, std::string_view suffix)
{
    constexpr std::uint64_t Limit = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t counter = 0;
    for (const char c : MiddlePart(number, prefix, suffix)) {
        if (c < '0' || c > '9') {
            continue;
        }
        // Capping at every digit keeps the 64-bit product from overflowing, however long the
        // number is. 4294967296 ends as 4294967295, and further digits leave it there.
        counter = std::min(counter * 10 + static_cast<std::uint64_t>(c - '0'), Limit);
    }
    return static_cast<std::uint32_t>(counter);
}

std::string FormatDocumentNumber(std::string_view prefix, std::uint32_t counter, int padding,
                                 std::string_view suffix)
{
    std::string digits = std::to_string(counter);
    // Clamped before the cast, since a negative padding would become a huge width. Counter 7 with
    // padding 4 gives "0007"; 12345 is not cut.
    const std::size_t width = static_cast<std::size_t>(std::clamp(padding, 0, MaxNumberPadding));
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    std::string number(prefix);
    number += digits;
    number += suffix;
    return number;
}

} // namespace Gxserver
