#pragma once

// Prepared statements of one connection kept for reuse: a request reads an object tree with the
// same few hundred statement texts again and again, and preparing (parsing "SELECT *" over wide
// tables) costs more than running them. A statement handed out is the holder's alone until its
// TSqliteStatement lets go; it then comes back here reset, with its bindings cleared. Two holders of
// one text at once get two statements.
//
// Made with std::make_shared (statements find their way back through a weak pointer). Threads: the
// connection's (one request at a time). Failures: the SQLite result code of the
// prepare. Memory: at most MaxIdle statements are kept (2 to 8 kB each, so well under a megabyte
// per pooled connection); a full cache is emptied, so texts that are used once (literal values in
// them) cannot crowd out the rest for long. With the connection's watch, the cache keeps the tables
// each statement reads (recorded by the authorizer as it was prepared) and adds them to the watch's
// recording whenever it hands the statement out again.

#include "server/framework/db/SqliteConnection.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velmoserver {

class TStatementCache : public std::enable_shared_from_this<TStatementCache>
{
public:
    static constexpr std::size_t MaxIdle = 128;

    explicit TStatementCache(sqlite3* connection, TCommitWatch* watch = nullptr)
        : FConnection(connection), FWatch(watch)
    {
    }
    TStatementCache(const TStatementCache&) = delete;
    TStatementCache& operator=(const TStatementCache&) = delete;
    // Finalizes the idle statements; those still held finalize themselves.
    ~TStatementCache();

    int Prepare(std::string_view sql, TSqliteStatement& statement);
    // Resets the statement and keeps it for its text.
    void GiveBack(sqlite3_stmt* statement);
    std::size_t IdleCount() const { return FIdleCount; }

private:
    // Looked up by the text as the caller holds it, without a copy of it for every statement.
    struct TTextHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };

    void Clear();

    sqlite3* FConnection;
    TCommitWatch* FWatch;
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>, TTextHash, std::equal_to<>> FIdle;
    std::size_t FIdleCount = 0;
    // The tables each statement prepared here reads, while it is idle or held.
    std::unordered_map<sqlite3_stmt*, TTableSet> FReads;
};

} // namespace Velmoserver
