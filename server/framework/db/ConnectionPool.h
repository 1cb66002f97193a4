#pragma once

#include "server/framework/db/SqliteConnection.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace Velmoserver {

// Idle request connections of one database file. Opening a connection and preparing its first
// statement costs more than most requests, so a request takes a clean one back from here. Only
// connections with no open transaction are kept; the rest are closed.
class TConnectionPool
{
public:
    explicit TConnectionPool(std::size_t maxIdle = 64) : FMaxIdle(maxIdle) {}
    TConnectionPool(const TConnectionPool&) = delete;
    TConnectionPool& operator=(const TConnectionPool&) = delete;

    // An idle connection, or nullptr when none is left.
    std::unique_ptr<TSqliteConnection> Take();
    // Keeps the connection for the next request when it is clean and the pool has room.
    void Give(std::unique_ptr<TSqliteConnection> connection);
    // Closes every idle connection (the file is about to be replaced or the server stops).
    void Clear();
    std::size_t IdleCount() const;

private:
    const std::size_t FMaxIdle;
    mutable std::mutex FLock;
    std::vector<std::unique_ptr<TSqliteConnection>> FIdle;
};

} // namespace Velmoserver
