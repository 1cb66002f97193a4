#pragma once

// The sections a predecessor archive of the signature holds, in archive order, as the storage reads
// them: the containers with a file name that the signature's version holds.
#include "manager/dbstorage/Gxdbstorage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ArchiveSectionsSupport {

inline std::vector<std::uint32_t> ArchivedTypes(const std::string& signature)
{
    const Dbstorage::TDBStorage storage;
    std::vector<std::uint32_t> types;
    for (std::uint32_t i = 0; i < storage.GetContainerCount(); ++i) {
        const Dbstorage::TGlobalContainer& container = *storage.GetContainer(i);
        if (!container.FileName().empty() && storage.IsContainerInVersion(container.SinceVersion(), signature)) {
            types.push_back(container.TypeId());
        }
    }
    return types;
}

} // namespace ArchiveSectionsSupport
