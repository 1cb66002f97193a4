#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Velmoserver {

class TCommitGroup;
class TSqliteConnection;

// Small writes of many requests at once (logins) in one transaction rather than one each: each
// turn at the write lock, each commit and each wake-up of a waiting writer costs more than such a
// write itself. A request hands its work in; when no batch is being written it writes the works
// waiting then, its own among them, on its own connection, each in a savepoint of its own (a work
// refused or failed loses only its own rows), commits them to the write-ahead log (not waiting for
// the sync: a crash of the program keeps them, a power cut may lose the last ones) and wakes only
// those it wrote. It goes on with the works that came meanwhile for a few more turns, then hands the
// rest to the first of their requests.
//
// Thread-safe.
class TWriteBatch
{
public:
    // A request's share: its statements on the batch's connection, inside the batch's transaction.
    // Answers 0 when its rows are to stand, otherwise the code of its refusal (its rows are then
    // rolled back). An exception fails the work alone, its rows rolled back.
    using TWork = std::function<int(TSqliteConnection&)>;

    // Written (committed to the log) when neither is set.
    struct TResult
    {
        // The work's own refusal; 0 when it was not refused.
        int Refusal = 0;
        // Why the work or the batch's transaction failed; empty when neither did.
        std::string Error;
    };

    // Batches written in one turn at most before the rest are handed on: each keeps the writer's own
    // request from its reply.
    static constexpr int MaxTurns = 4;

    TWriteBatch() = default;
    TWriteBatch(const TWriteBatch&) = delete;
    TWriteBatch& operator=(const TWriteBatch&) = delete;

    // Returns once work has been written with a batch (on connection, when this call writes it).
    TResult Write(const TWork& work, TSqliteConnection& connection, TCommitGroup* group);

    // Batches written so far (for tests: fewer than works when works shared them).
    std::uint64_t BatchCount() const;
    // Works waiting for a batch (for tests of the sharing).
    std::size_t WaitingWorks() const;

private:
    struct TItem
    {
        const TWork* Work = nullptr;
        TResult Result;
        std::condition_variable Wake;
        bool Done = false;
        // Handed the writing of the works that wait.
        bool Writes = false;
    };

    static void WriteItems(const std::vector<TItem*>& items, TSqliteConnection& connection, TCommitGroup* group);
    static void WriteItem(TItem& item, TSqliteConnection& connection);
    static void FailAll(const std::vector<TItem*>& items, const std::string& error);

    mutable std::mutex FLock;
    // In order of arrival.
    std::vector<TItem*> FWaiting;
    bool FWriting = false;
    std::uint64_t FBatches = 0;
};

} // namespace Velmoserver
