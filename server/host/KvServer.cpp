/*
 * Connects the settings file to the running server. CreateSettings makes the settings object,
 * LoadConfiguration checks and reads the file into it and copies the results to the server, and
 * the other methods work on that same FSettings. So the object must exist before any of them runs,
 * and the file must be loaded before the certificate is looked at.
 */
#include "server/host/KvServer.h"

#include "server/framework/http/SettingsFileUpdate.h"
#include "server/framework/http/SettingsValidation.h"
#include "server/framework/listener/ServerCertificate.h"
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
    // Checked on the parsed file before FSettings takes anything from it, so a refused value never
    // reaches the server's port or TLS switch.
    CheckSettingValues(ini, TGxServerSettings::ValueRanges());
    FSettings->LoadFromFile(ConfigurationPath());
    // The cast is unchecked: it holds because CreateSettings makes a TGxServerSettings.
    SetServiceSettings(static_cast<const TGxServerSettings&>(*FSettings));
    FPort = FSettings->Port;
    FUseTls = FSettings->UseSSL;
    if (!FSettings->ListenAddress.empty()) {
        SetListenAddress(FSettings->ListenAddress);
    }
    OfferCertificate();
}

void TKvServer::OfferCertificate()
{
    // Relative names count from the settings file's folder: "tls/c.pem" lies below it, while an
    // absolute path replaces the folder altogether.
    const std::filesystem::path folder = ConfigurationPath().parent_path();
    const std::filesystem::path certificate = folder / FSettings->SSLCertificateFile;
    std::error_code error;
    // Both names must still be the server's own: with either one changed, nothing is generated.
    if (FSettings->SSLCertificateFile == TGxServerSettings::OwnCertificateFile &&
        FSettings->SSLPrivateKeyFile == TGxServerSettings::OwnPrivateKeyFile &&
        !std::filesystem::exists(std::filesystem::symlink_status(certificate, error))) {
        MakeSelfSignedCertificate(certificate, folder / FSettings->SSLPrivateKeyFile);
        Log()->Notice("Made the server's own TLS certificate " + certificate.string() + ".");
    }
    if (FSettings->SSLCertificateFile.empty()) {
        return;
    }
    const std::string fingerprint = CertificateFileFingerprint(certificate);
    if (fingerprint.empty()) {
        return;
    }
    Log()->Notice("TLS certificate " + certificate.string() + ", SHA-256 fingerprint " + fingerprint +
                  (FSettings->UseSSL ? "." : "; HTTPS is off: UseSSL=1 in [HTTPSERVER] serves it."));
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
    // Trimming served the test alone: a password of blanks is refused, but " a b " is returned
    // with its blanks.
    return password;
}

} // namespace Velmoserver
