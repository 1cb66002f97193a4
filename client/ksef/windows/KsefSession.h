#pragma once

#include "client/ksef/api/Ksef2Settings.h"

#include <filesystem>
#include <functional>
#include <memory>

class QWidget;

namespace Clientcommons {
class TServerConnection;
}
namespace Companysettings {
class TMySettings;
}
namespace Ksef2client {
class TKsef2Client;
}
namespace Ksef2operations {
struct TKsefOperationContext;
class TKsefDocumentSource;
}

// The program's KSeF: one KSeF client at a time (a new one when an authorisation is restored or
// forgotten), the operations' questions as windows, the calls under the progress window, the
// invoice columns stored on the database server and the FA(3) documents made from the client's
// codes. The main window and the invoice windows run the KSeF operations through it, each for the
// window the questions pop up over. GUI thread only.
namespace Ksefwindows {

class TKsefWindowPrompts;

class TKsefSession
{
public:
    using TApiSettings = std::function<Ksef2client::TKsef2Settings()>;

    // apiSettings: where KSeF is and which certificates to trust, read again for a client not yet
    // authenticated; saveSettings stores the user's settings after the stored authorisation
    // changed (true: quietly).
    TKsefSession(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                 TApiSettings apiSettings, std::function<void(bool silent)> saveSettings);
    ~TKsefSession();
    TKsefSession(const TKsefSession&) = delete;
    TKsefSession& operator=(const TKsefSession&) = delete;

    // Runs operation with its questions over window; what it answers.
    bool RunFor(QWidget* window, const std::function<bool(Ksef2operations::TKsefOperationContext&)>& operation);

    Ksef2operations::TKsefOperationContext& Context() { return *FContext; }
    TKsefWindowPrompts& Prompts() { return *FPrompts; }
    Ksef2client::TKsef2Client& Client() { return *FClient; }
    // The FA(3) documents made from the client's codes.
    Ksef2operations::TKsefDocumentSource& Documents();
    // After the authorisation changed: the main window refreshes its KSeF actions.
    std::function<void()> KsefStateChanged;

private:
    Ksef2client::TKsef2Client& ResetClient();

    TApiSettings FApiSettings;
    std::unique_ptr<Ksef2client::TKsef2Client> FClient;
    std::unique_ptr<TKsefWindowPrompts> FPrompts;
    struct TParts;
    std::unique_ptr<TParts> FParts;
    std::unique_ptr<Ksef2operations::TKsefOperationContext> FContext;
};

// The section KSEF2API of the client's INI file; the defaults when it cannot be read.
Ksef2client::TKsef2Settings KsefApiSettingsOf(const std::filesystem::path& iniFile);

} // namespace Ksefwindows
