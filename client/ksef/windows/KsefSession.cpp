/*
 * Puts together what a KSeF operation needs and runs it: client, prompts, call runner, stores and
 * settings meet in one context that RunFor hands to the operation. The client can be replaced
 * while the rest stays, so the runner is given a function that looks it up, and ResetClient sets
 * the callbacks on each new one. Questions and token changes arriving through those callbacks are
 * passed on by OnGuiThread.
 */
#include "client/ksef/windows/KsefSession.h"

#include "client/commons/requests/CurrencyCodes.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/ksef/api/Ksef2Client.h"
#include "client/ksef/operations/KsefDocumentSource.h"
#include "client/ksef/operations/KsefInvoiceStore.h"
#include "client/ksef/operations/KsefOperationContext.h"
#include "client/ksef/operations/ServerKsefConfig.h"
#include "client/ksef/windows/GuiThreadCall.h"
#include "client/ksef/windows/KsefWindowPrompts.h"
#include "client/ksef/windows/ProgressCallRunner.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/dictionaries/Dictionary.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/foundation/application/MyApplication.h"

#include <QWidget>

#include <stdexcept>

namespace Ksefwindows {

namespace {

// The codes of the client's caches: the currencies' ISO codes and names and the countries' two letters.
class TCachedCodes : public KsefGenerator::TKsefCodeSource
{
public:
    explicit TCachedCodes(Clientcommons::TServerConnection& connection) : FStore(connection) {}
    std::string CurrencyCode(std::uint32_t id) const override
    {
        return Clientcommons::SmartListCaption(FStore, id);
    }
    // Empty while there is no countries dictionary.
    std::string CountryCode(std::uint32_t id) const override
    {
        const Datacore::TDictionary* countries = Gxdataspace::CountriesDictionary();
        return countries != nullptr ? countries->GetText(id) : std::string();
    }
    // An id the currency cache does not know gives no words rather than an error.
    std::optional<Velmocommons::TCurrencyData> CurrencyWords(std::uint32_t id) const override
    {
        const Gxdataspace::TCurrency* currency = Gxdataspace::Currencies().FindById(id);
        return currency != nullptr ? std::optional(currency->Words()) : std::nullopt;
    }

private:
    // The codes load on first use, through the session's connection.
    mutable Clientcommons::TObjectStore FStore;
};

KsefGenerator::TKsefGeneratorSettings GeneratorSettings()
{
    KsefGenerator::TKsefGeneratorSettings settings;
    settings.ProductName = Velmocommons::MyApp().GetShortName();
    settings.FileVersion = Velmocommons::MyApp().FileVersion();
    return settings;
}

// The client's questions while it waits for KSeF, fixed Polish texts.
bool KeepWaiting(const char* question)
{
    // Widgets may be used on the GUI thread only, and the client needs the answer before it can go
    // on or stop.
    return OnGuiThread([question] {
        return Velmocommons::MsgBox(question, Velmocommons::MB_YESNO | Velmocommons::MB_ICONQUESTION) ==
               Velmocommons::IDYES;
    });
}

constexpr const char* AuthWaitQuestion =
    "Trwa oczekiwanie na potwierdzenie uwierzytelnienia w KSeF. Czy kontynuować oczekiwanie? Jeśli nie, operacja "
    "tworzenia sesji KSeF będzie musiała zostać przeprowadzona ponownie od początku.";
constexpr const char* ExportWaitQuestion =
    "Trwa oczekiwanie na przetworzenie przez KSeF żądania pobrania dokumentów. Możesz teraz przerwać przedłużającą "
    "się operację, jednak trzeba będzie zainicjować ją ponownie. Czy w związku z tym chcesz jeszcze poczekać?";

} // namespace

// Codes is declared before Documents because members are built in that order and Documents is
// constructed from it.
struct TKsefSession::TParts
{
    // FClient is still null when this runs; the lambdas fetch the client and the parent window
    // only when they are called.
    TParts(TKsefSession& session, Clientcommons::TServerConnection& connection)
        : Runner([&session]() -> Ksef2client::TKsef2Client& { return session.Client(); },
                 [&session] { return session.Prompts().Parent(); }),
          Store(connection), Codes(connection), Documents(Codes, GeneratorSettings()),
          ServerConfig(connection)
    {
    }

    TProgressCallRunner Runner;
    Ksef2operations::TServerInvoiceStore Store;
    TCachedCodes Codes;
    Ksef2operations::TGeneratorDocumentSource Documents;
    Ksef2operations::TServerKsefConfigSource ServerConfig;
};

TKsefSession::TKsefSession(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                           TApiSettings apiSettings, std::function<void(bool silent)> saveSettings)
    : FApiSettings(std::move(apiSettings))
    , FPrompts(std::make_unique<TKsefWindowPrompts>())
    , FParts(std::make_unique<TParts>(*this, connection))
{
    // The context is given the client's address, so the client has to exist first.
    ResetClient();
    FContext = std::make_unique<Ksef2operations::TKsefOperationContext>(Ksef2operations::TKsefOperationContext{
        FClient.get(),
        [this]() -> Ksef2client::TKsef2Client& { return ResetClient(); },
        *FPrompts,
        FParts->Runner,
        FParts->Store,
        FParts->Documents,
        FParts->ServerConfig,
        settings,
        std::move(saveSettings),
        [this] {
            // KsefStateChanged is looked up at the moment of the call, so it may be set after
            // construction.
            if (KsefStateChanged) {
                KsefStateChanged();
            }
        },
        {}});
}

// Defaulted here, where the types held by unique_ptr are complete. FContext is declared last and
// so destroyed first, while the prompts and parts it refers to still exist.
TKsefSession::~TKsefSession() = default;

// The new client is set up completely before it takes the old one's place, so an exception on the
// way leaves the old one in use. After a replacement, references to the old client are dead and
// callers go on with the one returned.
Ksef2client::TKsef2Client& TKsefSession::ResetClient()
{
    auto client = std::make_unique<Ksef2client::TKsef2Client>();
    client->Settings = FApiSettings();
    client->UserAgent = Velmocommons::MyApp().GetShortName() + "/" + Velmocommons::MyApp().FileVersion();
    // stop is the opposite of the answer: Yes to waiting longer gives stop = false.
    client->OnAuthStatusWaitExpired = [](Ksef2client::TKsef2Client&, bool& stop) { stop = !KeepWaiting(AuthWaitQuestion); };
    client->OnExportStatusWaitExpired = [](Ksef2client::TKsef2Client&, bool& stop) {
        stop = !KeepWaiting(ExportWaitQuestion);
    };
    client->OnTokensChanged = [this](Ksef2client::TKsef2Client& changed) {
        // FContext does not exist yet when the constructor makes the first client; it is needed
        // only once tokens change. Capturing changed by reference requires the body to finish
        // before OnGuiThread returns.
        OnGuiThread([this, &changed] {
            Companysettings::TMySettings& settings = FContext->Settings;
            settings.KsefStoredAccessToken = changed.AccessToken;
            settings.KsefStoredAccessTokenValidity = changed.AccessTokenValidUntil;
            if (FContext->SaveSettings) {
                FContext->SaveSettings(true);
            }
        });
    };
    // The client in use goes only when no call of it runs any more: on the GUI thread, between calls.
    FClient = std::move(client);
    return *FClient;
}

bool TKsefSession::RunFor(QWidget* window,
                          const std::function<bool(Ksef2operations::TKsefOperationContext&)>& operation)
{
    // Runs may nest: when an operation of the main window starts one for an invoice window, the
    // parent becomes the invoice window and then the main window again, on an exception too.
    QWidget* previous = FPrompts->Parent();
    struct TParentScope
    {
        TKsefWindowPrompts& Prompts;
        QWidget* Previous;
        ~TParentScope() { Prompts.SetParent(Previous); }
    } scope{*FPrompts, previous};
    FPrompts->SetParent(window);
    // An authenticated client keeps the settings it has; changed ones are picked up only while
    // there is no authorisation.
    if (!FClient->IsAuthenticated()) {
        FClient->Settings = FApiSettings();
    }
    // The offline links point at the verification service of the same settings.
    FContext->QrEndpoints = {FClient->Settings.DemoQrUrl, FClient->Settings.ProductionQrUrl};
    return operation(*FContext);
}

Ksef2operations::TKsefDocumentSource& TKsefSession::Documents()
{
    return FParts->Documents;
}

Ksef2client::TKsef2Settings KsefApiSettingsOf(const std::filesystem::path& iniFile)
{
    if (iniFile.empty()) {
        return {};
    }
    // An unreadable file gives the same defaults as an empty path, so the caller cannot tell the
    // two apart.
    try {
        return Ksef2client::LoadKsef2Settings(iniFile);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace Ksefwindows
