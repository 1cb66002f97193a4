#pragma once

#include <filesystem>
#include <string>

namespace Ksef2client {

// Where the API is reached: the base URL of each environment (each an https:// address ending in
// "/v2/") and the certificates the client trusts (empty: the system's store).
struct TKsef2Settings
{
    std::string TestApiUrl = "https://api-test.ksef.mf.gov.pl/v2/";
    std::string DemoApiUrl = "https://api-demo.ksef.mf.gov.pl/v2/";
    std::string ProductionApiUrl = "https://api.ksef.mf.gov.pl/v2/";
    std::string TrustedCertificatesFile;
    // The verification service of each environment (scheme and host) that the invoices' QR links
    // and the offline certificate link name.
    std::string TestQrUrl = "https://qr-test.ksef.mf.gov.pl";
    std::string DemoQrUrl = "https://qr-demo.ksef.mf.gov.pl";
    std::string ProductionQrUrl = "https://qr.ksef.mf.gov.pl";
    long ConnectTimeoutMs = 30000;
};

// The settings of section "KSEF2API" of the client's INI file (keys TestApiUrl, DemoApiUrl,
// ProductionApiUrl, TrustedCertificatesFile, TestQrUrl, DemoQrUrl, ProductionQrUrl); a missing or
// empty key keeps its default.
TKsef2Settings LoadKsef2Settings(const std::filesystem::path& iniFile);

} // namespace Ksef2client
