/*
 * Joins the parts of a registry address into at most two lines, leaving out separators around
 * empty parts.
 */
#include "server/registers/regon/RegonAddress.h"

namespace Regonclient {

namespace {

// The building number, with "/" and the flat number when both are present.
std::string BuildingAndFlat(const TRegonAddressParts& parts)
{
    // Building "5" with flat "2" gives "5/2".
    return parts.Flat.empty() ? parts.Building : parts.Building + "/" + parts.Flat;
}

} // namespace

std::string ComposeRegonAddress(const TRegonAddressParts& parts)
{
    std::string line;
    if (!parts.Street.empty()) {
        // Without a building number the flat number is left out too.
        line = parts.Building.empty() ? parts.Street : parts.Street + " " + BuildingAndFlat(parts);
    }
    // A locality equal to the post-office one would only repeat the second line, so it is skipped,
    // unless there is no street and the first line would be empty.
    if (!parts.Locality.empty() && (parts.PostLocality != parts.Locality || line.empty())) {
        if (!line.empty()) {
            line += ", " + parts.Locality;
        } else {
            line = parts.Building.empty() ? parts.Locality : parts.Locality + " " + BuildingAndFlat(parts);
        }
    }
    if (!parts.Postcode.empty() || !parts.PostLocality.empty()) {
        line += "\r\n";
        if (!parts.Postcode.empty() && !parts.PostLocality.empty()) {
            line += parts.Postcode + " " + parts.PostLocality;
        } else {
            // At most one of the two has text here, so joining them gives that one without a stray
            // blank.
            line += parts.Postcode + parts.PostLocality;
        }
    }
    return line;
}

} // namespace Regonclient
