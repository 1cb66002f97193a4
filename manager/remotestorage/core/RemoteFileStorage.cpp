#include "manager/remotestorage/core/RemoteFileStorage.h"

#include <algorithm>
#include <memory>

namespace Remotefilestorage {

namespace {

std::unique_ptr<TRemoteFileStorage>& Instance()
{
    static std::unique_ptr<TRemoteFileStorage> instance;
    return instance;
}

} // namespace

bool TRemoteFileStorage::Register(TRemoteFileStorageClient* client)
{
    if (std::find(Clients.begin(), Clients.end(), client) != Clients.end()) {
        return false;
    }
    Clients.push_back(client);
    return true;
}

void TRemoteFileStorage::SaveAll(TIniFile& ini) const
{
    for (TRemoteFileStorageClient* client : Clients) {
        client->SaveSettings(ini);
    }
}

void TRemoteFileStorage::LoadAll(const TIniFile& ini) const
{
    for (TRemoteFileStorageClient* client : Clients) {
        client->LoadSettings(ini);
    }
}

void TRemoteFileStorage::LoadFromFile(const std::filesystem::path& path) const
{
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return;
    }
    LoadAll(TIniFile(path));
}

void TRemoteFileStorage::SaveToFile(const std::filesystem::path& path) const
{
    TIniFile ini(path);
    SaveAll(ini);
    ini.UpdateFile();
}

TRemoteFileStorage& GetRemoteFileStorage()
{
    if (!Instance()) {
        Instance() = std::make_unique<TRemoteFileStorage>();
    }
    return *Instance();
}

void ResetRemoteFileStorage()
{
    if (Instance()) {
        Instance() = std::make_unique<TRemoteFileStorage>();
    }
}

bool RemoteFileStorageExists()
{
    return Instance() != nullptr;
}

} // namespace Remotefilestorage
