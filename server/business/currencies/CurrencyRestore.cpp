/*
 * Rebuilds the currency dictionary from a built-in SQL script without breaking the links documents
 * hold to it. RestoreCurrencies joins the statements of BeforeScript, the script itself and those
 * of AfterScript into one list and runs them in that order inside a single transaction. Two helper
 * tables in SQLite's temp schema carry the state between the steps: one keeps the rows in use as
 * they were before the script, the other maps their old ids to the new ones. The order is fixed,
 * since the old rows can only be copied before the script runs and the ids can only be mapped
 * after it.
 */
#include "server/business/currencies/CurrencyRestore.h"

#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/protocol/Errors.h"

#include <array>

namespace Gxserver {

using Gxdataspace::TBasicDocumentData;
using Gxdataspace::TCurrency;
using Velmoserver::TOnFailure;

namespace {

constexpr const char* UsedCurrencies = "temp.kv_used_currencies";
constexpr const char* CurrencyMap = "temp.kv_currency_map";

// The currency links of a document's header.
std::array<std::string, 2> CurrencyLinks()
{
    return {BareColumn<TBasicDocumentData, "base_currency">(), BareColumn<TBasicDocumentData, "recalc_currency">()};
}

// The value columns of a currency, without the id.
std::string ValueColumns()
{
    std::string columns;
    for (const Gxdataspace::TColumn& column : Gxdataspace::CurrencyColumns) {
        columns += (columns.empty() ? "" : ", ") + BareColumnById(column.id);
    }
    return columns;
}

// The statements around the script: what the documents use is kept aside before it, brought back
// and re-linked after it.
std::vector<std::string> BeforeScript()
{
    const std::string& currencies = Table<TCurrency>();
    const std::string& documents = Table<TBasicDocumentData>();
    const std::array<std::string, 2> links = CurrencyLinks();
    // The DROP comes first because CREATE TABLE fails if a table of that name is still there on
    // this connection. UNION also removes duplicates, so a currency used through both links is
    // copied once.
    return {std::string("DROP TABLE IF EXISTS ") + UsedCurrencies,
            std::string("CREATE TABLE ") + UsedCurrencies + " AS SELECT * FROM " + currencies + " WHERE id IN (SELECT " +
                links[0] + " FROM " + documents + " UNION SELECT " + links[1] + " FROM " + documents +
                ")"};
}

std::vector<std::string> AfterScript()
{
    const std::string& currencies = Table<TCurrency>();
    const std::string& documents = Table<TBasicDocumentData>();
    const std::array<std::string, 2> links = CurrencyLinks();
    const std::string iso = BareColumn<TCurrency, "iso">();
    const std::string values = ValueColumns();
    // The missing rows go in before the map is built, so that the map finds a new id for them too.
    // The insert leaves out the id: the old one may now belong to another currency, so the
    // database assigns a fresh one.
    std::vector<std::string> statements{
        // A used currency the script does not bring back is one the users added: it stays.
        "INSERT INTO " + currencies + " (" + values + ") SELECT " + values + " FROM " + UsedCurrencies +
            " u WHERE NOT EXISTS (SELECT 1 FROM " + currencies + " c WHERE c." + iso + " = u." + iso + ") ORDER BY u.id",
        std::string("DROP TABLE IF EXISTS ") + CurrencyMap,
        std::string("CREATE TABLE ") + CurrencyMap + " AS SELECT u.id AS old_id, (SELECT MIN(c.id) FROM " + currencies +
            " c WHERE c." + iso + " = u." + iso + ") AS new_id FROM " + UsedCurrencies + " u"};
    // Through negative ids, so that one move never meets another.
    for (const std::string& l : links) {
        // A document linked to old id 1002, whose currency now has id 2, is set to -2 here and
        // turned to 2 by the next statement.
        statements.push_back("UPDATE " + documents + " SET " + l + " = -(SELECT new_id FROM " + CurrencyMap +
                             " WHERE old_id = " + l + ") WHERE " + l + " IN (SELECT old_id FROM " + CurrencyMap + ")");
        statements.push_back("UPDATE " + documents + " SET " + l + " = -" + l + " WHERE " + l + " < 0");
    }
    statements.push_back(std::string("DROP TABLE ") + CurrencyMap);
    statements.push_back(std::string("DROP TABLE ") + UsedCurrencies);
    return statements;
}

} // namespace

void RestoreCurrencies(TGxRequest& request, int)
{
    std::vector<std::string> lines;
    Velmocommons::LoadResourceLines(lines, "CURRENCIES_170");
    // Checked before the transaction opens, so a missing script leaves the database untouched.
    if (lines.empty()) {
        request.ReplyError(Protocol::ERROR_GENERAL_CATASTROPHICAL_ERROR);
        return;
    }
    std::string script;
    for (const std::string& line : lines) {
        // The line break goes back in so that words of neighbouring lines stay apart and a "--"
        // comment ends with its own line.
        script += line + "\n";
    }
    auto transaction = request.Database().BeginTransaction(TOnFailure::ReplyError);
    if (!transaction) {
        return;
    }
    std::vector<std::string> statements = BeforeScript();
    statements.push_back(script);
    for (std::string& statement : AfterScript()) {
        statements.push_back(std::move(statement));
    }
    for (const std::string& statement : statements) {
        // Leaving here skips the commit, so none of the earlier statements take effect.
        if (!request.Database().ExecuteSql(statement, TOnFailure::ReplyError)) {
            return;
        }
    }
    if (request.Database().CommitTransaction(*transaction, TOnFailure::ReplyError)) {
        request.MarkDictionariesChanged();
        request.ReplyOk();
    }
}

} // namespace Gxserver
