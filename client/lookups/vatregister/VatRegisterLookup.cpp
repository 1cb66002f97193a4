/*
 * Runs the look-up as nested modal loops over one report that the caller owns. Lookup asks for the
 * search values, sends them, and has ReadVatRegisterContent write the answer into the report.
 * ShowEntities then marks one entity, and ShowBasicReport lends the report to the window that
 * shows it. Closing an inner window returns to the loop around it, so cancelling the request
 * window is the normal way out; exceptions leave earlier.
 */
#include "client/lookups/vatregister/VatRegisterLookup.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/lookups/regon/LookupRequests.h"
#include "client/lookups/regon/LookupWindows.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/vatentities/VatRegisterActionReply.h"

namespace Clientlookups {

namespace Vr = Vatentities;

// BasicReportWnd keeps hold of FullReportWnd, which the class declares before it and which is
// therefore constructed first and destroyed last.
TVatRegisterLookup::TVatRegisterLookup(Clientcommons::TServerConnection& connection)
    : BasicReportWnd(FullReportWnd), FConnection(connection)
{
}

void TVatRegisterLookup::CheckCustomer(const Gxdataspace::TCustomer& customer, QWidget* parent)
{
    Vr::TVatRegisterReport report;
    report.SearchValueType = vstNip;
    report.Nip = VatRegisterDigits(customer.Prop<"nip">().GetValue());
    Lookup(report, parent);
}

void TVatRegisterLookup::Lookup(Vr::TVatRegisterReport& report, QWidget* parent)
{
    // Filled once, before the loop, so a repeated round does not overwrite what the user typed.
    RequestWnd.SetInput(report.SearchValueType, report.Nip, report.Regon, report.BankAccount);
    while (ShowModalOver(RequestWnd, parent) == QDialog::Accepted) {
        Vr::TVatRegisterActionReply reply;
        {
            // The inner block ends the wait cursor before an error message or a result window
            // opens.
            const Velmocommons::TWaitCursor wait;
            const std::string text = JoinedReply(FConnection.Execute(VatRegisterRequest(RequestWnd.GetInput())));
            if (!Vr::ParseVatRegisterActionReply(text, reply)) {
                Datacore::RaiseInvalidResponse("no vatregisteractionreply with code, message and content");
            }
        }
        // A non-zero code is the server's refusal: its message is shown, report keeps its earlier
        // content, and the request window opens again.
        if (reply.Code != 0) {
            Velmocommons::ErrorMsg(reply.Message);
            continue;
        }
        ReadVatRegisterContent(reply.Content, report);
        ShowEntities(report, parent);
    }
}

void TVatRegisterLookup::ShowEntities(Vr::TVatRegisterReport& report, QWidget* parent)
{
    const int count = report.Entities.GetCount();
    if (count == 0) {
        Velmocommons::NotifyMsg(Velmocommons::GTL_LngStr("VATREGISTERCLIENTREQUESTWND", "ErrorNothingFound"));
        return;
    }
    // A single entity needs no choice, but it must still be marked, as a freshly read answer has
    // none selected.
    if (count == 1) {
        SelectEntity(report, 0);
        ShowBasicReport(report, parent);
        return;
    }
    SelectEntityWnd.Entities = &report.Entities;
    SelectEntityWnd.FillList();
    // The list returns after each report, so several entities can be viewed from one answer.
    while (ShowModalOver(SelectEntityWnd, parent) == QDialog::Accepted) {
        SelectEntity(report, SelectEntityWnd.SelectedIndex());
        ShowBasicReport(report, parent);
    }
    SelectEntityWnd.Entities = nullptr;
}

void TVatRegisterLookup::ShowBasicReport(const Vr::TVatRegisterReport& report, QWidget* parent)
{
    BasicReportWnd.Report = &report;
    BasicReportWnd.ShowReport();
    ShowModalOver(BasicReportWnd, parent);
    BasicReportWnd.Report = nullptr;
    // The full report is opened from the basic one, so its pointer is dropped here too; report
    // belongs to Lookup's caller.
    FullReportWnd.Report = nullptr;
}

} // namespace Clientlookups
