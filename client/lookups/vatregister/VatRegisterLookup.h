#pragma once

#include "client/lookups/vatregister/VatRegisterClientBasicReportWnd.h"
#include "client/lookups/vatregister/VatRegisterClientFullReportWnd.h"
#include "client/lookups/vatregister/VatRegisterClientRequestWnd.h"
#include "client/lookups/vatregister/VatRegisterClientSelectEntityWnd.h"

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Gxdataspace {
class TCustomer;
} // namespace Gxdataspace

// The VAT payer register look-up, a viewing and printing tool: the request window until the user
// cancels it, the search on the server, the choice among several entities and the basic report
// of the chosen one. It owns its windows for the program's run. Server errors
// (Datacore::EDatabaseError, Network::EConnectError) and unreadable replies
// (Datacore::EInvalidResponse) propagate; the caller's handler shows them. GUI thread only.
namespace Clientlookups {

class TVatRegisterLookup
{
public:
    explicit TVatRegisterLookup(Clientcommons::TServerConnection& connection);

    // The customer window's command: a search by the digits of the customer's NIP.
    void CheckCustomer(const Gxdataspace::TCustomer& customer, QWidget* parent);

    // The whole look-up; report's type and values fill the request window first. report holds
    // the last answer afterwards.
    void Lookup(Vatentities::TVatRegisterReport& report, QWidget* parent);

    TVatRegisterClientRequestWnd RequestWnd;
    TVatRegisterClientSelectEntityWnd SelectEntityWnd;
    TVatRegisterClientFullReportWnd FullReportWnd;
    TVatRegisterClientBasicReportWnd BasicReportWnd;

private:
    void ShowEntities(Vatentities::TVatRegisterReport& report, QWidget* parent);
    void ShowBasicReport(const Vatentities::TVatRegisterReport& report, QWidget* parent);

    Clientcommons::TServerConnection& FConnection;
};

} // namespace Clientlookups
