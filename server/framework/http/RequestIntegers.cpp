/*
 * Reads whole numbers so that bad digits give an empty result: IntegerField leniently through
 * TPostArray, StrictInteger from the whole text.
 */
#include "server/framework/http/RequestIntegers.h"

#include "shared/foundation/application/Exceptions.h"
#include "server/framework/http/PostArray.h"

#include <charconv>

namespace Velmoserver {

std::optional<std::int32_t> IntegerField(const TPostArray& fields, std::string_view name)
{
    try {
        return fields.GetInteger(name);
    } catch (const Velmocommons::EConvertError&) {
        return std::nullopt;
    }
}

std::optional<std::int64_t> StrictInteger(std::string_view text)
{
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: "12ab" reads 12 but leaves ptr before
    // end, so it is refused.
    if (text.empty() || read.ec != std::errc() || read.ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace Velmoserver
