#include "client/connection/requests/ProtocolText.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/NumUtils.h"

#include <algorithm>

namespace Network {

std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

std::int32_t LenientInteger(std::string_view text)
{
    try {
        return static_cast<std::int32_t>(Velmocommons::TextToInt64(Velmocommons::KeepIntegerChars(text)));
    } catch (const Velmocommons::EConvertError&) {
        // A damaged number line reads as no number rather than ending the reading of the reply.
        return 0;
    }
}

} // namespace Network
