/*
 * Expands the references of a pattern in one pass from left to right; inserted text is not scanned
 * again.
 */
#include "server/catalog/fields/FieldTextComposer.h"

#include <charconv>

namespace Gxserverdatabase {

std::string ComposeFieldText(std::string_view pattern, const Velmoserver::TFieldsArray& fields)
{
    std::string text;
    std::size_t done = 0;
    for (std::size_t open = pattern.find('{'); open != std::string_view::npos;
         open = pattern.find('{', open + 1)) {
        const std::size_t close = pattern.find('}', open);
        std::uint32_t id = 0;
        const char* first = pattern.data() + open + 1;
        const char* last = pattern.data() + (close == std::string_view::npos ? open + 1 : close);
        const auto [end, error] = std::from_chars(first, last, id);
        // "{}" and "{12a}" fail here and done stays put, so a later append carries them along. In
        // "{a{7}" the search resumes one character on and still finds {7}.
        if (close == std::string_view::npos || error != std::errc() || end != last) {
            continue; // not a reference: copied as it stands
        }
        text.append(pattern.substr(done, open - done));
        text.append(fields.GetField(id));
        done = close + 1;
    }
    text.append(pattern.substr(done));
    return text;
}

} // namespace Gxserverdatabase
