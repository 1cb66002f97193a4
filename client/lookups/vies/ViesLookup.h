#pragma once

#include "client/lookups/reports/ViesReport.h"
#include "client/lookups/vies/ViesClientReportWnd.h"
#include "client/lookups/vies/ViesClientRequestWnd.h"

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Gxdataspace {
class TCustomer;
} // namespace Gxdataspace

// The VIES look-up: the request window until the user cancels it, the check on the server, and
// the report, whose Select ends the look-up. It owns its windows for the program's run. Server
// errors (Datacore::EDatabaseError, Network::EConnectError) and unreadable replies
// (Datacore::EInvalidResponse) propagate; the caller's handler shows them. GUI thread only.
namespace Clientlookups {

class TViesLookup
{
public:
    explicit TViesLookup(Clientcommons::TServerConnection& connection);

    // The customer window's VIES command: the customer's tax number split into state and number
    // starts the request; a selected valid check fills the customer (FillCustomerFromVies). True
    // when it did.
    bool CheckCustomer(Gxdataspace::TCustomer& customer, QWidget* parent);

    // The whole look-up; report's country code and number, when given, start the first request. True when the
    // user selected the check, which report then holds.
    bool Lookup(TViesReport& report, QWidget* parent);

    TViesClientRequestWnd RequestWnd;
    TViesClientReportWnd ReportWnd;

private:
    Clientcommons::TServerConnection& FConnection;
};

} // namespace Clientlookups
