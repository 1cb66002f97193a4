#pragma once

#include "server/registers/nbp/NbpCurr.h"
#include "server/registers/nbp/NbpJson.h"
#include "server/registers/nbp/NbpTable.h"
#include "server/registers/transport/RegisterSettings.h"

#include <string>

namespace Nbpclient {

// NBP's average exchange rates through its public JSON web API, for one request handler on one
// thread. An operation that answers false leaves the reason in the fields of the last exchange:
// JsonError when the body was no JSON, else the status (404: NBP has no data). Transport failures
// raise Registers::EConnectError through every operation.
class TNbpClient
{
public:
    explicit TNbpClient(const Registers::TRegisterSettings& settings);
    virtual ~TNbpClient() = default;

    // One GET; fills the fields below. The parsed body when it is not empty and the status is
    // below 300, else none.
    virtual TJsonValue ExecuteGet(const std::string& url);
    // The code's rate in table A, else B, for its EffectiveDate (0: the current tables).
    virtual bool FindRateInTables(TNbpCurr& currency);
    // The current rate of Code in table TableType (tables A and B when no letter is given, or
    // when NBP has no such rate).
    virtual bool GetCurrentRate(TNbpCurr& currency);
    // The rate of Code in table TableType on EffectiveDate; on a day without a rate (404), or
    // without a letter, the newest table A, else B, published on or before that date.
    virtual bool GetRate(TNbpCurr& currency);
    // The newest table of its letter.
    virtual bool GetCurrentTable(TNbpTable& table);
    // The newest table of its letter published on or before its EffectiveDate, within 140 days.
    virtual bool GetTableForDate(TNbpTable& table);

    // The HTTP status of the last reply; 0 before any exchange.
    int ResponseCode = 0;
    // The last body, UTF-8.
    std::string ResponseText;
    bool JsonError = false;
    std::string JsonErrorText;

private:
    bool ReadRate(TNbpCurr& currency, const std::string& path, bool current);
    std::string Url(const std::string& path) const;

    Registers::TRegisterSettings FSettings;
};

} // namespace Nbpclient
