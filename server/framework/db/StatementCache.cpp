/*
 * Lends prepared statements out by their SQL text and takes them back when the holder's
 * TSqliteStatement lets go. Prepare takes an idle statement if there is one and otherwise prepares
 * a new one; the deleter leads back to GiveBack, which makes it idle again. A statement is either
 * in FIdle or with a holder, and FIdleCount must match the number in FIdle.
 */
#include "server/framework/db/StatementCache.h"

#include <climits>

namespace Velmoserver {

void TStatementFinalizer::operator()(sqlite3_stmt* statement) const
{
    if (const std::shared_ptr<TStatementCache> cache = Cache.lock()) {
        cache->GiveBack(statement);
    } else {
        sqlite3_finalize(statement);
    }
}

TStatementCache::~TStatementCache()
{
    Clear();
}

int TStatementCache::Prepare(std::string_view sql, TSqliteStatement& statement)
{
    // Comes before the lookup, because giving back the caller's old statement can change FIdle; it
    // may also be the very one wanted now.
    statement.reset();
    const auto idle = FIdle.find(sql);
    if (idle != FIdle.end() && !idle->second.empty()) {
        statement = TSqliteStatement(idle->second.back(), TStatementFinalizer{weak_from_this()});
        idle->second.pop_back();
        --FIdleCount;
        if (FWatch != nullptr && FWatch->Recording != nullptr) {
            // Reuse does not prepare again, so the authorizer stays silent and the tables saved at
            // the first prepare are reported instead.
            FWatch->Recording->AddAll(FReads[statement.get()]);
        }
        return SQLITE_OK;
    }
    if (sql.size() > static_cast<std::size_t>(INT_MAX)) {
        return SQLITE_TOOBIG;
    }
    if (FWatch != nullptr) {
        FWatch->Prepared.Clear();
    }
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v3(FConnection, sql.data(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    if (result != SQLITE_OK) {
        sqlite3_finalize(prepared);
        return result;
    }
    if (FWatch != nullptr) {
        FReads[prepared] = FWatch->Prepared;
    }
    statement = TSqliteStatement(prepared, TStatementFinalizer{weak_from_this()});
    return SQLITE_OK;
}

void TStatementCache::GiveBack(sqlite3_stmt* statement)
{
    // A failed step leaves its code in reset's answer; the statement itself stays usable.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // With 128 idle, the next one back finalizes those and is then kept alone, so the count
    // becomes 1.
    if (FIdleCount >= MaxIdle) {
        Clear();
    }
    const std::string_view sql = sqlite3_sql(statement);
    auto idle = FIdle.find(sql);
    if (idle == FIdle.end()) {
        idle = FIdle.emplace(std::string(sql), std::vector<sqlite3_stmt*>()).first;
    }
    idle->second.push_back(statement);
    ++FIdleCount;
}

void TStatementCache::Clear()
{
    for (auto& [sql, statements] : FIdle) {
        for (sqlite3_stmt* statement : statements) {
            // SQLite may give a later statement the same address, which must not find these
            // tables.
            FReads.erase(statement);
            sqlite3_finalize(statement);
        }
    }
    FIdle.clear();
    FIdleCount = 0;
}

} // namespace Velmoserver
