#pragma once

// The twelve VAT qualifications a JPK_V7 run offers, in the order the choice lists them: the code
// (one bit each, as the builders take it), the key of its text in section DBALIASES and its Polish
// and English texts. Constants only.

#include <cstdint>
#include <span>

namespace Clientjpk {

struct TVatQualificationItem
{
    std::int32_t Code;
    const char* Key;
    const char* Polish;
    const char* English;
};

std::span<const TVatQualificationItem> VatQualificationItems();

} // namespace Clientjpk
