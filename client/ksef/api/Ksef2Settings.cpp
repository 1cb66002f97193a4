/*
 * Reads the client's API settings from an INI file by laying its non-empty values over the
 * defaults that TKsef2Settings starts with.
 */
#include "client/ksef/api/Ksef2Settings.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"

namespace Ksef2client {

namespace {

constexpr std::string_view Section = "KSEF2API";

void Read(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view key, std::string& value)
{
    // A missing key reads as an empty text, so neither can blank a default.
    const std::string text = ini.ReadString(Section, key, "");
    if (!text.empty()) {
        value = text;
    }
}

} // namespace

TKsef2Settings LoadKsef2Settings(const std::filesystem::path& iniFile)
{
    const Velmocommons::TDBSafeMemIniFile ini(iniFile);
    // ConnectTimeoutMs is not read from the file and keeps its 30000.
    TKsef2Settings settings;
    Read(ini, "TestApiUrl", settings.TestApiUrl);
    Read(ini, "DemoApiUrl", settings.DemoApiUrl);
    Read(ini, "ProductionApiUrl", settings.ProductionApiUrl);
    Read(ini, "TrustedCertificatesFile", settings.TrustedCertificatesFile);
    Read(ini, "TestQrUrl", settings.TestQrUrl);
    Read(ini, "DemoQrUrl", settings.DemoQrUrl);
    Read(ini, "ProductionQrUrl", settings.ProductionQrUrl);
    return settings;
}

} // namespace Ksef2client
