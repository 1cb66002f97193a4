#pragma once

#include "server/business/request/GxServiceSettings.h"
#include "server/framework/http/SettingsValidation.h"
#include "server/framework/http/VelmoServerSettings.h"

#include <cstdint>
#include <string>

namespace Velmoserver {

// The settings file kvserver.ini of the database server: the framework's listener and log switches,
// the switches and addresses of the public-register look-ups, the KSeF configuration handed to
// clients, and the initial administrator password.
//
// HTTPS: the certificate and key default to OwnCertificateFile and OwnPrivateKeyFile beside the file,
// which the server makes itself (self-signed) when they are missing, so that a new installation is
// one switch (UseSSL=1) away from it. An installation whose file names none keeps serving as it did.
class TGxServerSettings : public TVelmoServerSettings, public Gxserver::TGxServiceSettings
{
public:
    static constexpr const char* OwnCertificateFile = "kvserver.crt";
    static constexpr const char* OwnPrivateKeyFile = "kvserver.key";

    TGxServerSettings()
    {
        Port = 4501;
        SSLCertificateFile = OwnCertificateFile;
        SSLPrivateKeyFile = OwnPrivateKeyFile;
    }

    // The look-up and KSeF switches, KSeF files and register addresses are TGxServiceSettings':
    // [REGON] EnableRegonSearch, ServiceUrl, UserKey; [VIES] EnableViesSearch, ServiceUrl,
    // TestServiceUrl; [VATREGISTER] EnableVatRegisterSearch, ApiUrl; [NBP] EnableCurrencySearch,
    // ApiUrl, RateFilesUrl; [KSEF] KsefConfigure, KsefMode and the eight paths; [HEAD]
    // RegistersTrustedCertificatesFile; [DESIGNERIMAGES] MaxImageKB, MaxImagesPerUserMB (the designer
    // images' caps). Addresses, the key and paths are trimmed when read. The file is written for its
    // owner alone, since it holds the REGON user key.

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
