#pragma once

#include "client/ksef/windows/Ksef2ContextWnd.h"

#include <string>

namespace Companysettings {
class TMySettings;
}
namespace Velmocommons {
class TKsefFilePathFrame;
}

// The variant of the KSeF entry dialogs in which the client names the certificate and private-key
// files itself (TNewClientSideKsef2SessionWnd, TMakeClientSideKsef2OfflineInvoiceWnd): the
// context dialog with a group of the two path frames. Switching the environment loads that
// environment's paths of the settings over whatever was typed. OK refuses a blank identifier and
// empty paths, asks before going on with a file that does not exist and asks the chosen
// environment's confirmation; each refusal keeps the window open. No operation opens them yet.
// Made once and kept. GUI thread only.
namespace Ksefwindows {

struct TKsefMessageKind;

class TKsef2ClientSideContextWnd : public TKsef2ContextWnd
{
    Q_OBJECT

public:
    ~TKsef2ClientSideContextWnd() override;

    std::string GetCerFilePath() const;
    std::string GetKeyFilePath() const;
    // NIP, the settings' environment and identifier, their paths (and store choice).
    void InitializeFromSettings();

protected:
    TKsef2ClientSideContextWnd(const char* section, bool offline, const Companysettings::TMySettings& settings,
                               const TKsefMessageKind& demoConfirm, const TKsefMessageKind& productionConfirm,
                               QWidget* parent);

    bool ConfirmEnvironment() override;

private:
    void LoadCertificatePaths();

    std::string FSection;
    bool FOffline;
    const Companysettings::TMySettings& FSettings;
    Velmocommons::TKsefFilePathFrame* FCerFrame;
    Velmocommons::TKsefFilePathFrame* FKeyFrame;
    TKsef2MessageWnd* FDemoConfirm;
    TKsef2MessageWnd* FProductionConfirm;
};

class TNewClientSideKsef2SessionWnd : public TKsef2ClientSideContextWnd
{
    Q_OBJECT

public:
    explicit TNewClientSideKsef2SessionWnd(const Companysettings::TMySettings& settings, QWidget* parent = nullptr);

    bool GetStoreSession() const;
};

class TMakeClientSideKsef2OfflineInvoiceWnd : public TKsef2ClientSideContextWnd
{
    Q_OBJECT

public:
    explicit TMakeClientSideKsef2OfflineInvoiceWnd(const Companysettings::TMySettings& settings,
                                                   QWidget* parent = nullptr);
};

} // namespace Ksefwindows
