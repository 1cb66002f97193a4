#pragma once

// The vendor printer's structured receipt header: lines, each with an alignment, font attribute
// bits and typed data fields. Stored as one settings value: the numbers and texts one a line (CR
// LF), as UTF-8, in Base64. Copies are plain values, so a window edits a copy and assigns it back.

#include <string>
#include <string_view>
#include <vector>

namespace Clientfiscal {

struct TPrintoutHeaderField
{
    // 1 taxpayer's name, 2 postal code, 3 city, 4 building number, 5 flat number, 6 post office,
    // 7 street name, 8 other data.
    unsigned Kind = 1;
    std::string Text;

    bool operator==(const TPrintoutHeaderField&) const = default;
};

struct TPrintoutHeaderLine
{
    static constexpr unsigned AllFontAttributes = 0x7F;

    // 0 left, 1 centred, 2 right.
    unsigned TextAlign = 0;
    // 0x01 wide, 0x02 bold, 0x04 double height, 0x08 double width, 0x10 inverted, 0x20 quadruple
    // height, 0x40 quadruple width.
    unsigned FontAttributes = 0;
    std::vector<TPrintoutHeaderField> Fields;

    // The field texts joined by " | ", empty texts adding only the separator after a text.
    std::string Text() const;

    bool operator==(const TPrintoutHeaderLine&) const = default;
};

class TPrintoutHeader
{
public:
    std::vector<TPrintoutHeaderLine> Lines;

    // False (nothing changed) for an index outside the list.
    bool DeleteLine(int index);
    bool SwapLines(int first, int second);

    // The stored value; a line break in a field text becomes a space, so it cannot shift the rest.
    std::string ToValue() const;
    // Replaces the lines with the stored value's; a blank value changes nothing. EConvertError (the
    // header unchanged) when the counts ask for more than the value holds.
    void FromValue(std::string_view value);

    bool operator==(const TPrintoutHeader&) const = default;
};

} // namespace Clientfiscal
