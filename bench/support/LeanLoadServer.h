#pragma once

// The floor of a fresh invoice load: a lean handler on the bare cpp-httplib server (the listener
// settings of TBareServer) that runs the statements of one read-only load of a regular invoice, as
// the server runs them, on SQLite directly: one connection kept per worker thread, every statement
// prepared once on it, one read transaction, each row written as a record line and a field line per
// column by the column's type, and the MD5 line of the reply. It holds none of the server's work
// besides SQLite's and the reply's text: no session file, no data objects, no catalogs.
//
// The statements bind the ids of the one invoice of a fresh bench file, in which the invoice's parts
// carry the invoice's id and its items' parts the items' ids; the first load checks that every part
// was found. Threads: the server's workers and callers of Load, each on its own connection.
#include "bench/support/ServerBenchSupport.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace ServerBench {

// One statement of the load: its parameters 1..n are the request's session id (when it names one)
// and then the values; a statement that reads rows of the tree must read MinRows at least.
struct TLeanStatement
{
    std::string Sql;
    bool BindsSession = false;
    std::vector<std::variant<std::int64_t, std::string>> Values;
    int MinRows = 0;
};

// The statements of a read-only load of the regular invoice invoiceId with items items by the user
// userId, in the server's order: the session and the user, the data version, the tree, the reply's
// meta block check.
std::vector<TLeanStatement> RegularInvoiceLoadStatements(std::int64_t invoiceId, int items, std::int64_t userId);

class TLeanLoadServer : public httplib::Server
{
public:
    TLeanLoadServer(std::filesystem::path database, std::vector<TLeanStatement> statements);
    ~TLeanLoadServer() override;
    TLeanLoadServer(const TLeanLoadServer&) = delete;
    TLeanLoadServer& operator=(const TLeanLoadServer&) = delete;

    int Port = 0;

    // The reply of one load on the calling thread's own connection to this server's file, as a
    // worker answers it; "FAIL" and why when a statement fails.
    std::string Load(std::string_view sessionId) const;

private:
    // Tells this server's thread connections from those of a server before it.
    const std::uint64_t FSerial;
    std::filesystem::path FDatabase;
    std::vector<TLeanStatement> FStatements;
    std::thread FThread;
};

} // namespace ServerBench
