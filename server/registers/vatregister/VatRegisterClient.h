#pragma once

#include "shared/foundation/dates/DateTimeCore.h"
#include "server/registers/transport/RegisterSettings.h"
#include "shared/vatentities/VatRegisterReport.h"

#include <cstdint>
#include <string>
#include <string_view>

struct json_t;

namespace Vatregisterclient {

// One search of the Ministry of Finance's VAT payer register (the white list) through its JSON
// search interface: one GET for one number, or several comma-separated numbers of one kind, on a
// date. Created for one search on the request's thread. When Search answers false the fields say
// why, in this order: ParseFailed (the body was no JSON), ServiceError (the register refused the
// request with its code and message), else nothing was found. Transport failures raise
// Registers::EConnectError.
class TVatRegisterClient
{
public:
    explicit TVatRegisterClient(const Registers::TRegisterSettings& settings);
    virtual ~TVatRegisterClient() = default;

    // One GET of the address; sets the fields below, and the report's RequestDateTime and RequestId
    // from a successful reply. document receives the parsed body (the caller's to free) or null.
    virtual void Execute(const std::string& address, json_t*& document, Vatentities::TVatRegisterReport& report);
    // "dd-mm-yyyy hh:nn:ss"; 0 for a shorter text or an invalid date, the date alone for an
    // invalid time.
    virtual Velmocommons::TDateTime ParseDateTime(std::string_view text) const;
    // Fills RequestDateTime, RequestId and Entities of the report; true when an entity was found.
    virtual bool Search(Vatentities::TVatRegisterReport& report);

    std::int32_t StatusCode = 0;
    std::string ReplyText;
    bool ParseFailed = false;
    std::string ParseErrorText;
    bool ServiceError = false;
    std::string ServiceErrorCode;
    std::string ServiceErrorMessage;

private:
    Registers::TRegisterSettings FSettings;
};

} // namespace Vatregisterclient
