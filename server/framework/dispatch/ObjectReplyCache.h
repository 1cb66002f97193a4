#pragma once

// Replies of read-only object loads (action 6), kept while none of the tables they were read from
// has changed since, so that a tree many clients open is read and digested once. A commit of the
// program but bookkeeping ends the entries read from a table it wrote; a commit of another program
// that a load notices ends every entry (TableStamps.h). A hit still passes the requester's access
// checks, which the caller makes.
//
// Threads: any; one mutex. Failures: none; a reply that does not fit is simply not kept.

#include "server/framework/db/TableStamps.h"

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

    // The reply kept under key, when none of its tables changed since it was read; else null.
    std::shared_ptr<const TPreparedReply> Find(const std::string& key);
    // Keeps reply under key; generation is the data generation read before the reply's snapshot
    // opened, tables those the reply was read from. A reply whose tables changed since is not kept.
    void Store(const std::string& key, std::uint64_t generation, TTableSet tables,
               std::shared_ptr<const TPreparedReply> reply);

private:
    struct TEntry
    {
        std::shared_ptr<const TPreparedReply> Reply;
        std::uint64_t Generation = 0;
        TTableSet Tables;
        std::size_t Bytes = 0;
    };

    void EraseChanged();

    std::mutex FMutex;
    std::unordered_map<std::string, TEntry> FEntries;
    std::size_t FBytes = 0;
};

} // namespace Velmoserver
