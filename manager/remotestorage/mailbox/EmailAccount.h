#pragma once

#include "manager/remotestorage/core/AccessAccounts.h"

#include <string>

// One mailbox account as remote.ini keeps it (section EMAILFILESTORAGE): archives go out over SMTP
// to the account's own address and come back over POP3. No password: it is asked for at every
// connection, and with CommonUser POP3 logs in as the SMTP user with the same password.
namespace Remotefilestorage {

enum TMailTlsMode : int {
    mtmExplicit = 1,
    mtmImplicit = 2,
};

struct TEmailAccountFields
{
    std::string SessionName;
    std::string SmtpHost;
    std::string SmtpUsername;
    int SmtpPort = 25;
    bool SmtpUseTLS = false;
    // The lowest version offered: 1 TLS 1.0, 2 TLS 1.1, 3 TLS 1.2.
    int SmtpTLSVersion = 3;
    int SmtpTLSMode = mtmImplicit;
    std::string SenderName;
    // Sender and recipient of every stored message.
    std::string SenderAddress;
    std::string Pop3Host;
    std::string Pop3Username;
    int Pop3Port = 110;
    bool Pop3UseTLS = false;
    int Pop3TLSVersion = 3;
    int Pop3TLSMode = mtmImplicit;
    bool CommonUser = true;
    // PEM, for both servers; empty: the system's store. Admits a server whose certificate no
    // public authority signed.
    std::string TrustedCertificateFile;
};

class TEmailAccount : public TAccessAccount, public TEmailAccountFields
{
public:
    // Out-of-range values read are corrected: an SMTP port outside 1..65535 becomes 25, a POP3 one
    // 110, a TLS mode other than 1 or 2 becomes 2, a TLS version other than 1 to 3 becomes 3.
    void LoadFromIni(const TIniFile& ini, std::string_view section, unsigned index) override;
    void SaveToIni(TIniFile& ini, std::string_view section, unsigned index) const override;
    void Assign(const TAccessAccount* other) override;
    // The name of the account's local mailbox file: the address with the characters a file name
    // cannot hold made "_"; no extension.
    virtual std::string GetMailboxFileName() const;
};

class TEmailAccountsLib : public TAccessAccountsLib
{
public:
    TAccessAccount* NewAccount() const override { return new TEmailAccount; }
    TEmailAccount* GetEmailAccount(unsigned index) const
    {
        return static_cast<TEmailAccount*>(GetAccount(index));
    }
    TEmailAccount* GetActiveEmailAccount() const { return static_cast<TEmailAccount*>(Active); }
};

} // namespace Remotefilestorage
