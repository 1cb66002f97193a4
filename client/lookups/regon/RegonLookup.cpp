/*
 * Runs the look-up as a loop of modal windows that ends with company data, a picked customer or
 * nothing. FillCustomer and NewCustomer both go through Lookup and differ in how CheckExisting
 * treats a NIP already known: with a list to pick from or with a yes-or-no question. Its answer
 * decides whether the server search runs, the search window comes back or the look-up ends. The
 * windows are members reused by every look-up, so each is cleared or refilled before it is shown.
 */
#include "client/lookups/regon/RegonLookup.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/commons/store/ObjectStore.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/lookups/regon/LookupActionReply.h"
#include "client/lookups/regon/LookupRequests.h"
#include "client/lookups/regon/LookupWindows.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QVBoxLayout>

namespace Clientlookups {

namespace {

constexpr const char* CommonsSection = "REGONCOMMONS";

} // namespace

// DictionaryWnd takes DictionaryHost as its parent, so the class must declare DictionaryHost
// first: members are initialised in the order of declaration, not of this list. The host deletes
// its child, hence the raw pointer without a delete.
TRegonLookup::TRegonLookup(Clientcommons::TServerConnection& connection, Velmocommons::TObjectEditor* customerEditor)
    : DictionaryHost("RegonClientCompaniesFromDictionaryWnd"),
      DictionaryWnd(new TRegonClientCompaniesFromDictionaryWnd(connection, customerEditor, &DictionaryHost)),
      FConnection(connection)
{
    DictionaryHost.setObjectName(QStringLiteral("RegonClientCompaniesFromDictionaryHost"));
    auto* layout = new QVBoxLayout(&DictionaryHost);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DictionaryWnd);
    DictionaryHost.setMinimumSize(640, 320);
    // At least 680 by 400, more where the size hint asks for it: a hint of 700 by 300 gives 700 by
    // 400.
    DictionaryHost.resize(DictionaryHost.sizeHint().expandedTo(QSize(680, 400)));
}

TRegonLookup::TFillOutcome TRegonLookup::FillCustomer(Gxdataspace::TCustomer& customer, QWidget* parent)
{
    TFillOutcome outcome;
    TCompanyInfo info;
    // Lookup returns true in two cases, which picked tells apart: when it is set, info was not
    // filled and customer must stay untouched.
    if (Lookup(info, &outcome.picked, false, parent) && outcome.picked == nullptr) {
        FillCustomerFromCompany(info, customer);
        outcome.filled = true;
    }
    return outcome;
}

std::unique_ptr<Gxdataspace::TCustomer> TRegonLookup::NewCustomer(QWidget* parent)
{
    TCompanyInfo info;
    // With askServer true no customer can be picked, so picked may be null and true means that
    // info is filled.
    if (!Lookup(info, nullptr, true, parent)) {
        return nullptr;
    }
    auto customer = std::make_unique<Gxdataspace::TCustomer>();
    FillCustomerFromCompany(info, *customer);
    return customer;
}

bool TRegonLookup::Lookup(TCompanyInfo& info, std::unique_ptr<Gxdataspace::TCustomer>* picked, bool askServer,
                          QWidget* parent)
{
    // Within one look-up the search window keeps what was typed; a new look-up starts afresh.
    SearchWnd.ClearIdentifiers();
    // Each continue below brings the search window back with the input still in it; cancelling it
    // leaves the loop and returns false.
    while (ShowModalOver(SearchWnd, parent) == QDialog::Accepted) {
        const TRegonIdentifiers input = SearchWnd.GetIdentifiers();
        // Only a NIP is checked against the dictionary; a REGON or KRS number goes straight to the
        // server search.
        if (!input.nip.empty()) {
            const TExistingCheck existing = CheckExisting(input.nip, picked, askServer, parent);
            if (existing == TExistingCheck::Stop) {
                return false;
            }
            if (existing == TExistingCheck::Picked) {
                return true;
            }
            if (existing == TExistingCheck::Back) {
                continue;
            }
        }
        TLookupActionReply reply;
        {
            // The inner block ends the wait cursor before a message or the next window appears;
            // reply is declared outside because it is needed afterwards.
            const Velmocommons::TWaitCursor wait;
            reply = ReadLookupActionReply(JoinedReply(FConnection.Execute(RegonSearchRequest(input))), RegonReplyRoot);
        }
        if (reply.Code != 0) {
            Velmocommons::ErrorMsg(reply.Message);
            continue;
        }
        // The server reports success here, yet without content there is no entity to read.
        if (reply.Content.empty()) {
            Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(CommonsSection, "ErrorNoItemFound"));
            continue;
        }
        // Read into a local record and copied to info only on acceptance, so a cancelled preview
        // leaves the caller's info unchanged and returns to the search window.
        TCompanyInfo found;
        ReadCompanyInfo(reply.Content, found);
        CompanyInfoWnd.InfoToControls(found);
        if (ShowModalOver(CompanyInfoWnd, parent) == QDialog::Accepted) {
            CompanyInfoWnd.ControlsToInfo(found);
            info = found;
            return true;
        }
    }
    return false;
}

TRegonLookup::TExistingCheck TRegonLookup::CheckExisting(const std::string& nip,
                                                         std::unique_ptr<Gxdataspace::TCustomer>* picked,
                                                         bool askServer, QWidget* parent)
{
    // A null picked takes this path as well, so the assignment through it further down has a
    // target.
    if (askServer || picked == nullptr) {
        std::string answer;
        {
            const Velmocommons::TWaitCursor wait;
            // JoinedReply ends each line with "\n"; untrimmed, "YES\n" would not equal "YES" and
            // the question would never be asked.
            answer = Velmocommons::AnsiTrimText(JoinedReply(FConnection.Execute(CustomersByNipRequest(nip))));
        }
        // The condition is the whole "or": any answer but "YES" searches without asking. After
        // "YES" the user decides, and a no gives Stop, which ends the look-up instead of returning
        // to the search window.
        return answer != "YES" || Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(CommonsSection, "ExistingCustomerPrompt"))
                   ? TExistingCheck::Search
                   : TExistingCheck::Stop;
    }
    // Must come before PrepareQuery, which copies the NIP into the query's parameters.
    DictionaryWnd->Nip = nip;
    {
        const Velmocommons::TWaitCursor wait;
        DictionaryWnd->PrepareQuery();
        DictionaryWnd->RunQuery();
    }
    if (DictionaryWnd->Frame().GetRecordCount() == 0) {
        return TExistingCheck::Search;
    }
    DictionaryHost.setWindowTitle(DictionaryWnd->windowTitle());
    const int result = ShowModalOver(DictionaryHost, parent);
    if (result == QDialog::Accepted) {
        const std::vector<std::int64_t> keys = DictionaryWnd->Frame().SelectedKeys();
        // OK without a selected row falls through to the return below and counts as Back.
        if (!keys.empty()) {
            auto customer = std::make_unique<Gxdataspace::TCustomer>();
            // Only the id is set and Load does the rest. *picked is assigned after Load, so an
            // exception there leaves it as it was.
            customer->SetId(static_cast<std::uint32_t>(keys.front()));
            const Velmocommons::TWaitCursor wait;
            Clientcommons::TObjectStore(FConnection).Load(*customer, Clientcommons::TLoadMode::Read);
            *picked = std::move(customer);
            return TExistingCheck::Picked;
        }
    }
    // Cancel gives Back. Any other result, such as ContinueResult (5), goes on with the server
    // search.
    return result == QDialog::Rejected || result == QDialog::Accepted ? TExistingCheck::Back : TExistingCheck::Search;
}

} // namespace Clientlookups
