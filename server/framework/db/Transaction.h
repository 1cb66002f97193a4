#pragma once

namespace Velmoserver {

class TSqliteConnection;

// The unit of work of every write: begins with the database's write lock, is committed only by an
// explicit Commit and otherwise rolled back when it goes, also when an exception passes through.
class TTransaction
{
public:
    // "BEGIN IMMEDIATE TRANSACTION": waits up to the busy time-out for another writer, then raises
    // EServerDatabaseError.
    explicit TTransaction(TSqliteConnection& connection);
    TTransaction(TTransaction&& other) noexcept;
    TTransaction& operator=(TTransaction&&) = delete;
    ~TTransaction();

    // EServerDatabaseError when the commit fails; the work is then rolled back.
    void Commit();
    void Rollback() noexcept;
    // True until committed or rolled back.
    bool IsOpen() const { return FConnection != nullptr; }

private:
    TSqliteConnection* FConnection;
};

} // namespace Velmoserver
