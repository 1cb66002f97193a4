/*
 * Turns a shell filter text into name filters by cutting it at every '|' and reading the pieces in
 * twos, description then patterns. The patterns are joined again with blanks instead of ';', and a
 * pair gives a filter only if both its name and its patterns are non-empty after trimming.
 */
#include "client/jpk/rules/JpkSaveFilters.h"

#include "client/jpk/rules/JpkTexts.h"

namespace Clientjpk {

namespace {

// Empty pieces are kept, so n separators give n + 1 parts and the pairing by index holds. The
// views point into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::string Patterns(std::string_view patterns)
{
    std::string joined;
    for (const std::string_view pattern : Split(patterns, ';')) {
        const std::string trimmed = TrimmedText(pattern);
        if (trimmed.empty())
            continue;
        joined += (joined.empty() ? "" : " ") + (trimmed == "*.*" ? std::string("*") : trimmed);
    }
    return joined;
}

} // namespace

std::vector<std::string> JpkSaveNameFilters(std::string_view shellText)
{
    const std::vector<std::string_view> parts = Split(shellText, '|');
    std::vector<std::string> filters;
    // A last piece without a partner, such as the empty one after a closing '|', is skipped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string_view description = parts[i];
        // The last " (" is the one cut, so "A (b) (*.xml)" becomes "A (b)".
        if (const std::size_t open = description.rfind(" (");
            open != std::string_view::npos && description.ends_with(')'))
            description = description.substr(0, open);
        const std::string patterns = Patterns(parts[i + 1]);
        const std::string name = TrimmedText(description);
        if (!name.empty() && !patterns.empty())
            filters.push_back(name + " (" + patterns + ")");
    }
    return filters;
}

} // namespace Clientjpk
