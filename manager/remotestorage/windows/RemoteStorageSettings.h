#pragma once

#include <filesystem>

// The manager's remote storage set-up: the registry with its clients, and their settings file
// (remote.ini beside kvmanager.ini) read at start-up and written on every change and at closing,
// with the manager's messages when that fails. GUI thread only.
namespace Remotefilestorage {

// A fresh registry with the FTP and the mailbox client registered, the mailbox client's local
// mailbox files in mailboxFolder.
void InitializeRemoteStorage(const std::filesystem::path& mailboxFolder);
// A missing file is no failure; an unreadable one is reported and the defaults stay.
bool LoadRemoteStorageSettings(const std::filesystem::path& file);
// Quiet: a failure is only answered true. Otherwise it asks whether to go on without the settings.
bool SaveRemoteStorageSettings(const std::filesystem::path& file, bool quiet);

} // namespace Remotefilestorage
