/*
 * Turns a kind code, with the record and tick states, into the controls to enable and the field to
 * demand, and an identifier type into its column name. The functions share no state, and a code
 * outside the known ones gives an empty or default result instead of an error.
 */
#include "client/documents/options/MeansOfTransportRules.h"

namespace Clientdocuments {

TNmtEnabling NmtEnablingFor(bool hasRecord, bool ticked, std::uint32_t kind)
{
    TNmtEnabling enabling;
    if (!hasRecord || !ticked)
        return enabling;
    enabling.common = true;
    enabling.land = kind == NmtLand;
    // Aircraft and vessels share the hours of use: kind 3 gives common, useHours and vessel.
    enabling.useHours = kind == NmtAir || kind == NmtVessel;
    enabling.air = kind == NmtAir;
    enabling.vessel = kind == NmtVessel;
    return enabling;
}

TNmtRequirement NmtRequirementFor(std::uint32_t kind)
{
    switch (kind) {
    case NmtLand:
        return {TNmtRequiredField::Mileage, "ErrorNoMileage"};
    case NmtAir:
        return {TNmtRequiredField::UseHours, "ErrorNoAirUseHours"};
    case NmtVessel:
        return {TNmtRequiredField::UseHours, "ErrorNoVesselUseHours"};
    default:
        return {};
    }
}

std::string_view LandIdentifierColumn(std::uint32_t identifierType)
{
    switch (identifierType) {
    case 1:
        return "land_vin";
    case 2:
        return "land_body_number";
    case 3:
        return "land_chassis_number";
    case 4:
        return "land_frame_number";
    default:
        return {};
    }
}

} // namespace Clientdocuments
