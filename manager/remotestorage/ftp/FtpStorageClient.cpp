/*
 * Keeps a local tree of remote items in step with an FTP server: Root heads the tree, Current is
 * the directory shown, and the path sent to the server is worked out from an item's parents.
 * Connect builds the connection from the active account and the user's answers; browsing, storing
 * and retrieving then go through Ftp. Server work is mostly wrapped in a TOperation, which halts
 * the keep-alive and starts it again at the end. In most calls the server is asked first and the
 * tree changed after, so a refusal leaves the tree as it was.
 */
#include "manager/remotestorage/ftp/FtpStorageClient.h"

#include "shared/foundation/dates/DateUtils.h"

#include <istream>
#include <ostream>

namespace Remotefilestorage {

namespace {

// Returned by reference so that the functions at the end can create and replace the one client.
std::unique_ptr<TFtpStorageClient>& FtpInstance()
{
    static std::unique_ptr<TFtpStorageClient> instance;
    return instance;
}

// Measures by seeking to the end and rewinds to the start, so the whole stream is uploaded
// wherever it stood before. The stream has to be seekable.
std::int64_t SizeOf(std::istream& data)
{
    data.seekg(0, std::ios::end);
    const std::int64_t size = data.tellg();
    data.seekg(0);
    return size < 0 ? 0 : size;
}

// Keeps the keep-alive stopped while an operation talks to the server.
class TOperation
{
public:
    TOperation(std::function<void()> begin, std::function<void()> end) : FEnd(std::move(end)) { begin(); }
    // Runs on every way out, exceptions included. The end function must not throw, as an exception
    // leaving a destructor ends the program.
    ~TOperation() { FEnd(); }
    TOperation(const TOperation&) = delete;
    TOperation& operator=(const TOperation&) = delete;

private:
    std::function<void()> FEnd;
};

} // namespace

TFtpStorageClient::TFtpStorageClient()
{
    MakeRoot();
}

TFtpStorageClient::~TFtpStorageClient() = default;

// Walks up through the parents and puts each name in front, so "daily" inside "backups" gives
// backups, daily. The root has no parent and adds nothing: for it, as for null, the path is empty.
TFtpPath TFtpStorageClient::PathOf(const TRemoteItem* item) const
{
    TFtpPath path;
    for (; item != nullptr && item->Parent != nullptr; item = item->Parent) {
        path.insert(path.begin(), item->Name);
    }
    return path;
}

void TFtpStorageClient::BeginOperation()
{
    if (OnKeepAliveChanged) {
        OnKeepAliveChanged(0);
    }
}

void TFtpStorageClient::EndOperation()
{
    // Reports a fresh interval, which is 0 when the connection is gone or the account wants no
    // keep-alive.
    if (OnKeepAliveChanged && Accounts.GetActiveFtpAccount() != nullptr) {
        OnKeepAliveChanged(KeepAliveInterval());
    }
}

int TFtpStorageClient::KeepAliveInterval() const
{
    const TFtpAccount* account = Accounts.GetActiveFtpAccount();
    // NoopInterval is multiplied into milliseconds, so 30 gives 30000; 0 stands for no keep-alive.
    return IsConnected() && account != nullptr && account->Noop && account->NoopInterval > 0
               ? account->NoopInterval * 1000
               : 0;
}

// Returns false when already connected, when the account or a handler is absent, or when the user
// declines to answer; a failing connection raises instead.
bool TFtpStorageClient::Connect()
{
    const TFtpAccount* account = Accounts.GetActiveFtpAccount();
    if (IsConnected() || account == nullptr || !OnGetPassword || !OnGetUserName) {
        return false;
    }
    TFtpEndpoint endpoint;
    endpoint.Host = account->Host;
    endpoint.Port = account->Port;
    endpoint.UserName = account->Username;
    endpoint.Passive = account->Passive;
    endpoint.UseTls = account->UseTLS;
    endpoint.ImplicitTls = account->TLSMode == ftmImplicit;
    endpoint.TlsVersion = account->TLSVersion;
    endpoint.TrustedCertificatesFile = account->TrustedCertificateFile;
    endpoint.ListingLimits = ListingLimits;
    if (endpoint.UserName.empty() && !OnGetUserName(*this, endpoint.UserName)) {
        return false;
    }
    if (!OnGetPassword(*this, endpoint.Password)) {
        return false;
    }
    auto connection = std::make_unique<TFtpConnection>(std::move(endpoint));
    // Opened while still a local, so a failed login raises before Ftp, Root or Current is touched.
    connection->Open();
    Ftp = std::move(connection);
    Root->Clear();
    // Current may point into the tree just cleared, so it goes back to the root at once.
    Current = Root.get();
    // Needs Ftp to be set already, because the interval depends on IsConnected.
    EndOperation();
    return true;
}

// Shared by Disconnect and a failed keep-alive. The last call reports interval 0, which stops the
// keep-alive.
void TFtpStorageClient::DropConnection()
{
    Ftp.reset();
    Root->Clear();
    Current = Root.get();
    BeginOperation();
}

bool TFtpStorageClient::Disconnect()
{
    if (!IsConnected()) {
        return false;
    }
    // libcurl says QUIT as it closes the handle and never raises doing so.
    DropConnection();
    return true;
}

// Callers must be connected and have a Current. The directory is filled only after a listing has
// been read and parsed, so an error leaves the old entries in place.
void TFtpStorageClient::ListCurrent()
{
    auto* directory = static_cast<TFtpDirectory*>(Current);
    const TFtpPath path = PathOf(directory);
    std::vector<TFtpListingEntry> entries;
    try {
        entries = ParseMlsdListing(Ftp->List(path, true));
    } catch (const EFtpListingTooLong&) {
        throw;
    } catch (const EFtpError&) {
        // A server without MLSD; LIST's error, if it fails too, is the one to show.
        entries = ParseListListing(Ftp->List(path, false), Velmocommons::Now());
    }
    directory->FillFromListing(entries, true);
}

bool TFtpStorageClient::Refresh()
{
    if (!IsConnected() || Current == nullptr) {
        return false;
    }
    TOperation operation([this] { BeginOperation(); }, [this] { EndOperation(); });
    ListCurrent();
    return true;
}

bool TFtpStorageClient::ChangeDirectory(TRemoteDirectory* dir)
{
    if (!IsConnected() || dir == nullptr) {
        return false;
    }
    // The "[..]" entry is an item inside the directory shown, so its own path would not lead to
    // the parent.
    if (dynamic_cast<TFtpUpDirectory*>(dir) != nullptr) {
        return ChangeDirectoryUp();
    }
    TOperation operation([this] { BeginOperation(); }, [this] { EndOperation(); });
    Ftp->ChangeTo(PathOf(dir));
    // Set only once the server has let us in. The directory's entries are not read here; Refresh
    // does that.
    Current = dir;
    return true;
}

bool TFtpStorageClient::ChangeDirectoryUp()
{
    if (!IsConnected() || Current == nullptr || Current->Parent == nullptr) {
        return false;
    }
    // Needs no command, since each later call names its full path from the root.
    Current = Current->Parent;
    return true;
}

bool TFtpStorageClient::CreateDirectory(TRemoteDirectory*& created)
{
    if (!IsConnected() || Current == nullptr || !OnGetDirectoryName) {
        return false;
    }
    std::string name;
    if (!OnGetDirectoryName(*this, name)) {
        return false;
    }
    TOperation operation([this] { BeginOperation(); }, [this] { EndOperation(); });
    TFtpPath path = PathOf(Current);
    path.push_back(name);
    // Raises when the server refuses, so no item is added for a directory that was not made. On
    // success the item is added without a new listing.
    Ftp->Command("MKD " + CommandPathOf(path));
    auto* directory = static_cast<TFtpDirectory*>(NewDirectory(Current));
    directory->Name = name;
    directory->ParseName();
    directory->CreatedNow = true;
    Current->Add(directory);
    created = directory;
    return true;
}

// The deleted items stay in Current until the next Refresh. A refused command raises and ends the
// loop, with the earlier deletions already done.
bool TFtpStorageClient::DeleteItems(const std::vector<TRemoteItem*>& items)
{
    if (!IsConnected() || Current == nullptr) {
        return false;
    }
    TOperation operation([this] { BeginOperation(); }, [this] { EndOperation(); });
    for (TRemoteItem* item : items) {
        // The "[..]" entry names the directory shown: removing it is never meant.
        if (!Current->Contains(item) || dynamic_cast<TFtpUpDirectory*>(item) != nullptr) {
            continue;
        }
        if (item->IsFile()) {
            Ftp->Command("DELE " + CommandPathOf(PathOf(item)));
        } else if (item->IsDirectory()) {
            Ftp->Command("RMD " + CommandPathOf(PathOf(item)));
        }
    }
    return true;
}

// Needs a connection and a Current, which are not tested here. stored stays null on every path
// that raises.
void TFtpStorageClient::Store(std::istream& data, TRemoteItem*& stored, int kind)
{
    stored = nullptr;
    const std::int64_t size = SizeOf(data);
    auto file = std::unique_ptr<TFtpFile>(static_cast<TFtpFile*>(NewFile(Current)));
    file->ArchiveSize = static_cast<std::uint32_t>(size);
    file->StoredSize = static_cast<std::int32_t>(static_cast<std::uint32_t>(size));
    file->Kind = kind;
    // Must run before the upload path is put together, which uses the name.
    file->BuildName();
    file->StoredNow = true;
    TransferTotal = size;
    TOperation operation([this] { BeginOperation(); }, [this] { EndOperation(); });
    TFtpPath path = PathOf(Current);
    path.push_back(file->Name);
    if (OnStoreBegin) {
        OnStoreBegin(*this);
    }
    // The handler sets abort through the reference; without a handler the upload is not stopped.
    const TFtpProgress progress = [this](std::int64_t position) {
        bool abort = false;
        if (OnStoreProgress) {
            OnStoreProgress(*this, abort, position, TransferTotal);
        }
        return abort;
    };
    try {
        Ftp->Upload(path, data, size, progress);
    } catch (const EAbort&) {
        // A requested stop is not passed on: the item is still added, and StoredSize -1 marks it.
        file->StoredSize = -1;
    } catch (...) {
        if (OnStoreEnd) {
            OnStoreEnd(*this);
        }
        // What reached the server is no archive: it must not be listed as one later.
        try {
            Ftp->Command("DELE " + CommandPathOf(path));
        } catch (const Velmocommons::Exception&) {
        }
        throw;
    }
    if (OnStoreEnd) {
        OnStoreEnd(*this);
    }
    file->ParseName();
    stored = file.get();
    // Ownership is given up only at this last step; until then an exception frees the item.
    Current->Add(file.release());
}

void TFtpStorageClient::Retrieve(TRemoteFile* file, std::ostream& dest)
{
    TOperation operation([this] { BeginOperation(); }, [this] { EndOperation(); });
    // StoredSize goes through unsigned so that sizes from 2 to 4 GiB, held as negative numbers,
    // come out right. A size of 0 falls back on ArchiveSize.
    TransferTotal = file->StoredSize != 0 ? static_cast<std::uint32_t>(file->StoredSize) : file->ArchiveSize;
    if (OnRetrieveBegin) {
        OnRetrieveBegin(*this);
    }
    const TFtpProgress progress = [this](std::int64_t position) {
        bool abort = false;
        if (OnRetrieveProgress) {
            OnRetrieveProgress(*this, abort, position, TransferTotal);
        }
        return abort;
    };
    try {
        Ftp->Download(PathOf(file), dest, progress);
    } catch (...) {
        // The end is reported after a failure too. Unlike Store, a requested stop is raised to the
        // caller.
        if (OnRetrieveEnd) {
            OnRetrieveEnd(*this);
        }
        throw;
    }
    if (OnRetrieveEnd) {
        OnRetrieveEnd(*this);
    }
}

// Goes down one component at a time and lists each directory to find the next. It stops at the
// first one not found and still returns true: for "/backups/daily" without a daily it ends in
// backups.
bool TFtpStorageClient::GoToDefaultDirectory()
{
    const TFtpAccount* account = Accounts.GetActiveFtpAccount();
    if (!IsConnected() || account == nullptr) {
        return false;
    }
    const auto components = SplitDefaultDir(account->DefaultDir);
    if (!components) {
        return false;
    }
    TOperation operation([this] { BeginOperation(); }, [this] { EndOperation(); });
    // At the root the entries present are used as they are, so the root must have been listed
    // before this call.
    if (Current != Root.get()) {
        Ftp->ChangeTo({});
        Current = Root.get();
        ListCurrent();
    }
    for (const std::string& component : *components) {
        TRemoteItem* found = nullptr;
        for (unsigned i = 0; i < Current->Count() && found == nullptr; ++i) {
            TRemoteItem* item = Current->GetItem(i);
            if (item->Name == component && item->IsDirectory()) {
                found = item;
            }
        }
        if (found == nullptr) {
            break;
        }
        Ftp->ChangeTo(PathOf(found));
        Current = static_cast<TRemoteDirectory*>(found);
        ListCurrent();
    }
    return true;
}

// Does not raise when the NOOP fails: it drops the connection and returns false, and OnAfterNoop
// is then not called.
bool TFtpStorageClient::KeepAliveTick()
{
    if (!IsConnected()) {
        return false;
    }
    if (OnBeforeNoop) {
        OnBeforeNoop(*this);
    }
    try {
        Ftp->Command("NOOP");
    } catch (const Velmocommons::Exception&) {
        DropConnection();
        return false;
    }
    if (OnAfterNoop) {
        OnAfterNoop(*this);
    }
    return true;
}

void TFtpStorageClient::SaveSettings(TIniFile& ini)
{
    // Erased first so that accounts removed since the last save do not stay in the section.
    ini.EraseSection(FtpSectionName);
    Accounts.SaveToIni(ini, FtpSectionName);
}

void TFtpStorageClient::LoadSettings(const TIniFile& ini)
{
    Accounts.LoadFromIni(ini, FtpSectionName);
}

TFtpStorageClient& GetFtpStorageClient()
{
    if (!FtpInstance()) {
        FtpInstance() = std::make_unique<TFtpStorageClient>();
    }
    return *FtpInstance();
}

// Replaces the client only if one exists. References obtained earlier from GetFtpStorageClient are
// invalid afterwards.
void ResetFtpStorageClient()
{
    if (FtpInstance()) {
        FtpInstance() = std::make_unique<TFtpStorageClient>();
    }
}

} // namespace Remotefilestorage
