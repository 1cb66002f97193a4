/*
 * Holds the text rules that language shells rely on: name matching, trimming, marker filling,
 * lists and the "#" escape. The functions keep no state between calls. The three list functions
 * share FindShellListItem and differ in the visitor they pass, so they agree on where an item
 * ends. Views returned here point into the caller's text and live no longer than it does.
 */
#include "shared/foundation/translation/ShellText.h"

namespace Velmocommons {

namespace {

constexpr char FoldAscii(char c) noexcept
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool IsBlank(char c) noexcept
{
    // Without the cast, a signed char would make UTF-8 bytes from 0x80 up negative, and trimming
    // would eat accented letters.
    return static_cast<unsigned char>(c) <= ' ';
}

} // namespace

bool SameShellName(std::string_view a, std::string_view b) noexcept
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) {
            return false;
        }
    }
    return true;
}

std::size_t ShellNameHash(std::string_view name) noexcept
{
    // FNV-1a over the folded bytes.
    std::size_t hash = 14695981039346656037ull;
    for (const char c : name) {
        // Folds exactly as SameShellName does: names that match must hash alike, or a hash look-up
        // in another letter case would miss.
        hash = (hash ^ static_cast<unsigned char>(FoldAscii(c))) * 1099511628211ull;
    }
    return hash;
}

std::string_view TrimShellBlanks(std::string_view text) noexcept
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string FillShellArguments(std::string_view text, std::span<const std::string> args)
{
    std::string result;
    result.reserve(text.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char following = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '%' && following == 's') {
            if (next < args.size()) {
                result += args[next];
            }
            // Counts markers past the last argument too: "%s/%s" with the single argument "7"
            // gives "7/".
            ++next;
            ++i;
        } else if (c == '%' && following == '%') {
            result += '%';
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}

int ShellListCount(std::string_view list) noexcept
{
    int count = 0;
    FindShellListItem(list, [&count](std::string_view) {
        ++count;
        return false;
    });
    return count;
}

std::optional<std::string_view> ShellListItem(std::string_view list, int index) noexcept
{
    std::optional<std::string_view> found;
    int current = 0;
    FindShellListItem(list, [&](std::string_view item) {
        // A negative index never equals the counter, so the walk runs to the end and nothing is
        // found. In "a;b;" index 1 stops at "b".
        if (current++ == index) {
            found = item;
        }
        return found.has_value();
    });
    return found;
}

int ShellListIndex(std::string_view list, std::string_view item) noexcept
{
    return FindShellListItem(list, [item](std::string_view candidate) { return candidate == item; });
}

std::string RawToShellText(std::string_view raw)
{
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        text += raw[i];
        if (raw[i] == '#' && i + 1 < raw.size() && raw[i + 1] == '#') {
            // Skips the second "#" of a pair, so "###" becomes "##". Written back that is "####",
            // which reads as the same "##".
            ++i;
        }
    }
    return text;
}

std::string ShellTextToRaw(std::string_view text)
{
    std::string raw;
    raw.reserve(text.size());
    for (const char c : text) {
        raw += c;
        if (c == '#') {
            raw += '#';
        }
    }
    return raw;
}

} // namespace Velmocommons
