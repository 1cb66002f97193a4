#include "server/framework/db/ConnectionPool.h"

namespace Velmoserver {

std::unique_ptr<TSqliteConnection> TConnectionPool::Take()
{
    const std::lock_guard guard(FLock);
    if (FIdle.empty()) {
        return nullptr;
    }
    std::unique_ptr<TSqliteConnection> connection = std::move(FIdle.back());
    FIdle.pop_back();
    return connection;
}

void TConnectionPool::Give(std::unique_ptr<TSqliteConnection> connection)
{
    if (!connection || connection->InTransaction()) {
        return;
    }
    const std::lock_guard guard(FLock);
    if (FIdle.size() < FMaxIdle) {
        FIdle.push_back(std::move(connection));
    }
}

void TConnectionPool::Clear()
{
    std::vector<std::unique_ptr<TSqliteConnection>> closing;
    {
        const std::lock_guard guard(FLock);
        closing.swap(FIdle);
    }
}

std::size_t TConnectionPool::IdleCount() const
{
    const std::lock_guard guard(FLock);
    return FIdle.size();
}

} // namespace Velmoserver
