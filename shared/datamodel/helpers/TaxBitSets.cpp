/*
 * Writes the set bits of a tax bit set as a list of codes. Both public functions pass their own
 * table to CodesOf, which walks the table and not the bits, so the table's order is the order of
 * the text.
 */
#include "shared/datamodel/helpers/TaxBitSets.h"

#include <string_view>

namespace Gxdataspace {

namespace {

// Each entry pairs a single-bit mask with the code written for it.
struct TBitCode
{
    std::uint32_t bit;
    std::string_view code;
};

// In the order of the texts; bit 0x0200 has no code.
constexpr TBitCode ProcedureCodes[] = {
    {0x0001, "SW"},
    {0x0002, "EE"},
    {0x0004, "TP"},
    {0x0008, "TT_WNT"},
    {0x0010, "TT_D"},
    {0x0020, "MR_T"},
    {0x0040, "MR_UZ"},
    {0x0080, "I_42"},
    {0x0100, "I_63"},
    {0x0400, "B_SPV"},
    {0x0800, "B_SPV_DOSTAWA"},
    {0x1000, "B_MPV_PROWIZJA"},
    {0x4000, "WSTO_EE"},
    {0x8000, "IED"},
    {ProcedureMPP, "MPP"},
};

// Bits 0x0100, 0x4000 and 0x8000 have no code.
constexpr TBitCode ProductGroupCodes[] = {
    {0x0001, "GTU_01"}, {0x0002, "GTU_02"}, {0x0004, "GTU_03"}, {0x0008, "GTU_04"}, {0x0010, "GTU_05"},
    {0x0020, "GTU_06"}, {0x0040, "GTU_07"}, {0x0080, "GTU_08"}, {0x0200, "GTU_09"}, {0x0400, "GTU_10"},
    {0x0800, "GTU_11"}, {0x1000, "GTU_12"}, {0x2000, "GTU_13"},
};

// Bits without an entry are dropped silently, those above the lower 16 included. 0x2001 gives "SW
// | MPP"; no matching bit gives an empty text.
template <std::size_t N> std::string CodesOf(std::uint32_t bits, const TBitCode (&codes)[N])
{
    std::string text;
    for (const TBitCode& code : codes) {
        if ((bits & code.bit) == 0)
            continue;
        // The separator goes before each code but the first, so none is left at the end.
        if (!text.empty())
            text += " | ";
        text += code.code;
    }
    return text;
}

} // namespace

std::string ProceduresToText(std::uint32_t procedures)
{
    return CodesOf(procedures, ProcedureCodes);
}

std::string ProductGroupsToText(std::uint32_t groups)
{
    return CodesOf(groups, ProductGroupCodes);
}

} // namespace Gxdataspace
