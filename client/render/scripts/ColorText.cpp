#include "client/render/scripts/ColorText.h"

#include <cstdint>

namespace Docoutput {

std::string VCLColorToHTMLColorStr(TColor color)
{
    constexpr char digits[] = "0123456789abcdef";
    const auto value = static_cast<std::uint32_t>(color);
    std::string text = "#";
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t byte = (value >> shift) & 0xFFu;
        text += digits[byte >> 4];
        text += digits[byte & 0xFu];
    }
    return text;
}

} // namespace Docoutput
