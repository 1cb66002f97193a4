#pragma once

#include "foundation/dates/DateTimeCore.h"

#include <string>

namespace Viesclient {

// One VIES check: the values asked and the service's answer, with the raw reply.
struct TViesReport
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
    std::string UnparsedResponse;
};

} // namespace Viesclient
