#pragma once

#include "manager/remotestorage/core/AccessAccounts.h"

#include <string>

// One FTP account as remote.ini keeps it (section FTPFILESTORAGE). No password: it is asked for at
// every connection. TrustedCertificateFile (PEM, empty: the system's store) admits a server whose
// certificate no public CA signed, since the server's certificate and name are always verified.
namespace Remotefilestorage {

enum TFtpTlsMode : int {
    ftmExplicit = 1,
    ftmImplicit = 2,
};

struct TFtpAccountFields
{
    std::string SessionName;
    std::string Host;
    // Empty: asked for at every connection.
    std::string Username;
    int Port = 21;
    bool Passive = true;
    bool UseTLS = false;
    int TLSMode = ftmExplicit;
    // The lowest version offered: 1 TLS 1.0, 2 TLS 1.1, 3 TLS 1.2.
    int TLSVersion = 3;
    bool Noop = false;
    int NoopInterval = 60;
    std::string DefaultDir;
    bool AutoUseDefaultDir = false;
    std::string TrustedCertificateFile;
};

class TFtpAccount : public TAccessAccount, public TFtpAccountFields
{
public:
    // Out-of-range values read are corrected: a port outside 1..65535 becomes 21, a TLS mode other
    // than 1 or 2 becomes 1, a TLS version other than 1 to 3 becomes 3.
    void LoadFromIni(const TIniFile& ini, std::string_view section, unsigned index) override;
    void SaveToIni(TIniFile& ini, std::string_view section, unsigned index) const override;
    void Assign(const TAccessAccount* other) override;
};

class TFtpAccountsLib : public TAccessAccountsLib
{
public:
    TAccessAccount* NewAccount() const override { return new TFtpAccount; }
    TFtpAccount* GetActiveFtpAccount() const { return static_cast<TFtpAccount*>(Active); }
    TFtpAccount* GetFtpAccount(unsigned index) const { return static_cast<TFtpAccount*>(GetAccount(index)); }
};

} // namespace Remotefilestorage
