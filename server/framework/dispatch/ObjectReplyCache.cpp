#include "server/framework/dispatch/ObjectReplyCache.h"

#include "shared/schema/CoreSchemaTables.h"

namespace Velmoserver {

bool TObjectReplyCache::MayKeep(std::uint32_t typeId)
{
    return typeId != Kvschema::Core::Sessions.TypeId && typeId != Kvschema::Core::ObjectsHistory.TypeId;
}

// A reply is current while each of its tables has the stamp it had before the reply's snapshot
// opened: a commit to one of them that the snapshot missed stamps it above that generation once
// the commit is visible, and a commit about to be visible stamps it before.
std::shared_ptr<const TPreparedReply> TObjectReplyCache::Find(const std::string& key)
{
    const std::lock_guard lock(FMutex);
    const auto found = FEntries.find(key);
    if (found == FEntries.end()) {
        return nullptr;
    }
    if (!TablesUnchangedSince(found->second.Tables, found->second.Generation)) {
        FBytes -= found->second.Bytes;
        FEntries.erase(found);
        return nullptr;
    }
    return found->second.Reply;
}

void TObjectReplyCache::Store(const std::string& key, std::uint64_t generation, TTableSet tables,
                              std::shared_ptr<const TPreparedReply> reply)
{
    const std::size_t bytes = key.size() + reply->Body.size() + reply->Digest.size();
    if (bytes > MaxBytes || !TablesUnchangedSince(tables, generation)) {
        return;
    }
    const std::lock_guard lock(FMutex);
    const auto old = FEntries.find(key);
    if (old != FEntries.end()) {
        // A late store of an older read leaves a newer reply in place.
        if (old->second.Generation > generation) {
            return;
        }
        FBytes -= old->second.Bytes;
        FEntries.erase(old);
    }
    if (FBytes + bytes > MaxBytes) {
        EraseChanged();
    }
    if (FBytes + bytes > MaxBytes) {
        FEntries.clear();
        FBytes = 0;
    }
    FEntries.emplace(key, TEntry{std::move(reply), generation, std::move(tables), bytes});
    FBytes += bytes;
}

void TObjectReplyCache::EraseChanged()
{
    std::erase_if(FEntries, [this](const auto& entry) {
        const bool changed = !TablesUnchangedSince(entry.second.Tables, entry.second.Generation);
        if (changed) {
            FBytes -= entry.second.Bytes;
        }
        return changed;
    });
}

} // namespace Velmoserver
