#pragma once

#include "manager/remotestorage/core/RemoteStorageClient.h"
#include "manager/remotestorage/ftp/FtpAccount.h"
#include "manager/remotestorage/ftp/FtpConnection.h"
#include "manager/remotestorage/ftp/FtpItems.h"

#include <functional>
#include <memory>
#include <string>

// The FTP back-end: archives kept on an FTP server under the archive names, over plain FTP or FTP
// over TLS, with the accounts of section FTPFILESTORAGE. Passwords are asked for at every connection
// and kept nowhere. The working directory is the path of Current; every server call names its path.
//
// The keep-alive runs only between operations: every operation stops it first and restarts it after,
// also after an error, through OnKeepAliveChanged (the window's timer, which calls KeepAliveTick).
namespace Remotefilestorage {

inline constexpr const char* FtpSectionName = "FTPFILESTORAGE";

class TFtpStorageClient : public TRemoteFileStorageClient
{
public:
    TFtpStorageClient();
    ~TFtpStorageClient() override;

    std::string GetName() const override { return "FTP"; }
    std::string GetDescription() const override
    {
        return "Database and settings remote storage via the File Transfer Protocol (FTP)";
    }
    void StoreDatabase(std::istream& data, TRemoteItem*& stored) override { Store(data, stored, akDatabase); }
    void StoreSettings(std::istream& data, TRemoteItem*& stored) override { Store(data, stored, akSettings); }
    void Retrieve(TRemoteFile* file, std::ostream& dest) override;
    TRemoteFile* NewFile(TRemoteDirectory* parent) override { return new TFtpFile(parent); }
    TRemoteDirectory* NewDirectory(TRemoteDirectory* parent) override { return new TFtpDirectory(parent); }
    bool DeleteItems(const std::vector<TRemoteItem*>& items) override;
    bool ChangeDirectory(TRemoteDirectory* dir) override;
    bool ChangeDirectoryUp() override;
    bool CreateDirectory(TRemoteDirectory*& created) override;
    bool Refresh() override;
    void SaveSettings(TIniFile& ini) override;
    void LoadSettings(const TIniFile& ini) override;
    bool Connect() override;
    bool Disconnect() override;
    bool IsConnected() const override { return Ftp != nullptr; }

    TFtpAccountsLib* GetAccounts() { return &Accounts; }
    // An aborted store keeps its entry with StoredSize -1 (the partial object stays on the server);
    // after any other error the partial object is deleted and no entry is made.
    void Store(std::istream& data, TRemoteItem*& stored, int kind);
    // Walks from the root to the active account's DefaultDir, stopping at the first missing
    // component; false before anything is sent for a blank path or one with "." or "..".
    bool GoToDefaultDirectory();
    // One NOOP; a failing one drops the connection without an error. False when it was dropped.
    bool KeepAliveTick();
    // The interval (ms) the keep-alive is due at now; 0 when it is off.
    int KeepAliveInterval() const;

    // false cancels.
    std::function<bool(TFtpStorageClient& sender, std::string& password)> OnGetPassword;
    std::function<bool(TFtpStorageClient& sender, std::string& userName)> OnGetUserName;
    std::function<bool(TFtpStorageClient& sender, std::string& name)> OnGetDirectoryName;
    std::function<void(TFtpStorageClient& sender)> OnBeforeNoop;
    std::function<void(TFtpStorageClient& sender)> OnAfterNoop;
    // The keep-alive's interval in ms from now on; 0 stops it.
    std::function<void(int intervalMs)> OnKeepAliveChanged;
    std::int64_t TransferTotal = 0;
    // For the connections made from now on.
    TFtpListingLimits ListingLimits;

private:
    void BeginOperation();
    void EndOperation();
    // Lists Current and rebuilds its entries.
    void ListCurrent();
    TFtpPath PathOf(const TRemoteItem* item) const;
    void DropConnection();

    std::unique_ptr<TFtpConnection> Ftp;
    TFtpAccountsLib Accounts;
};

TFtpStorageClient& GetFtpStorageClient();
// A new client in place of the old one; nothing when there is none yet.
void ResetFtpStorageClient();

} // namespace Remotefilestorage
