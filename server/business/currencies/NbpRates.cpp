/*
 * Fetches exchange rates over the network and either answers with one rate or stores a whole day's
 * rates in the currency table. Both actions check the request's fields first, then the service
 * switch, and only then create a client, so a refused request causes no network traffic. Download
 * problems are turned into lookup replies by shared helpers, and a helper that returns an empty
 * result has already replied, so its caller just returns. The update downloads both tables before
 * it opens its transaction, then checks for edit locks and writes the matching rows, and it
 * commits only if every statement succeeded.
 */
#include "server/business/currencies/NbpRates.h"

#include "server/business/lookups/LookupReply.h"
#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "server/framework/schema/CoreSchemaIds.h"
#include "server/registers/nbp/NbpClient.h"
#include "server/registers/nbp/NbpFields.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/protocol/Errors.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>

namespace Gxserver {

using namespace Velmocommons;
using namespace Nbpclient;
using Gxdataspace::TCurrency;
using Velmoserver::TOnFailure;
using Velmoserver::TSqlParams;

namespace {

constexpr std::string_view NbpReplyRoot = "nbpactionreply";

// These numbers go out in the reply as its code, so existing values must not be renumbered.
enum TNbpCode : std::int64_t { NbpSuccess = 0, NbpFailed = 1, NbpHttpError = 2, NbpNoJson = 3, NbpNotFound = 4 };

// The currency columns action 4 may write, in the order they are written.
struct TRateColumn
{
    std::uint32_t Field;
    // Stays true for all columns when the request has no "columns" field.
    bool Selected = true;
};
constexpr std::uint32_t TableField = TCurrency::ColumnId<"nbp_table">();
constexpr std::uint32_t DateField = TCurrency::ColumnId<"rate_date">();
constexpr std::uint32_t RateField = TCurrency::ColumnId<"current_rate">();
constexpr std::uint32_t TableNoField = TCurrency::ColumnId<"current_table_no">();

// The trimmed texts between the ";".
std::vector<std::string> ListedFields(const std::string& text)
{
    // "330; 332" gives "330" and "332". There is at least one entry: an empty text, or the end
    // after a trailing ";", gives an empty string, which equals no field id.
    std::vector<std::string> listed;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(';', start);
        listed.push_back(AnsiTrimText(text.substr(start, end == std::string::npos ? end : end - start)));
        if (end == std::string::npos) {
            return listed;
        }
        start = end + 1;
    }
}

// The order of the tests matters. A garbled body can arrive with status 200, so the JSON error is
// asked first, or it would be reported as a rate not found. A status below 300 that still brought
// no rate means the service answered but did not list it, so a fixed text is sent instead of the
// body.
void ReplyNbpHttpError(TGxRequest& request, const TNbpClient& client)
{
    if (client.JsonError) {
        ReplyLookup(request, NbpReplyRoot, NbpNoJson, client.JsonErrorText);
    } else if (client.ResponseCode == 404) {
        ReplyLookup(request, NbpReplyRoot, NbpNotFound, client.ResponseText);
    } else if (client.ResponseCode < 300) {
        ReplyLookup(request, NbpReplyRoot, NbpNotFound, "Object not found.");
    } else {
        ReplyLookup(request, NbpReplyRoot, NbpHttpError, client.ResponseText);
    }
}

// "%.8f" whatever the locale.
std::string EightDecimals(double value)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.8f", value);
    std::string result(text.data());
    for (char& c : result) {
        // snprintf takes the decimal sign from the C locale: 0.010939 may come out as "0,01093900"
        // and is sent as "0.01093900".
        if (c == ',') {
            c = '.';
        }
    }
    return result;
}

// One table of the date, downloaded; nullptr once replied.
std::unique_ptr<TNbpTable> Download(TGxRequest& request, char letter, TDateTime date)
{
    auto table = std::make_unique<TNbpTable>();
    table->TableType = letter;
    table->EffectiveDate = date;
    // The error details are read from this same client after the call, so it has to live outside
    // the try block.
    TNbpClient client(request.ServiceSettings().Registers);
    try {
        if (client.GetTableForDate(*table)) {
            return table;
        }
    } catch (const Exception& error) {
        ReplyLookup(request, NbpReplyRoot, NbpFailed, error.what());
        return nullptr;
    }
    ReplyNbpHttpError(request, client);
    return nullptr;
}

// Whether a live session holds an edit lock on a currency; none once replied.
std::optional<bool> CurrencyLocked(TGxRequest& request)
{
    // The result has three states: true or false when the query ran, and nullopt when it failed
    // and the error has been sent. Callers must test for nullopt before they read the value.
    const std::string locks = TableById(Velmoserver::CoreSchema::ObjectsTable);
    const std::int64_t timeout = request.GetSessionTimeout();
    std::string sql = "SELECT COUNT(" + locks + ".id) FROM " + locks + " WHERE " + locks + ".objtype = ?1";
    TSqlParams params{std::int64_t{TCurrency::TypeId}};
    // A time-out of 0 or less: no lock ever expires.
    if (timeout > 0) {
        // With a time-out of 600 seconds, a lock last touched at 1000 counts up to and including
        // 1600. The numbers ?2 and ?3 follow the order in which the parameters are appended below.
        sql += " AND " + locks + ".lastaccess + ?2 >= ?3";
        params.emplace_back(timeout);
        params.emplace_back(request.ClockNow());
    }
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql(sql);
    query.SetParams(std::move(params));
    if (!query.Execute(TOnFailure::ReplyError)) {
        return std::nullopt;
    }
    return query.GetRowCount() > 0 && query.GetRow(0).GetInt64(0) > 0;
}

// The first rate of the tables, in order, whose code in upper case is the iso text.
std::optional<std::pair<const TNbpTable*, const TNbpRate*>> FindRate(const std::array<const TNbpTable*, 2>& tables,
                                                                     const std::string& iso)
{
    // The tables are searched one after the other, so a code listed in both takes its rate from
    // the first. The result points into the tables, which must outlive it.
    for (const TNbpTable* table : tables) {
        for (int i = 0; i < table->GetCount(); ++i) {
            const TNbpRate* rate = table->GetItem(i);
            // Only the downloaded code is put in upper case. The iso text is compared as it is
            // stored, so a currency stored as "usd" finds nothing.
            if (AnsiUpperText(rate->Code) == iso) {
                return std::make_pair(table, rate);
            }
        }
    }
    return std::nullopt;
}

} // namespace

void GetNbpExchangeRate(TGxRequest& request, int)
{
    const auto& fields = request.Fields();
    // The table letter must be exactly one character, because its first character is read further
    // down without another check.
    if (!fields.HasField(nbpfld_exchangeratedate) || !fields.HasField(nbpfld_currencyiso) ||
        !fields.HasField(nbpfld_tabletype) || fields.GetRaw(nbpfld_tabletype).size() != 1) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }
    if (!request.ServiceSettings().EnableCurrencySearch) {
        request.ReplyError(Protocol::ERROR_OPERATION_NOT_AVAILABLE);
        return;
    }
    TNbpCurr currency;
    currency.Code = fields.GetText(nbpfld_currencyiso);
    currency.TableType = fields.GetRaw(nbpfld_tabletype)[0];
    currency.EffectiveDate = fields.GetDate(nbpfld_exchangeratedate);
    TNbpClient client(request.ServiceSettings().Registers);
    try {
        if (!client.GetRate(currency)) {
            ReplyNbpHttpError(request, client);
            return;
        }
    } catch (const Exception& error) {
        ReplyLookup(request, NbpReplyRoot, NbpFailed, error.what());
        return;
    }
    // The values are read back from the object the client filled, not from the request. The date
    // can therefore be earlier than the one asked for: a request for 2024-04-01 may be answered
    // with 2024-03-29.
    ReplyLookup(request, NbpReplyRoot, NbpSuccess, {},
                {currency.Code, std::string(1, currency.TableType), DateToSqlText(currency.EffectiveDate),
                 EightDecimals(currency.Mid), currency.TableNo});
}

void UpdateCurrencyRatesFromNbp(TGxRequest& request, int)
{
    const auto& fields = request.Fields();
    if (!fields.HasField(nbpfld_exchangeratedate)) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }
    if (!request.ServiceSettings().EnableCurrencySearch) {
        request.ReplyError(Protocol::ERROR_OPERATION_NOT_AVAILABLE);
        return;
    }
    // The order must match that of the values array in the row loop, as both are read with the
    // same index.
    std::array<TRateColumn, 4> columns{{{TableField}, {DateField}, {RateField}, {TableNoField}}};
    if (fields.HasField("columns")) {
        const std::vector<std::string> listed = ListedFields(fields.GetText("columns"));
        for (TRateColumn& column : columns) {
            // The ids are compared as text, so "0330" would not select field 330. Ids that name
            // none of the four columns are ignored.
            column.Selected = std::find(listed.begin(), listed.end(), std::to_string(column.Field)) != listed.end();
        }
    }
    const TDateTime date = fields.GetDate(nbpfld_exchangeratedate);
    const std::unique_ptr<TNbpTable> tableA = Download(request, 'A', date);
    // Table B is asked for only once table A has arrived. A null table B thus covers both
    // failures, and exactly one reply has been sent in either case.
    const std::unique_ptr<TNbpTable> tableB = tableA ? Download(request, 'B', date) : nullptr;
    if (!tableB) {
        return;
    }

    auto transaction = request.Database().BeginTransaction(TOnFailure::ReplyError);
    if (!transaction) {
        return;
    }
    // Asked inside the transaction, so that the answer still holds while the rows are being
    // written.
    const std::optional<bool> locked = CurrencyLocked(request);
    if (!locked) {
        return;
    }
    if (*locked) {
        request.ReplyError(Protocol::ERROR_OBJECT_IN_USE);
        return;
    }
    const std::string table = Table<TCurrency>();
    Velmoserver::TSQLiteSelectQuery currencies(&request.Database());
    currencies.SetSql("SELECT id, " + BareColumn<TCurrency, "iso">() + ", " + BareColumn<TCurrency, "denominator">() + " FROM " + table +
                      " ORDER BY id");
    if (!currencies.Execute(TOnFailure::ReplyError)) {
        return;
    }
    for (int i = 0; i < currencies.GetRowCount(); ++i) {
        const Velmoserver::TSQLiteSelectRow& row = currencies.GetRow(i);
        const auto found = FindRate({tableA.get(), tableB.get()}, row.GetString(1));
        if (!found) {
            // A currency that neither table lists keeps all its values, its old rate and date
            // included.
            continue;
        }
        const auto [source, rate] = *found;
        // The date stored is the requested one, not the table's own. The rate is scaled to the
        // denominator: 0.010939 for one forint becomes 1.0939 for 100.
        const std::array<Velmoserver::TSqlValue, 4> values{
            std::string(1, source->TableType), Velmoserver::DateTimeToUnixSeconds(date),
            rate->Mid * static_cast<double>(row.GetInt64(2)), source->TableNo};
        std::string assignments;
        TSqlParams params;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // The table number is written even when it is not selected, but then as an empty text,
            // so that the number of an earlier table does not stay beside newly written values.
            // This also means the SET list is never empty, whatever "columns" holds.
            if (!columns[c].Selected && columns[c].Field != TableNoField) {
                continue;
            }
            params.push_back(columns[c].Selected ? values[c] : Velmoserver::TSqlValue{std::string()});
            // Each placeholder takes its number from the parameter count just after the push. With
            // only the rate selected, the rate is ?1, the emptied table number ?2 and the row id,
            // added last, ?3.
            assignments += (assignments.empty() ? "" : ", ") + BareColumnById(columns[c].Field) + " = ?" +
                           std::to_string(params.size());
        }
        params.emplace_back(row.GetInt64(0));
        // One failing row ends the whole update without a commit, so the rows before it are not
        // kept either.
        if (!request.Database().ExecuteSql("UPDATE " + table + " SET " + assignments + " WHERE id = ?" +
                                    std::to_string(params.size()),
                                params, TOnFailure::ReplyError)) {
            return;
        }
    }
    if (request.Database().CommitTransaction(*transaction, TOnFailure::ReplyError)) {
        // Marked only after the commit has succeeded, so a failed update does not announce a
        // change.
        request.MarkDictionariesChanged();
        request.ReplyOk();
    }
}

} // namespace Gxserver
