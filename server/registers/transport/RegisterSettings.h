#pragma once

#include <string>

namespace Registers {

// Where the public registers are reached and how long an exchange may take. The defaults are the
// services' public addresses; the server and the manager fill the fields from kvserver.ini.
// Every address ends with "/" except the two SOAP endpoints, which are used as they stand.
struct TRegisterSettings
{
    // NBP web API; the clients append "api/exchangerates/...".
    std::string NbpApiUrl = "https://api.nbp.pl/";
    // NBP's folder of XML rate files and their yearly listings.
    std::string NbpRateFilesUrl = "https://static.nbp.pl/dane/kursy/xml/";
    // The VAT payer register (white list); the client appends "api/search/...".
    std::string VatRegisterUrl = "https://wl-api.mf.gov.pl/";
    std::string ViesUrl = "https://ec.europa.eu/taxation_customs/vies/services/checkVatService";
    std::string ViesTestUrl = "https://ec.europa.eu/taxation_customs/vies/services/checkVatTestService";
    // The REGON registry's BIR search service (SOAP 1.2).
    std::string RegonUrl = "https://wyszukiwarkaregon.stat.gov.pl/wsBIR/UslugaBIRzewnPubl.svc";
    // The BIR user key. A secret: never logged or shown. Empty: REGON look-ups are not available.
    std::string RegonUserKey;
    // A PEM file of further trusted certificates (besides the system's roots); empty for none.
    std::string TrustedCertificatesFile;
    // The longest one HTTP exchange may take, connection included.
    long TimeoutMs = 30000;
};

} // namespace Registers
