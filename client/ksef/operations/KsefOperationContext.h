#pragma once

#include "shared/datamodel/invoiceparts/KsefVerificationLinks.h"

#include <functional>

namespace Companysettings {
class TMySettings;
}
namespace Ksef2client {
class TKsef2Client;
}

// What every KSeF operation works with: the KSeF client, the user's answers, the runner of the
// KSeF calls, the server's store of the invoice columns, the KSeF documents, the local server's
// KSeF configuration and the client settings that keep an authorisation. The application makes
// one over its process-wide objects; tests make one over a fake KSeF and a scripted user.
namespace Ksef2operations {

class TKsefCallRunner;
class TKsefDocumentSource;
class TKsefInvoiceStore;
class TKsefOperationPrompts;
class TKsefServerConfigSource;

struct TKsefOperationContext
{
    // The client in use; replaced by ResetClient when an authorisation is restored or forgotten.
    Ksef2client::TKsef2Client* Client = nullptr;
    std::function<Ksef2client::TKsef2Client&()> ResetClient;
    TKsefOperationPrompts& Prompts;
    TKsefCallRunner& Runner;
    TKsefInvoiceStore& Store;
    TKsefDocumentSource& Documents;
    TKsefServerConfigSource& ServerConfig;
    Companysettings::TMySettings& Settings;
    // Saves the settings after the stored authorisation changed; true asks it to stay silent.
    std::function<void(bool silent)> SaveSettings;
    // The main window refreshes its KSeF state and actions.
    std::function<void()> KsefStateChanged;
    Gxdataspace::TKsefQrEndpoints QrEndpoints;
};

} // namespace Ksef2operations
