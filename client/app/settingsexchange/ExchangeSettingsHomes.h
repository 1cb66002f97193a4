#pragma once

#include "client/app/settingsexchange/SettingsExchange.h"
#include "client/commons/email/SignatureSettings.h"
#include "client/settings/dialog/SettingsHomes.h"

// The settings dialog's homes over the client's settings exchange: the company's template, the
// user's own settings (sent from the dialog's copy, so that the live settings change only once the
// server took them) and the local file of the connection it was given; the signature window
// memorises its texts through the same stores. GUI thread only.
namespace Velmocommons {

class TExchangeSettingsHomes : public Clientsettings::TSettingsHomes, public Clientcommons::TSignatureSettingsHome
{
public:
    // All stay the caller's and outlive this object.
    TExchangeSettingsHomes(TSettingsExchange& exchange, Clientcommons::TServerConnection& connection,
                           const Network::TConnectionSettings& connectionSettings);

    void LoadGlobal(Companysettings::TMySettings& settings) override;
    void SaveGlobal(Companysettings::TMySettings& settings) override;
    bool ReloadLive(std::string& error) override;
    bool SaveCustom(Companysettings::TMySettings& settings, std::string& error) override;
    bool SaveLocal() override;

private:
    TSettingsExchange& FExchange;
    Clientcommons::TServerConnection& FConnection;
    const Network::TConnectionSettings& FConnectionSettings;
};

} // namespace Velmocommons
