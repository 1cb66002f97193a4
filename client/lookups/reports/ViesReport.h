#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <string>

// The result of one VIES check as the server reports it ("viesreport"), fields named after its
// elements. Texts are UTF-8; a date of 0 is none.
namespace Clientlookups {

struct TViesReport
{
    // The approximate check, which also answers the trader's details and a request identifier.
    bool approxmode = false;
    std::string countrycode;
    std::string vatnumber;
    std::string requestercountrycode;
    std::string requestervatnumber;
    Velmocommons::TDateTime requestdate = 0;
    bool valid = false;
    std::string name;
    std::string address;
    std::string tradername;
    std::string tradercompanytype;
    std::string traderaddress;
    std::string traderstreet;
    std::string traderpostcode;
    std::string tradercity;
    std::string requestidentifier;
    // The service's own answer, as it came.
    std::string unparsedresponse;

    // The name and address of the check that was made.
    const std::string& TraderName() const { return approxmode ? tradername : name; }
    const std::string& TraderAddress() const { return approxmode ? traderaddress : address; }
};

} // namespace Clientlookups
