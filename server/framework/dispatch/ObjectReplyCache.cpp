#include "server/framework/dispatch/ObjectReplyCache.h"

#include "server/framework/db/DataGeneration.h"

#include "shared/schema/CoreSchemaTables.h"

namespace Velmoserver {

bool TObjectReplyCache::MayKeep(std::uint32_t typeId)
{
    return typeId != Kvschema::Core::Sessions.TypeId && typeId != Kvschema::Core::ObjectsHistory.TypeId;
}

std::shared_ptr<const TPreparedReply> TObjectReplyCache::Find(const std::string& key) const
{
    const std::uint64_t now = CurrentDataGeneration();
    const std::lock_guard lock(FMutex);
    if (FGeneration != now) {
        return nullptr;
    }
    const auto found = FEntries.find(key);
    return found == FEntries.end() ? nullptr : found->second;
}

void TObjectReplyCache::Store(const std::string& key, std::uint64_t generation,
                              std::shared_ptr<const TPreparedReply> reply)
{
    const std::size_t bytes = key.size() + reply->Body.size() + reply->Digest.size();
    if (bytes > MaxBytes || generation != CurrentDataGeneration()) {
        return;
    }
    const std::lock_guard lock(FMutex);
    if (generation < FGeneration) {
        return;
    }
    if (generation != FGeneration || FBytes + bytes > MaxBytes) {
        FEntries.clear();
        FBytes = 0;
        FGeneration = generation;
    }
    const auto [entry, added] = FEntries.try_emplace(key, std::move(reply));
    if (added) {
        FBytes += bytes;
    }
}

} // namespace Velmoserver
