#include "server/host/KvServer.h"

#include "server/framework/http/SettingsFileUpdate.h"
#include "server/framework/http/SettingsValidation.h"
#include "server/host/GxServerSettings.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/text/StrUtils.h"

namespace Velmoserver {

void TKvServer::CreateSettings()
{
    FSettings = std::make_unique<TGxServerSettings>();
}

void TKvServer::LoadConfiguration()
{
    // Settings that cannot be read would start the server on defaults nobody chose (TLS off, another
    // port): the start is refused instead, with the reason.
    const Velmocommons::TDBSafeMemIniFile ini(ConfigurationPath());
    CheckSettingValues(ini, TGxServerSettings::ValueRanges());
    FSettings->LoadFromFile(ConfigurationPath());
    SetServiceSettings(static_cast<const TGxServerSettings&>(*FSettings));
    FPort = FSettings->Port;
    FUseTls = FSettings->UseSSL;
    if (!FSettings->ListenAddress.empty()) {
        SetListenAddress(FSettings->ListenAddress);
    }
}

void TKvServer::UpdateConfigurationFile()
{
    try {
        AddMissingSettingsKeys(*FSettings, ConfigurationPath());
    } catch (const std::exception& error) {
        Log()->Warning("Unable to update configuraion file. Some settings may be lost", error.what());
    }
}

std::string TKvServer::InitialAdministratorPassword() const
{
    const std::string& password = static_cast<const TGxServerSettings&>(*FSettings).InitialAdminPassword;
    // An empty one would let anyone in as the administrator of the new database.
    if (Velmocommons::AnsiTrimText(password).empty()) {
        throw Velmocommons::Exception("The key InitialPassword in section ADMINISTRATOR of " +
                                      ConfigurationPath().string() +
                                      " is empty: set the password of the admin account first.");
    }
    return password;
}

} // namespace Velmoserver
