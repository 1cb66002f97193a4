#pragma once

#include <cstdint>
#include <string_view>

// What the new means of transport window decides, without widgets. Kinds: 1 land vehicle,
// 2 aircraft, 3 vessel. A land vehicle's identifier is one of 1 VIN, 2 body, 3 chassis, 4 frame
// number, each in its own column. Any thread.
namespace Clientdocuments {

inline constexpr std::uint32_t NmtLand = 1;
inline constexpr std::uint32_t NmtAir = 2;
inline constexpr std::uint32_t NmtVessel = 3;

// Which groups of controls are enabled: only with a record and the box ticked, then by kind.
struct TNmtEnabling
{
    bool common = false;
    bool land = false;
    bool useHours = false;
    bool air = false;
    bool vessel = false;

    bool operator==(const TNmtEnabling&) const = default;
};
TNmtEnabling NmtEnablingFor(bool hasRecord, bool ticked, std::uint32_t kind);

// The one field each kind must have before OK.
enum class TNmtRequiredField { None, Mileage, UseHours };
struct TNmtRequirement
{
    TNmtRequiredField field = TNmtRequiredField::None;
    // Key of section NEWMEANSOFTRANSPORTWND; null for none.
    const char* messageKey = nullptr;
};
TNmtRequirement NmtRequirementFor(std::uint32_t kind);

// The column of an identifier type; empty for another type.
std::string_view LandIdentifierColumn(std::uint32_t identifierType);

} // namespace Clientdocuments
