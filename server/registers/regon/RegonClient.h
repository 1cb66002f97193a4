#pragma once

#include "server/registers/regon/CompanyInfo.h"
#include "server/registers/transport/RegisterSettings.h"

#include <cstdint>
#include <string>

namespace Regonclient {

// Looks a company up in the REGON registry through its public BIR search service (SOAP 1.2): logs
// in with the user key of the settings, runs DaneSzukajPodmioty with that session and logs out
// after a company was found. Created for one look-up on the request's thread.
//
// Failures raise, with LastErrorCode set for the server's reply: ERegonNotAvailable (46) when no
// user key is set; Registers::EConnectError (12) when the service cannot be reached or answers an
// HTTP error status; Datacore::EInvalidResponse (13) when the log-in answer cannot be read or
// its session id holds control characters;
// EProtocolError (code unchanged) when the service refuses the key.
class TRegonClient
{
public:
    explicit TRegonClient(const Registers::TRegisterSettings& settings);
    virtual ~TRegonClient() = default;

    // Logs in and keeps SessionId and NativeServer.
    virtual void GetSession();
    // Logs the held session out and empties SessionId and NativeServer; a failure leaves both.
    virtual void EndSession();
    // The number a search goes by; Nothing sends no search value.
    enum class TSearchKey { Nothing, Nip, Regon, Krs };
    // The three numbers are normalised in place first. True when a company was found: Nip, Regon,
    // Name and Address then hold the registry's values and Krs the normalised one.
    virtual bool SearchCompanies(TSearchKey key, TCompanyInfo& info);

    // 0 at creation; set only by the failures above.
    std::int32_t LastErrorCode = 0;
    // The BIR address of the held session; empty without one.
    std::string NativeServer;
    std::string SessionId;

private:
    // One SOAP exchange with the service; the reply body. EConnectError (code 12) for any failure
    // of the exchange or an HTTP error status.
    std::string Exchange(const std::string& action, const std::string& body, bool withSession);

    Registers::TRegisterSettings FSettings;
};

} // namespace Regonclient
