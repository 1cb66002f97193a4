#pragma once

// Replies of read-only object loads (action 6), kept while the database has not changed since they
// were read, so that a tree many clients open is read and digested once. Every commit of the program
// but bookkeeping, and every commit of another program that a load notices, ends the life of every
// entry (DataGeneration.h). A hit still passes the requester's access checks, which the caller makes.
//
// Threads: any; one mutex. Failures: none; a reply that does not fit is simply not kept.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Velmoserver {

// A reply body as framed (its lines, each ended by CR LF) and the digest of it alone.
struct TPreparedReply
{
    std::string Body;
    std::string Digest;
};

class TObjectReplyCache
{
public:
    static constexpr std::size_t MaxBytes = 32 * 1024 * 1024;

    // Whether replies of the type may be kept: not those of the tables that bookkeeping writes
    // without ending kept replies (TSqliteConnection::TBookkeepingScope).
    static bool MayKeep(std::uint32_t typeId);

    // The reply kept under key, when nothing was committed since it was read; else null.
    std::shared_ptr<const TPreparedReply> Find(const std::string& key) const;
    // Keeps reply under key; generation is the data generation read before the reply's snapshot
    // opened. A reply read before the last commit is not kept.
    void Store(const std::string& key, std::uint64_t generation, std::shared_ptr<const TPreparedReply> reply);

private:
    mutable std::mutex FMutex;
    // Every entry was read at this generation.
    std::uint64_t FGeneration = 0;
    std::unordered_map<std::string, std::shared_ptr<const TPreparedReply>> FEntries;
    std::size_t FBytes = 0;
};

} // namespace Velmoserver
