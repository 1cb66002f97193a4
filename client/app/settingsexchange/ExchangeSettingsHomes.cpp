/*
 * Forwards the settings dialog's loads and saves to the shared exchange, except the user's own
 * groups, which go out through a second exchange built on the dialog's copy.
 */
#include "client/app/settingsexchange/ExchangeSettingsHomes.h"

#include "shared/companysettings/MySettings.h"

namespace Velmocommons {

TExchangeSettingsHomes::TExchangeSettingsHomes(TSettingsExchange& exchange, Clientcommons::TServerConnection& connection,
                                               const Network::TConnectionSettings& connectionSettings)
    : FExchange(exchange), FConnection(connection), FConnectionSettings(connectionSettings)
{
}

void TExchangeSettingsHomes::LoadGlobal(Companysettings::TMySettings& settings)
{
    FExchange.LoadGlobalSettingsInto(settings);
}

void TExchangeSettingsHomes::SaveGlobal(Companysettings::TMySettings& settings)
{
    FExchange.SaveGlobalSettings(settings);
}

bool TExchangeSettingsHomes::ReloadLive(std::string& error)
{
    return FExchange.LoadGlobalSettings(error);
}

bool TExchangeSettingsHomes::SaveCustom(Companysettings::TMySettings& settings, std::string& error)
{
    // The exchange sends the groups of the settings it holds: here the dialog's copy.
    TSettingsExchange copy(FConnection, settings);
    // A new exchange has no folder set and would look for the files in the user data directory.
    copy.SetFilesFolder(FExchange.FilesFolder());
    return copy.SaveCustomSettings(error);
}

bool TExchangeSettingsHomes::SaveLocal()
{
    // Not quiet, since no reason is returned here; the fiscal group written comes from the live
    // settings.
    return FExchange.SaveLocalSettings(FConnectionSettings, false);
}

} // namespace Velmocommons
