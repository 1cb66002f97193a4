/*
 * Finds NBP average rates by asking for the single rate first and, when NBP answers 404, by
 * searching the whole tables A and B. GetRate and GetCurrentRate shorten the code, then go through
 * ReadRate, or straight to FindRateInTables when no table letter is given. FindRateInTables gets
 * its tables from GetCurrentTable or GetTableForDate. Each request passes through ExecuteGet,
 * which overwrites the response fields, so the status has to be read before the next request is
 * made.
 */
#include "server/registers/nbp/NbpClient.h"

#include "shared/foundation/application/MyApplication.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/files/JsonRead.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/Utf8.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "server/registers/transport/HttpsClient.h"

#include <cmath>

namespace Nbpclient {

using Velmocommons::DateToSqlText;

namespace {

// NBP publishes no table before this many ranges of 14 days back are searched.
constexpr int DateRangeCount = 10;
// Neighbouring ranges share a day: from 2024-02-03 the first is 2024-01-20 to 2024-02-03 and the
// second 2024-01-06 to 2024-01-20, so ten ranges reach 140 days back.
constexpr int DateRangeDays = 14;


// The first three characters after trimming blanks.
std::string NormalizedCode(std::string_view code)
{
    // Trimming comes first, or leading blanks would use up the three characters: "  eurx " gives
    // "eurx", then "eur".
    return Velmocommons::Utf8Substr(Velmocommons::AnsiTrimText(code), 0, 3);
}

std::string LetterText(char letter)
{
    return Velmocommons::AnsiLowerText(std::string(1, letter));
}

} // namespace

TNbpClient::TNbpClient(const Registers::TRegisterSettings& settings) : FSettings(settings) {}

std::string TNbpClient::Url(const std::string& path) const
{
    // The path has no slash at either end; the one before the query is added here.
    return FSettings.NbpApiUrl + "api/exchangerates/" + path + "/?format=json";
}

TJsonValue TNbpClient::ExecuteGet(const std::string& url)
{
    Registers::THttpsClient http(FSettings);
    const Velmocommons::TMyApplication& app = Velmocommons::MyApp();
    http.SetUserAgent(app.ProductName() + " " + app.FileVersion());
    const Registers::THttpReply reply = http.Get(url);
    ResponseText = Velmocommons::UTF8ToUnicode(reply.Body);
    ResponseCode = static_cast<int>(reply.Status);
    // Reset before the early return below, so that an empty body or an error status does not keep
    // the JSON error of an earlier request.
    JsonError = false;
    JsonErrorText.clear();
    if (ResponseText.empty() || ResponseCode >= 300) {
        return nullptr;
    }
    json_error_t error;
    // The size is passed because the parser is given a buffer, not a NUL-terminated text. The
    // result owns the parsed tree, and pointers taken from it are valid only while it lives.
    TJsonValue value(json_loadb(ResponseText.data(), ResponseText.size(), 0, &error));
    if (!value) {
        JsonError = true;
        JsonErrorText = Velmocommons::JsonErrorText(error);
    }
    return value;
}

// Only a 404 leads on to the tables; any other status than 200 fails at once. The flag current
// matters just for that 404.
bool TNbpClient::ReadRate(TNbpCurr& currency, const std::string& path, bool current)
{
    const TJsonValue value = ExecuteGet(Url(path));
    if (ResponseCode == 200) {
        // A 200 with an empty or malformed body; JsonError is true only for the malformed one.
        if (!value) {
            return false;
        }
        currency.ReadFromJson(value.get());
        return true;
    }
    if (ResponseCode == 404) {
        if (current) {
            // Zero makes FindRateInTables ask for the current tables instead of those of the
            // caller's date.
            currency.EffectiveDate = 0;
        }
        return FindRateInTables(currency);
    }
    return false;
}

bool TNbpClient::GetRate(TNbpCurr& currency)
{
    currency.Code = NormalizedCode(currency.Code);
    if (currency.TableType == 0) {
        return FindRateInTables(currency);
    }
    return ReadRate(currency,
                    "rates/" + LetterText(currency.TableType) + "/" + Velmocommons::AnsiLowerText(currency.Code) + "/" +
                        DateToSqlText(currency.EffectiveDate),
                    false);
}

bool TNbpClient::GetCurrentRate(TNbpCurr& currency)
{
    currency.Code = NormalizedCode(currency.Code);
    if (currency.TableType == 0) {
        currency.EffectiveDate = 0;
        return FindRateInTables(currency);
    }
    return ReadRate(currency, "rates/" + LetterText(currency.TableType) + "/" + Velmocommons::AnsiLowerText(currency.Code), true);
}

bool TNbpClient::FindRateInTables(TNbpCurr& currency)
{
    // Needed here too, since this method can be called without GetRate or GetCurrentRate.
    currency.Code = NormalizedCode(currency.Code);
    for (const char letter : {'A', 'B'}) {
        TNbpTable table;
        table.TableType = letter;
        table.EffectiveDate = currency.EffectiveDate;
        const bool fetched = currency.EffectiveDate == 0 ? GetCurrentTable(table) : GetTableForDate(table);
        // A letter that yields no table does not end the search, so after a false result the
        // response fields describe the request for table B.
        if (!fetched) {
            continue;
        }
        if (const TNbpRate* rate = table.FindRate(currency.Code)) {
            currency.TableType = letter;
            currency.Mid = rate->Mid;
            currency.EffectiveDate = table.EffectiveDate;
            currency.TableNo = table.TableNo;
            return true;
        }
    }
    return false;
}

bool TNbpClient::GetCurrentTable(TNbpTable& table)
{
    const TJsonValue value = ExecuteGet(Url("tables/" + LetterText(table.TableType)));
    // json_array_get gives null for a missing value, a value that is no array and an empty array,
    // so one test covers them all.
    const json_t* first = ResponseCode == 200 ? json_array_get(value.get(), 0) : nullptr;
    if (first == nullptr) {
        return false;
    }
    table.ReadFromJson(first);
    return true;
}

bool TNbpClient::GetTableForDate(TNbpTable& table)
{
    // Now has a time of day; its floor is today, so today and later dates ask for the current
    // table.
    if (table.EffectiveDate >= std::floor(Velmocommons::Now())) {
        return GetCurrentTable(table);
    }
    Velmocommons::TDateTime end = std::floor(table.EffectiveDate);
    Velmocommons::TDateTime start = end - DateRangeDays;
    for (int attempt = 0; attempt < DateRangeCount; ++attempt) {
        const TJsonValue value = ExecuteGet(
            Url("tables/" + LetterText(table.TableType) + "/" + DateToSqlText(start) + "/" + DateToSqlText(end)));
        if (ResponseCode == 200) {
            if (!value) {
                return false;
            }
            const std::size_t count = json_array_size(value.get());
            if (count > 0) {
                // The last item is taken as the newest. It is borrowed from value, which must
                // outlive the reading.
                table.ReadFromJson(json_array_get(value.get(), count - 1));
                return true;
            }
        } else if (ResponseCode != 404) {
            // Only a 404 or an empty array moves on to the earlier range; a 400 or 500 ends the
            // search with its status kept.
            return false;
        }
        end = start;
        start -= DateRangeDays;
    }
    return false;
}

} // namespace Nbpclient
