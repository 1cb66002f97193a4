#pragma once

#include "server/framework/http/SettingsValidation.h"
#include "server/framework/http/VelmoServerSettings.h"

#include <cstdint>
#include <string>

namespace Velmoserver {

// The settings file kvserver.ini of the database server: the framework's listener and log switches,
// the switches of the public-register look-ups and of the KSeF configuration handed to clients, and
// the initial administrator password.
class TGxServerSettings : public TVelmoServerSettings
{
public:
    TGxServerSettings() { Port = 4501; }

    bool EnableRegonSearch = true;
    bool EnableViesSearch = true;
    bool EnableVatRegisterSearch = true;
    bool EnableCurrencySearch = true;
    bool KsefConfigure = false;
    // 2 demo, 3 production; any other value read becomes 2.
    std::int32_t KsefMode = 2;
    std::string KsefAccessCerFilePath;
    std::string KsefAccessKeyFilePath;
    std::string KsefOfflineCerFilePath;
    std::string KsefOfflineKeyFilePath;
    std::string KsefDemoAccessCerFilePath;
    std::string KsefDemoAccessKeyFilePath;
    std::string KsefDemoOfflineCerFilePath;
    std::string KsefDemoOfflineKeyFilePath;
    // The password of the "admin" account that a new database is created with (section
    // ADMINISTRATOR, key InitialPassword); to be changed after the first login.
    std::string InitialAdminPassword = "admin";

    // The ranges of the file's numeric keys and switches: the framework's and the look-up and KSeF
    // switches. KsefMode is left out: a value it cannot use becomes 2.
    static std::vector<TSettingRange> ValueRanges();

protected:
    void DoLoad(Velmocommons::TDBSafeMemIniFile& ini) override;
    void DoSave(Velmocommons::TDBSafeMemIniFile& ini) const override;
    void DoLoad(const Velmocommons::TRegistryKey& key) override;
    void DoSave(const Velmocommons::TRegistryKey& key) const override;
};

} // namespace Velmoserver
