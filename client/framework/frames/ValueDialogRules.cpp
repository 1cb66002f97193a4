/*
 * Works on single bytes and views: trimming moves in from both ends, acceptance trims and tests
 * for empty, and the filter is cut at its bars and joined again in pairs.
 */
#include "client/framework/frames/ValueDialogRules.h"

#include <vector>

namespace Velmocommons {

namespace {

// Bytes of UTF-8 sequences are all above 0x7F.
bool IsBlank(char letter)
{
    // Without the cast, where char is signed, a byte such as 0xC3 would be negative and count as
    // blank.
    return static_cast<unsigned char>(letter) <= ' ';
}

} // namespace

std::string TrimmedValue(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

bool ValueAccepted(std::string_view text, bool allowEmpty)
{
    return allowEmpty || !TrimmedValue(text).empty();
}

std::string FileDialogFilter(std::string_view filter)
{
    std::vector<std::string_view> parts;
    while (!filter.empty()) {
        const std::size_t bar = filter.find('|');
        parts.push_back(filter.substr(0, bar));
        // The last part needs its own case: npos + 1 wraps to 0, so substr would return the same
        // text and the loop would never end.
        filter = bar == std::string_view::npos ? std::string_view() : filter.substr(bar + 1);
    }
    std::string result;
    for (std::size_t index = 0; index + 1 < parts.size(); index += 2) {
        if (!result.empty()) {
            result += ";;";
        }
        // Qt parts patterns by spaces and filters by ";;": "Text|*.a;*.b" becomes "Text (*.a
        // *.b)".
        std::string patterns(parts[index + 1]);
        for (char& letter : patterns) {
            letter = letter == ';' ? ' ' : letter;
        }
        result += std::string(parts[index]) + " (" + patterns + ")";
    }
    return result;
}

} // namespace Velmocommons
