#include "manager/remotestorage/mailbox/EmailStorageClient.h"

#include "manager/remotestorage/mailbox/ArchiveMessage.h"
#include "manager/remotestorage/mailbox/Pop3Session.h"
#include "manager/remotestorage/mailbox/RetrievedMessageFile.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/mail/MimeReader.h"
#include "shared/mail/MimeWriter.h"
#include "shared/mail/SmtpSender.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <memory>
#include <ostream>

namespace Remotefilestorage {

namespace {

// An archive travels as one message, base64 in lines of 76 characters.
constexpr std::size_t MaxArchiveBytes = std::size_t(1) << 31;
constexpr std::size_t MaxMessageBytes = MaxArchiveBytes / 57 * 78 + (std::size_t(1) << 20);

// Days from 1899-12-30 to 1970-01-01.
constexpr double UnixEpochDays = 25569.0;

std::unique_ptr<TEmailStorageClient>& EmailInstance()
{
    static std::unique_ptr<TEmailStorageClient> instance;
    return instance;
}

bool SameAddress(const std::string& left, const std::string& right)
{
    const std::string a = Mail::AddressOf(left);
    const std::string b = Mail::AddressOf(right);
    return !a.empty() && a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

void Wipe(std::string& secret)
{
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
}

} // namespace

// One POP3 session of the active account, with the UIDL listing fetched at its start.
class TEmailStorageClient::TSession : public TPop3Session
{
public:
    explicit TSession(const TEmailStorageClient& client) : TPop3Session(EndpointOf(client)), FUidl(Uidl()) {}

    const std::vector<std::string>& Listing() const { return FUidl; }
    int NumberOf(const TEmailFile& file) const
    {
        const int number = file.Uidl.empty() ? 0 : MessageNumberOf(FUidl, file.Uidl);
        if (number == 0) {
            throw Velmocommons::Exception(ResourceNotFoundText);
        }
        return number;
    }

private:
    static TPop3Endpoint EndpointOf(const TEmailStorageClient& client)
    {
        const TEmailAccount& account = *client.Accounts.GetActiveEmailAccount();
        TPop3Endpoint endpoint;
        endpoint.Host = account.Pop3Host;
        endpoint.Port = account.Pop3Port;
        endpoint.UserName = client.FPop3UserName;
        endpoint.Password = client.FPop3Password;
        endpoint.UseTls = account.Pop3UseTLS;
        endpoint.ImplicitTls = account.Pop3TLSMode == mtmImplicit;
        endpoint.TlsVersion = account.Pop3TLSVersion;
        endpoint.TrustedCertificatesFile = account.TrustedCertificateFile;
        endpoint.TimeLimits = client.Pop3TimeLimits;
        return endpoint;
    }

    std::vector<std::string> FUidl;
};

TEmailStorageClient::TEmailStorageClient()
{
    MakeRoot();
}

TEmailStorageClient::~TEmailStorageClient()
{
    Forget();
}

void TEmailStorageClient::Forget()
{
    Wipe(FPop3Password);
    Wipe(FSmtpPassword);
    FPop3UserName.clear();
    FSmtpUserName.clear();
}

std::string TEmailStorageClient::GetMailboxFilePath() const
{
    const TEmailAccount* account = Accounts.GetActiveEmailAccount();
    if (account == nullptr) {
        return {};
    }
    std::string folder = MailboxFolder;
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder + account->GetMailboxFileName();
}

bool TEmailStorageClient::IsOwnAddress(const std::string& from) const
{
    const TEmailAccount* account = Accounts.GetActiveEmailAccount();
    return account != nullptr && SameAddress(from, account->SenderAddress);
}

void TEmailStorageClient::MarkForeignMessages()
{
    auto* directory = static_cast<TEmailDirectory*>(Root.get());
    for (unsigned i = 0; i < directory->Count(); ++i) {
        TEmailFile* file = directory->GetFile(i);
        if (!file->HeadersPending && !IsOwnAddress(file->From)) {
            file->Kind = akUnrecognised;
        }
    }
}

bool TEmailStorageClient::OpenMailboxFile()
{
    const std::string path = GetMailboxFilePath();
    auto* root = static_cast<TEmailDirectory*>(Root.get());
    if (std::filesystem::exists(path)) {
        try {
            root->LoadFromFile(path);
            MarkForeignMessages();
            return true;
        } catch (const Velmocommons::Exception& error) {
            root->Clear();
            if (!OnMailboxReadError) {
                throw;
            }
            if (!OnMailboxReadError(*this, error.what())) {
                return false;
            }
        }
    }
    try {
        namespace fs = std::filesystem;
        fs::create_directories(MailboxFolder);
        fs::permissions(MailboxFolder, fs::perms::owner_all, fs::perm_options::replace);
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        if (!file) {
            throw Velmocommons::Exception("Cannot create the mailbox file " + path + ".");
        }
        file.close();
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    } catch (const std::filesystem::filesystem_error& error) {
        if (!OnMailboxCreateError) {
            throw Velmocommons::Exception(error.what());
        }
        return OnMailboxCreateError(*this, error.what());
    } catch (const Velmocommons::Exception& error) {
        if (!OnMailboxCreateError) {
            throw;
        }
        return OnMailboxCreateError(*this, error.what());
    }
    return true;
}

bool TEmailStorageClient::SaveMailboxFile()
{
    if (Accounts.GetActiveEmailAccount() == nullptr) {
        return false;
    }
    const std::string path = GetMailboxFilePath();
    try {
        static_cast<TEmailDirectory*>(Root.get())->SaveToFile(path);
        std::filesystem::permissions(path,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace);
    } catch (const std::exception& error) {
        if (!OnMailboxWriteError) {
            throw Velmocommons::Exception(error.what());
        }
        return OnMailboxWriteError(*this, error.what());
    }
    return true;
}

bool TEmailStorageClient::Connect()
{
    const TEmailAccount* account = Accounts.GetActiveEmailAccount();
    if (FConnected || account == nullptr || !OnGetPassword || !OnGetUserName) {
        return false;
    }
    Forget();
    Root->Clear();
    Current = nullptr;
    if (!OpenMailboxFile()) {
        return false;
    }
    std::string userName = account->CommonUser ? account->SmtpUsername : account->Pop3Username;
    if (userName.empty() && !OnGetUserName(*this, userName)) {
        return false;
    }
    std::string password;
    if (!OnGetPassword(*this, password)) {
        Wipe(password);
        return false;
    }
    FPop3UserName = userName;
    FPop3Password = password;
    if (account->CommonUser) {
        FSmtpUserName = userName;
        FSmtpPassword = password;
    }
    Wipe(password);
    Current = Root.get();
    try {
        TSession session(*this);
        if (!ScanMailbox(session)) {
            session.Quit();
            Forget();
            return false;
        }
        session.Quit();
    } catch (...) {
        Forget();
        throw;
    }
    if (!SaveMailboxFile()) {
        Forget();
        return false;
    }
    FConnected = true;
    return true;
}

bool TEmailStorageClient::Disconnect()
{
    if (!FConnected) {
        return false;
    }
    Forget();
    FConnected = false;
    return true;
}

bool TEmailStorageClient::ScanMailbox(TSession& session)
{
    if (OnMailboxScanBegin) {
        OnMailboxScanBegin(*this);
    }
    auto* directory = static_cast<TEmailDirectory*>(Current);
    directory->SyncWithUidl(session.Listing());
    if (OnMailboxScanCount && !OnMailboxScanCount(*this, directory->CountPendingHeaders())) {
        return false;
    }
    if (!ReadPendingHeaders(session, session.Listing())) {
        return false;
    }
    if (OnMailboxScanEnd) {
        OnMailboxScanEnd(*this);
    }
    return true;
}

bool TEmailStorageClient::ReadPendingHeaders(TSession& session, const std::vector<std::string>& uidl)
{
    auto* directory = static_cast<TEmailDirectory*>(Current);
    for (unsigned i = 0; i < directory->Count(); ++i) {
        TEmailFile* file = directory->GetFile(i);
        const int number = file->HeadersPending ? MessageNumberOf(uidl, file->Uidl) : 0;
        if (number == 0) {
            continue;
        }
        std::string block;
        try {
            block = session.Top(number);
        } catch (const EPop3ReplyTooLong&) {
            // Headers past their cap are none this client wrote: no archive, not read again.
            file->HeadersPending = false;
            file->Kind = akUnrecognised;
            continue;
        } catch (const EPop3TimedOut&) {
            // A server too slow for one block is too slow for the rest: the scan ends here.
            throw;
        } catch (const EPop3Error&) {
            // Read again by the next scan.
            file->Modified = 0;
            continue;
        }
        const Mail::TMimeHeaders headers = Mail::ReadMimeHeaders(block);
        file->Name = headers.Subject;
        file->Modified =
            headers.Date
                ? Velmocommons::UtcToLocal(UnixEpochDays + static_cast<double>(*headers.Date) / 86400.0)
                : 0;
        file->Kind = akUnrecognised;
        file->ParseName();
        file->HeadersPending = false;
        file->From = headers.From;
        file->Recipients = headers.Recipients;
        if (!IsOwnAddress(file->From)) {
            file->Kind = akUnrecognised;
        }
        if (file->IsDatabase()) {
            file->StoredSize = static_cast<std::int32_t>(session.Size(number));
        }
        if (OnMailboxScanProgress) {
            bool abort = false;
            OnMailboxScanProgress(*this, abort, i + 1, directory->Count());
            if (abort) {
                return false;
            }
        }
    }
    return true;
}

bool TEmailStorageClient::Refresh()
{
    if (!FConnected) {
        return false;
    }
    {
        TSession session(*this);
        ScanMailbox(session);
        session.Quit();
    }
    SaveMailboxFile();
    return true;
}

void TEmailStorageClient::Store(std::istream& data, TRemoteItem*& stored, int kind)
{
    const TEmailAccount* account = Accounts.GetActiveEmailAccount();
    if (account == nullptr || Current == nullptr) {
        return;
    }
    const bool userMissing = FSmtpUserName.empty() && account->SmtpUsername.empty();
    if ((userMissing && !OnGetSmtpUserName) || (FSmtpPassword.empty() && !OnGetSmtpPassword)) {
        return;
    }
    stored = nullptr;
    data.seekg(0);
    std::string archive((std::istreambuf_iterator<char>(data)), std::istreambuf_iterator<char>());
    auto file = std::unique_ptr<TEmailFile>(static_cast<TEmailFile*>(NewFile(Current)));
    file->ArchiveSize = static_cast<std::uint32_t>(archive.size());
    file->StoredSize = static_cast<std::int32_t>(file->ArchiveSize);
    file->Kind = kind;
    file->BuildName();

    const std::string mime =
        BuildArchiveMessage(*account, file->Name, std::move(archive), std::time(nullptr));
    TransferTotal = static_cast<std::int64_t>(mime.size());
    file->StoredSize = static_cast<std::int32_t>(static_cast<std::uint32_t>(mime.size()));

    if (FSmtpUserName.empty()) {
        FSmtpUserName = account->SmtpUsername;
    }
    const bool askedUser = FSmtpUserName.empty();
    if (askedUser && !OnGetSmtpUserName(*this, FSmtpUserName)) {
        FSmtpUserName.clear();
        return;
    }
    const bool askedPassword = FSmtpPassword.empty();
    if (askedPassword && !OnGetSmtpPassword(*this, FSmtpPassword)) {
        Wipe(FSmtpPassword);
        if (askedUser) {
            FSmtpUserName.clear();
        }
        return;
    }

    Mail::TSmtpSettings settings;
    settings.Host = account->SmtpHost;
    settings.Port = account->SmtpPort;
    settings.UseTls = account->SmtpUseTLS;
    settings.ImplicitTlsPort =
        account->SmtpUseTLS && account->SmtpTLSMode == mtmImplicit ? account->SmtpPort : 0;
    settings.TlsVersion = account->SmtpTLSVersion;
    settings.UserName = FSmtpUserName;
    settings.Password = FSmtpPassword;
    settings.TrustedCertificatesFile = account->TrustedCertificateFile;
    settings.StallLimit = std::chrono::seconds(30);
    bool aborted = false;
    Mail::TSmtpControl control;
    control.PercentChanged = [&](int percent) {
        if (OnStoreProgress && !aborted) {
            OnStoreProgress(*this, aborted, TransferTotal * percent / 100, TransferTotal);
        }
    };
    control.AbortRequested = [&] { return aborted; };
    if (OnStoreBegin) {
        OnStoreBegin(*this);
    }
    const Mail::TSmtpResult result =
        Mail::SendMime(settings, account->SenderAddress, account->SenderAddress, mime, control);
    if (OnStoreEnd) {
        OnStoreEnd(*this);
    }
    if (result.Outcome == Mail::TSmtpOutcome::Aborted) {
        throw EAbort();
    }
    if (result.Outcome != Mail::TSmtpOutcome::Sent) {
        // Asked credentials are kept only once the server took them.
        if (askedUser) {
            FSmtpUserName.clear();
        }
        if (askedPassword) {
            Wipe(FSmtpPassword);
        }
        throw Velmocommons::Exception(result.Outcome == Mail::TSmtpOutcome::Stalled
                                          ? std::string("The SMTP server stopped answering.")
                                          : result.Error);
    }
    file->ParseName();
    file->From = account->SenderAddress;
    file->Recipients = {account->SenderAddress};
    file->Modified = Velmocommons::Now();
    stored = file.get();
    Current->Add(file.release());
}

void TEmailStorageClient::Retrieve(TRemoteFile* remote, std::ostream& dest)
{
    auto* file = dynamic_cast<TEmailFile*>(remote);
    if (file == nullptr || !FConnected) {
        throw Velmocommons::Exception(ResourceNotFoundText);
    }
    TSession session(*this);
    const int number = session.NumberOf(*file);
    TransferTotal = file->StoredSize != -1 ? static_cast<std::uint32_t>(file->StoredSize) : 0;
    if (OnRetrieveBegin) {
        OnRetrieveBegin(*this);
    }
    const TPop3Progress progress = [this](std::int64_t position) {
        bool abort = false;
        if (OnRetrieveProgress) {
            OnRetrieveProgress(*this, abort, position, TransferTotal);
        }
        return abort;
    };
    // The message goes to a file as it arrives and the archive from it to dest as it is decoded:
    // neither is ever held whole.
    TRetrievedMessageFile kept(MailboxFolder);
    try {
        session.Retrieve(number, MaxMessageBytes, progress, kept.Stream());
    } catch (...) {
        if (OnRetrieveEnd) {
            OnRetrieveEnd(*this);
        }
        throw;
    }
    if (OnRetrieveEnd) {
        OnRetrieveEnd(*this);
    }
    const std::string_view message = kept.Text();
    const Mail::TMimeHeaders headers = Mail::ReadMimeHeaders(message);
    if (headers.Subject != file->Name || !IsOwnAddress(headers.From)) {
        throw Velmocommons::Exception(InvalidResourceText);
    }
    const std::optional<Mail::TMimeAttachmentPart> attachment = Mail::FindFirstMimeAttachment(message);
    if (!attachment || attachment->Name != file->Name) {
        throw Velmocommons::Exception(InvalidResourceText);
    }
    try {
        Mail::WriteMimeAttachment(*attachment, MaxArchiveBytes, dest);
    } catch (const Mail::EMimeTooLarge&) {
        throw Velmocommons::Exception(InvalidResourceText);
    } catch (const Mail::EMimeInvalid&) {
        throw Velmocommons::Exception(InvalidResourceText);
    }
    if (!dest) {
        throw Velmocommons::Exception("The retrieved archive could not be written.");
    }
    session.Quit();
}

bool TEmailStorageClient::DeleteItems(const std::vector<TRemoteItem*>& items)
{
    if (!FConnected || items.empty()) {
        return false;
    }
    TSession session(*this);
    for (TRemoteItem* item : items) {
        if (const auto* file = dynamic_cast<const TEmailFile*>(item)) {
            session.Delete(session.NumberOf(*file));
        }
    }
    session.Quit();
    return true;
}

std::vector<std::string> TEmailStorageClient::GetItemHeaders(TEmailFile* file)
{
    if (!FConnected) {
        return {};
    }
    TSession session(*this);
    std::vector<std::string> lines = Mail::ReadMimeHeaders(session.Top(session.NumberOf(*file))).Lines;
    session.Quit();
    return lines;
}

void TEmailStorageClient::UpdateItemSize(TEmailFile* file)
{
    if (!FConnected) {
        return;
    }
    TSession session(*this);
    file->StoredSize = static_cast<std::int32_t>(session.Size(session.NumberOf(*file)));
    session.Quit();
}

void TEmailStorageClient::SaveSettings(TIniFile& ini)
{
    ini.EraseSection(EmailSectionName);
    Accounts.SaveToIni(ini, EmailSectionName);
}

void TEmailStorageClient::LoadSettings(const TIniFile& ini)
{
    Accounts.LoadFromIni(ini, EmailSectionName);
}

TEmailStorageClient& GetEmailStorageClient()
{
    if (!EmailInstance()) {
        EmailInstance() = std::make_unique<TEmailStorageClient>();
    }
    return *EmailInstance();
}

void ResetEmailStorageClient()
{
    if (EmailInstance()) {
        EmailInstance() = std::make_unique<TEmailStorageClient>();
    }
}

} // namespace Remotefilestorage
