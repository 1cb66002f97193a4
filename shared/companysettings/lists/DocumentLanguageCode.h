#pragma once

#include <cstdint>

namespace Companysettings {

// The document language codes: 0 Polish, 1 English, 2 German, 5 Dutch, 31-33 the user-defined ones.
constexpr bool IsDocumentLanguageCode(std::int64_t code)
{
    return code == 0 || code == 1 || code == 2 || code == 5 || (code >= 31 && code <= 33);
}

} // namespace Companysettings
