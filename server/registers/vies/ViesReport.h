#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <string>

namespace Viesclient {

// The values of one VIES check: what is asked and what the service answered.
struct TViesValues
{
    bool ApproxMode = false;
    std::string CountryCode;
    std::string VatNumber;
    std::string RequesterCountryCode;
    std::string RequesterVatNumber;
    Velmocommons::TDateTime RequestDate = 0;
    bool Valid = false;
    std::string Name;
    std::string Address;
    std::string TraderName;
    std::string TraderCompanyType;
    std::string TraderAddress;
    std::string TraderStreet;
    std::string TraderPostcode;
    std::string TraderCity;
    std::string RequestIdentifier;
};

// One VIES check as the server hands it to the client: the values with the raw reply.
struct TViesReport : TViesValues
{
    std::string UnparsedResponse;
};

} // namespace Viesclient
