/*
 * Runs rounds of request window, server call and report window until a result is selected or the
 * request is cancelled. CheckCustomer wraps Lookup: it seeds a report of its own from the customer
 * and touches the customer only after Lookup returned true. Both windows are members, so the
 * entries in RequestWnd outlast a round.
 */
#include "client/lookups/vies/ViesLookup.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/lookups/regon/LookupActionReply.h"
#include "client/lookups/regon/LookupRequests.h"
#include "client/lookups/regon/LookupWindows.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/datamodel/parties/Customer.h"

namespace Clientlookups {

TViesLookup::TViesLookup(Clientcommons::TServerConnection& connection) : FConnection(connection)
{
}

bool TViesLookup::CheckCustomer(Gxdataspace::TCustomer& customer, QWidget* parent)
{
    TViesReport report;
    if (const std::optional<TViesNumber> split = SplitViesNumber(customer.Prop<"nip">().GetValue())) {
        report.countrycode = split->countrycode;
        report.vatnumber = split->vatnumber;
    }
    if (!Lookup(report, parent)) {
        return false;
    }
    FillCustomerFromVies(report, customer);
    return true;
}

bool TViesLookup::Lookup(TViesReport& report, QWidget* parent)
{
    // Done once before the loop, so a further round shows what the user last typed and not these
    // starting values. With both empty the window keeps its entries.
    if (!report.countrycode.empty() || !report.vatnumber.empty()) {
        RequestWnd.SetCountryCode(report.countrycode);
        RequestWnd.SetVatNumber(report.vatnumber);
    }
    while (ShowModalOver(RequestWnd, parent) == QDialog::Accepted) {
        TLookupActionReply reply;
        {
            // The block ends the wait cursor before an error or the report is shown.
            const Velmocommons::TWaitCursor wait;
            reply = ReadLookupActionReply(JoinedReply(FConnection.Execute(ViesCheckRequest(RequestWnd.GetInput()))),
                                          ViesReplyRoot);
        }
        if (reply.Code != 0) {
            Velmocommons::ErrorMsg(reply.Message);
            continue;
        }
        // Each check is reported alone: nothing of an earlier one may reach the customer.
        report = ReadViesReport(reply.Content);
        ReportWnd.Report = &report;
        ReportWnd.ReportToControls();
        const bool selected = ShowModalOver(ReportWnd, parent) == QDialog::Accepted;
        // The window outlives the caller's report, which in CheckCustomer is a local, so the
        // pointer must not stay behind.
        ReportWnd.Report = nullptr;
        if (selected) {
            return true;
        }
    }
    // The report may by now hold a check the user did not select.
    return false;
}

} // namespace Clientlookups
