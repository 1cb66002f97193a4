#pragma once

#include "manager/remotestorage/core/AccessAccounts.h"
#include "manager/remotestorage/core/RemoteItems.h"
#include "shared/foundation/application/Exceptions.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// The one interface of every remote storage back-end (FTP, mailbox): connect, list and walk, store
// the database as an archive, retrieve, delete, and keep its settings in its section of remote.ini.
// Missing preconditions answer false; transport errors raise Velmocommons::Exception (EAbort when
// the user stopped a transfer). A client runs one operation at a time, on any one thread; its events
// are called on that thread.
namespace Remotefilestorage {

inline constexpr const char* AbortedByUserText = "Operation aborted by user.";

class EAbort : public Velmocommons::Exception
{
public:
    EAbort() : Velmocommons::Exception(AbortedByUserText) {}
};

class TRemoteFileStorageClient;

// Bytes moved so far and the total; setting abort stops the transfer.
using TProgressEvent = std::function<void(TRemoteFileStorageClient& sender, bool& abort,
                                          std::int64_t position, std::int64_t total)>;
using TNotifyEvent = std::function<void(TRemoteFileStorageClient& sender)>;

class TRemoteFileStorageClient
{
public:
    TRemoteFileStorageClient() = default;
    virtual ~TRemoteFileStorageClient() = default;
    TRemoteFileStorageClient(const TRemoteFileStorageClient&) = delete;
    TRemoteFileStorageClient& operator=(const TRemoteFileStorageClient&) = delete;

    virtual std::string GetName() const = 0;
    virtual std::string GetDescription() const = 0;
    // Stores data from its start as a new archive in Current; stored is the new entry, already added
    // and parsed, or null when the transfer failed with an error.
    virtual void StoreDatabase(std::istream& data, TRemoteItem*& stored) = 0;
    virtual void StoreSettings(std::istream& data, TRemoteItem*& stored) = 0;
    virtual void Retrieve(TRemoteFile* file, std::ostream& dest) = 0;
    virtual TRemoteFile* NewFile(TRemoteDirectory* parent) = 0;
    virtual TRemoteDirectory* NewDirectory(TRemoteDirectory* parent) = 0;
    [[noreturn]] virtual void Abort();
    // The archive OnGetDatabaseData writes, stored; false without a connection, Current or handler,
    // or when the handler declines.
    virtual bool StoreDatabaseFromHandler(TRemoteItem*& stored);
    // A database archive retrieved and handed to OnDatabaseRetrieved, whose answer this is; false
    // without a transfer for any other kind of file.
    virtual bool RetrieveDatabaseToHandler(TRemoteFile* file);
    virtual bool DeleteItem(TRemoteItem* item) { return DeleteItems({item}); }
    virtual bool DeleteItems(const std::vector<TRemoteItem*>& items) = 0;
    virtual bool ChangeDirectory(TRemoteDirectory* dir) = 0;
    virtual bool ChangeDirectoryUp() = 0;
    virtual bool CreateDirectory(TRemoteDirectory*& created) = 0;
    virtual bool Refresh() = 0;
    virtual void SaveSettings(TIniFile& ini) = 0;
    virtual void LoadSettings(const TIniFile& ini) = 0;
    virtual bool Connect() = 0;
    virtual bool Disconnect() = 0;
    virtual bool IsConnected() const = 0;

    TRemoteDirectory* GetRoot() const { return Root.get(); }

    TRemoteDirectory* Current = nullptr;
    std::function<bool(TRemoteFileStorageClient& sender, std::ostream& dest)> OnGetDatabaseData;
    std::function<bool(TRemoteFileStorageClient& sender, TRemoteFile* file, std::istream& data)>
        OnDatabaseRetrieved;
    TNotifyEvent OnStoreBegin;
    TProgressEvent OnStoreProgress;
    TNotifyEvent OnStoreEnd;
    TNotifyEvent OnRetrieveBegin;
    TProgressEvent OnRetrieveProgress;
    TNotifyEvent OnRetrieveEnd;

protected:
    // For the subclass's constructor: the root made by NewDirectory(null), belonging to this client.
    void MakeRoot();

    std::unique_ptr<TRemoteDirectory> Root;
};

} // namespace Remotefilestorage
