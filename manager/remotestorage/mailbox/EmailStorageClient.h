#pragma once

#include "manager/remotestorage/core/RemoteStorageClient.h"
#include "manager/remotestorage/mailbox/EmailAccount.h"
#include "manager/remotestorage/mailbox/EmailItems.h"
#include "manager/remotestorage/mailbox/Pop3Session.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The mailbox back-end: an archive is stored as one message from the account's own address to the
// same address, its object name as subject and attachment name, sent over SMTP; the mailbox is read
// over POP3, one session per operation. What is known of the mailbox lives in the account's local
// mailbox file, so that a connection reads the headers of new messages only. A message whose sender
// is not the account's own address is never taken for an archive. Passwords are asked for at every
// connection and kept in memory only, until Disconnect.
namespace Remotefilestorage {

inline constexpr const char* EmailSectionName = "EMAILFILESTORAGE";
inline constexpr const char* ResourceNotFoundText = "Resource not found.";
inline constexpr const char* InvalidResourceText = "Invalid resource.";

class TEmailStorageClient : public TRemoteFileStorageClient
{
public:
    TEmailStorageClient();
    ~TEmailStorageClient() override;

    std::string GetName() const override { return "Mailbox"; }
    std::string GetDescription() const override
    {
        return "Database and settings remote storage via an mailbox (SMTP & POP3)";
    }
    void StoreDatabase(std::istream& data, TRemoteItem*& stored) override { Store(data, stored, akDatabase); }
    void StoreSettings(std::istream& data, TRemoteItem*& stored) override { Store(data, stored, akSettings); }
    // Raises "Resource not found." for a message the server no longer lists (or one stored in this
    // session) and "Invalid resource." for one that does not carry the archive.
    void Retrieve(TRemoteFile* file, std::ostream& dest) override;
    TRemoteFile* NewFile(TRemoteDirectory* parent) override { return new TEmailFile(parent); }
    TRemoteDirectory* NewDirectory(TRemoteDirectory* parent) override { return new TEmailDirectory(parent); }
    // All or none: one missing message raises "Resource not found." and the server removes none.
    bool DeleteItems(const std::vector<TRemoteItem*>& items) override;
    bool ChangeDirectory(TRemoteDirectory*) override { return false; }
    bool ChangeDirectoryUp() override { return false; }
    bool CreateDirectory(TRemoteDirectory*&) override { return false; }
    bool Refresh() override;
    void SaveSettings(TIniFile& ini) override;
    void LoadSettings(const TIniFile& ini) override;
    bool Connect() override;
    bool Disconnect() override;
    bool IsConnected() const override { return FConnected; }

    TEmailAccountsLib* GetAccounts() { return &Accounts; }
    void Store(std::istream& data, TRemoteItem*& stored, int kind);
    // The raw header lines of the message; nothing when not connected.
    std::vector<std::string> GetItemHeaders(TEmailFile* file);
    // The message's size on the server into its StoredSize.
    void UpdateItemSize(TEmailFile* file);
    // The active account's local mailbox file in MailboxFolder; empty without an active account.
    std::string GetMailboxFilePath() const;

    // Set at start-up: the folder of the local mailbox files (made owner-only).
    std::string MailboxFolder;
    TPop3TimeLimits Pop3TimeLimits;
    std::int64_t TransferTotal = 0;

    // Credential prompts; false cancels.
    std::function<bool(TEmailStorageClient& sender, std::string& value)> OnGetSmtpPassword;
    std::function<bool(TEmailStorageClient& sender, std::string& value)> OnGetSmtpUserName;
    std::function<bool(TEmailStorageClient& sender, std::string& value)> OnGetPassword;
    std::function<bool(TEmailStorageClient& sender, std::string& value)> OnGetUserName;
    // The local mailbox file could not be read, made or written: true ignores the error and goes on,
    // false stops the operation. Unset, the error goes on to the caller.
    std::function<bool(TEmailStorageClient& sender, const std::string& message)> OnMailboxReadError;
    std::function<bool(TEmailStorageClient& sender, const std::string& message)> OnMailboxCreateError;
    std::function<bool(TEmailStorageClient& sender, const std::string& message)> OnMailboxWriteError;
    TNotifyEvent OnMailboxScanBegin;
    // The number of messages whose headers are still to be read; false cancels the scan.
    std::function<bool(TEmailStorageClient& sender, std::int64_t count)> OnMailboxScanCount;
    TProgressEvent OnMailboxScanProgress;
    TNotifyEvent OnMailboxScanEnd;

private:
    class TSession;

    bool ScanMailbox(TSession& session);
    bool ReadPendingHeaders(TSession& session, const std::vector<std::string>& uidl);
    bool SaveMailboxFile();
    // Reads or makes the local mailbox file; false when a handler stopped.
    bool OpenMailboxFile();
    bool IsOwnAddress(const std::string& from) const;
    // Messages of other senders are no archives, whatever their subject says.
    void MarkForeignMessages();
    void Forget();

    TEmailAccountsLib Accounts;
    bool FConnected = false;
    std::string FPop3UserName;
    std::string FPop3Password;
    std::string FSmtpUserName;
    std::string FSmtpPassword;
};

TEmailStorageClient& GetEmailStorageClient();
// A new client in place of the old one; nothing when there is none yet.
void ResetEmailStorageClient();

} // namespace Remotefilestorage
