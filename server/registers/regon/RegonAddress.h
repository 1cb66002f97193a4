#pragma once

#include <string>

namespace Regonclient {

// The parts of an address as the REGON registry gives them; each may be empty.
struct TRegonAddressParts
{
    std::string Street;
    std::string Building;
    std::string Flat;
    std::string Locality;
    std::string PostLocality;
    std::string Postcode;
};

// One or two lines joined by CR LF: street, building and flat (with the locality after ", " when
// it differs from the post-office locality, or in place of the street when there is none), then
// the postcode and the post-office locality. Begins with CR LF when only the second line has text.
std::string ComposeRegonAddress(const TRegonAddressParts& parts);

} // namespace Regonclient
