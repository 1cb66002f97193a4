#pragma once

#include <cstdint>
#include <string>

namespace Gxdataspace {

// The two 16-bit sets of the Polish tax files, shared by documents, item options, products, the
// e-invoice generator and the tax-file builders.

// JPK procedure bits.
inline constexpr std::uint16_t ProcedureSW = 0x0001;
inline constexpr std::uint16_t ProcedureMPP = 0x2000;

// The codes of the set procedure bits in bit order, "MPP" last, joined by " | ".
std::string ProceduresToText(std::uint32_t procedures);
// "GTU_01" ... "GTU_13" of the set GTU bits in ascending order, joined by " | ".
std::string ProductGroupsToText(std::uint32_t groups);

} // namespace Gxdataspace
