#include "client/connection/session/ConnectionSecurity.h"

namespace Network {

namespace {

constexpr std::string_view Section = "SERVER";

} // namespace

void ReadConnectionSecurity(const Velmocommons::TDBSafeMemIniFile& ini, TConnectionSettings& settings)
{
    const std::filesystem::path certificate = ini.ReadString(Section, "TrustedCertificate", "");
    settings.Transport.TrustedCertificateFile =
        certificate.empty() || certificate.is_absolute() ? certificate
                                                         : ini.FileName().parent_path() / certificate;
    settings.AllowPlainTextPassword = ini.ReadBool(Section, "AllowPlainTextPassword", false);
    settings.CertificatePins = TCertificatePins(ini.FileName());
}

} // namespace Network
