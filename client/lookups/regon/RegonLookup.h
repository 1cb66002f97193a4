#pragma once

#include "client/lookups/regon/RegonClientCompaniesFromDictionaryWnd.h"
#include "client/lookups/regon/RegonClientCompanyInfoWnd.h"
#include "client/lookups/regon/RegonClientWnd.h"
#include "client/lookups/regon/RegonRules.h"

#include <memory>

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Gxdataspace {
class TCustomer;
} // namespace Gxdataspace

// The REGON look-up: the search window until the user cancels it, the customers already in the
// dictionary by the NIP, the search on the server and the preview of what was found. It owns its
// windows for the program's run, so a later look-up starts from a cleared search window. Server
// errors (Datacore::EDatabaseError, Network::EConnectError) and unreadable replies
// (Datacore::EInvalidResponse) propagate; the caller's handler shows them. GUI thread only.
namespace Clientlookups {

class TRegonLookup
{
public:
    // customerEditor: the customer window, which the dictionary window may open; may be null.
    explicit TRegonLookup(Clientcommons::TServerConnection& connection,
                          Velmocommons::TObjectEditor* customerEditor = nullptr);

    // The customer window's REGON command: a customer of the dictionary with the NIP may be picked
    // instead (returned, loaded from the server; customer unchanged), or the entity found fills
    // customer's name, address and NIP (nullptr returned, filled true). Nothing when cancelled.
    struct TFillOutcome
    {
        bool filled = false;
        std::unique_ptr<Gxdataspace::TCustomer> picked;
    };
    TFillOutcome FillCustomer(Gxdataspace::TCustomer& customer, QWidget* parent);

    // The customer lists' command: the server only says whether the NIP is known, and the user may
    // stop. A new customer with the found name, address and NIP; null when cancelled.
    std::unique_ptr<Gxdataspace::TCustomer> NewCustomer(QWidget* parent);

    // The whole look-up. askServer: the server's yes or no (64) instead of the dictionary window,
    // and picked is not written. True when info was filled or *picked received a customer.
    bool Lookup(TCompanyInfo& info, std::unique_ptr<Gxdataspace::TCustomer>* picked, bool askServer,
                QWidget* parent);

    TRegonClientWnd SearchWnd;
    TRegonClientCompanyInfoWnd CompanyInfoWnd;
    // The dialog that hosts the dictionary window.
    Velmocommons::TBaseForm DictionaryHost;
    TRegonClientCompaniesFromDictionaryWnd* DictionaryWnd;

private:
    enum class TExistingCheck { Search, Stop, Back, Picked };
    TExistingCheck CheckExisting(const std::string& nip, std::unique_ptr<Gxdataspace::TCustomer>* picked,
                                 bool askServer, QWidget* parent);

    Clientcommons::TServerConnection& FConnection;
    bool FShown = false;
};

} // namespace Clientlookups
