#pragma once

#include "manager/remotestorage/drive/GoogleDriveStorageClient.h"

#include <filesystem>
#include <string>

// The manager's remote storage set-up: the registry with its clients, and their settings file
// (remote.ini beside kvmanager.ini) read at start-up and written on every change and at closing,
// with the manager's messages when that fails. GUI thread only.
namespace Remotefilestorage {

// Where the Google Drive client finds its OAuth client, Google and its remembered sign-in.
struct TGoogleDriveSetup
{
    std::string ClientId;
    std::string ClientSecret;
    std::string ServiceUrl;
    TGoogleEndpoints Endpoints;
    // Owner-only folders: the remembered sign-in and the reports of failed requests.
    std::filesystem::path CredentialsFolder;
    std::filesystem::path ErrorReportFolder;
    // The installation's settings key; empty: sign-ins are never remembered.
    std::string SettingsKey;
};

// A fresh registry with the FTP, the mailbox and the Google Drive client registered, in that order,
// the mailbox client's local mailbox files in mailboxFolder.
void InitializeRemoteStorage(const std::filesystem::path& mailboxFolder, const TGoogleDriveSetup& drive);
// The identity of every request to the remote-storage service: the program's version sign, Polish,
// and the user agent product/file version/version sign.
void PrepareRemoteStorageRequest(Remotestorageclient::TRemoteStorageClient& client);
// A missing file is no failure; an unreadable one is reported and the defaults stay.
bool LoadRemoteStorageSettings(const std::filesystem::path& file);
// Quiet: a failure is only answered true. Otherwise it asks whether to go on without the settings.
bool SaveRemoteStorageSettings(const std::filesystem::path& file, bool quiet);

} // namespace Remotefilestorage
