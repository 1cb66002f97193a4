#pragma once

#include "manager/remotestorage/core/RemoteStorageClient.h"

#include <filesystem>
#include <vector>

// The registry of the storage clients the manager offers, in registration order; it loads and saves
// their settings together in one file (remote.ini), each client in its own section. It does not own
// the clients.
namespace Remotefilestorage {

class TRemoteFileStorage
{
public:
    TRemoteFileStorage() = default;
    virtual ~TRemoteFileStorage() = default;
    TRemoteFileStorage(const TRemoteFileStorage&) = delete;
    TRemoteFileStorage& operator=(const TRemoteFileStorage&) = delete;

    virtual unsigned Count() const { return static_cast<unsigned>(Clients.size()); }
    virtual TRemoteFileStorageClient* GetClient(unsigned index) const { return Clients[index]; }
    // False, changing nothing, for a client already registered.
    virtual bool Register(TRemoteFileStorageClient* client);
    virtual void SaveAll(TIniFile& ini) const;
    virtual void LoadAll(const TIniFile& ini) const;
    // A missing file changes nothing. Velmocommons::Exception for a file that cannot be read.
    virtual void LoadFromFile(const std::filesystem::path& path) const;
    // Keeps the sections no client writes; the file is replaced whole, owner-only, or stays as it was.
    virtual void SaveToFile(const std::filesystem::path& path) const;

private:
    std::vector<TRemoteFileStorageClient*> Clients;
};

// The process's registry, made on first use.
TRemoteFileStorage& GetRemoteFileStorage();
// A new, empty registry in place of the old one; nothing when there is none yet.
void ResetRemoteFileStorage();
bool RemoteFileStorageExists();

} // namespace Remotefilestorage
