#pragma once

#include "server/registers/transport/RegisterSettings.h"
#include "server/registers/vies/ViesReport.h"

#include <optional>
#include <string>
#include <vector>

namespace Viesclient {

// Asks the European Commission's VIES service (SOAP 1.1, checkVat or checkVatApprox) whether a VAT
// number of a member state is valid. Created for one check on the request's thread: fill the
// request fields, Check, read the result fields. Failures raise EViesConnectionFault (the service
// was not reached), EViesSoapFault (it answered with a SOAP fault, whatever the HTTP status) or
// EViesParseFault (the answer was unreadable or for another number). The values asked and
// answered are those of TViesValues.
class TViesClient : public TViesValues
{
public:
    explicit TViesClient(const Registers::TRegisterSettings& settings);
    virtual ~TViesClient() = default;

    [[noreturn]] virtual void RaiseParseFault() const;
    [[noreturn]] virtual void RaiseSoapFault(const std::string& faultText) const;
    [[noreturn]] virtual void RaiseConnectionFault(const std::string& message) const;

    // SendRequest, then ParseReply of the reply.
    virtual void Check();
    // Posts the envelope of the mode and keeps the reply body in RawReply.
    virtual void SendRequest();
    // Reads RawReply, after replacing it by the lines given (which also set ApproxMode by whether
    // they hold a checkVatApproxResponse), into the result fields.
    virtual void ParseReply(const std::optional<std::vector<std::string>>& lines = std::nullopt);
    virtual void CopyToReport(TViesReport& report) const;

    // RawReply's lines, each followed by CR LF.
    std::string RawReplyText() const;

    bool TestMode = false;
    std::vector<std::string> RawReply;

private:
    std::string Envelope() const;

    Registers::TRegisterSettings FSettings;
};

} // namespace Viesclient
