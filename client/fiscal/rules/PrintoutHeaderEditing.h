#pragma once

// What the printout header editors decide, without Qt: the list's texts of a line, the frame's
// enabled buttons, moving a line, and a line's values as the line window shows and saves them
// (attribute bits, alignment, eight field rows whose unticked rows are skipped on saving).

#include "client/fiscal/novitus/PrintoutHeader.h"

#include <array>
#include <optional>
#include <string>

namespace Clientfiscal {

inline constexpr int PrintoutHeaderAlignments = 3;
inline constexpr int PrintoutHeaderFontAttributes = 7;
inline constexpr int PrintoutHeaderFieldKinds = 8;
inline constexpr int PrintoutHeaderFieldRows = 8;

// The shell's lists of section NOVITUSPRINTOUTHEADERFRAME, one text an item.
struct TPrintoutHeaderListTexts
{
    std::array<std::string, PrintoutHeaderAlignments> Alignments;
    std::array<std::string, PrintoutHeaderFontAttributes> FontAttributes;
    std::string Empty;
};

// One list row: the fields' texts (Empty without any), the alignment, the attributes joined by " | ".
struct TPrintoutHeaderRow
{
    std::string Text;
    std::string Alignment;
    std::string Font;

    bool operator==(const TPrintoutHeaderRow&) const = default;
};

TPrintoutHeaderRow PrintoutHeaderRow(const TPrintoutHeaderLine& line, const TPrintoutHeaderListTexts& texts);

struct TPrintoutHeaderButtons
{
    bool Add = true;
    bool Edit = false;
    bool Delete = false;
    bool Up = false;
    bool Down = false;

    bool operator==(const TPrintoutHeaderButtons&) const = default;
};

// selected: the selected row, -1 for none; count: the rows listed.
TPrintoutHeaderButtons PrintoutHeaderButtons(int selected, int count);

// Exchanges the selected line with the one delta rows away; the row to select then, or nothing
// (header unchanged) for no selection, a delta of 0 or a row outside the list.
std::optional<int> MovePrintoutHeaderLine(TPrintoutHeader& header, int selected, int delta);

struct TPrintoutHeaderFieldRow
{
    bool Use = false;
    std::string Text;
    // The entry of the kind list: kind - 1.
    int KindEntry = 0;

    bool operator==(const TPrintoutHeaderFieldRow&) const = default;
};

struct TPrintoutHeaderLineValues
{
    // Bit i ticks the attribute box i (0x01 wide ... 0x40 quadruple width).
    unsigned FontAttributes = 0;
    // 0 left, 1 centred, 2 right; -1 (no choice) keeps the line's alignment on saving.
    int Alignment = 0;
    std::array<TPrintoutHeaderFieldRow, PrintoutHeaderFieldRows> Rows;

    bool operator==(const TPrintoutHeaderLineValues&) const = default;
};

// An alignment outside 0-2 shows left; a kind outside 1-8 the first kind; fields past the eighth
// are not shown.
TPrintoutHeaderLineValues LoadPrintoutHeaderLine(const TPrintoutHeaderLine& line);
// The ticked rows become the line's fields in row order, texts as typed; fields past the eighth
// that the line had are lost.
void SavePrintoutHeaderLine(TPrintoutHeaderLine& line, const TPrintoutHeaderLineValues& values);

} // namespace Clientfiscal
