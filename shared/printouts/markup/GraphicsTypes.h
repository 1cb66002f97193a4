#pragma once

#include <cstdint>

// Colour, font style and alignment values shared by the layout scripts and the layout templates.
namespace Docoutput {

// Red + 256 x green + 65536 x blue; the top byte is kept as stored (values with it set are system
// colour constants, which are not resolved).
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;

// A set of font styles as bits.
enum TFontStyle : std::uint8_t {
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};
using TFontStyles = std::uint8_t;

inline constexpr bool HasStyle(TFontStyles styles, TFontStyle style)
{
    return (styles & style) != 0;
}

// Horizontal alignment in the order of the desktop platform (not the order of stored codes).
enum class TAlignment : std::uint8_t {
    taLeftJustify,
    taRightJustify,
    taCenter,
};

} // namespace Docoutput
