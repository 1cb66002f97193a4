/*
 * Moves an FTP account's settings between its fields and indexed INI keys. Loading and saving
 * share one list of fields, so a new field is persisted only once it is listed there; Assign
 * copies the fields' struct whole instead.
 */
#include "manager/remotestorage/ftp/FtpAccount.h"

namespace Remotefilestorage {

namespace {

// The fields in their INI order, so that reading, writing and copying cannot drift apart.
template <typename TAccount, typename TVisit> void VisitFields(TAccount& account, TVisit visit)
{
    // TAccount is deduced as const when saving, so the same list hands out read-only fields there.
    visit("SessionName", account.SessionName);
    visit("Host", account.Host);
    visit("Username", account.Username);
    visit("Port", account.Port);
    visit("Passive", account.Passive);
    visit("UseTLS", account.UseTLS);
    visit("TLSMode", account.TLSMode);
    visit("TLSVersion", account.TLSVersion);
    visit("Noop", account.Noop);
    visit("NoopInterval", account.NoopInterval);
    visit("DefaultDir", account.DefaultDir);
    visit("AutoUseDefaultDir", account.AutoUseDefaultDir);
    visit("TrustedCertificateFile", account.TrustedCertificateFile);
}

} // namespace

void TFtpAccount::LoadFromIni(const TIniFile& ini, std::string_view section, unsigned index)
{
    VisitFields(*this,
                [&](const char* key, auto& field) { ReadIndexedField(ini, section, key, index, field); });
    // Checked after every field is read: a stored 70000 becomes 21, whatever the TLS mode.
    if (Port <= 0 || Port > 65535) {
        Port = 21;
    }
    if (TLSMode != ftmExplicit && TLSMode != ftmImplicit) {
        TLSMode = ftmExplicit;
    }
    if (TLSVersion < 1 || TLSVersion > 3) {
        TLSVersion = 3;
    }
}

void TFtpAccount::SaveToIni(TIniFile& ini, std::string_view section, unsigned index) const
{
    VisitFields(*this,
                [&](const char* key, auto& field) { WriteIndexedField(ini, section, key, index, field); });
}

void TFtpAccount::Assign(const TAccessAccount* other)
{
    // A null pointer or another kind of account fails the cast and leaves this one unchanged.
    if (const auto* ftp = dynamic_cast<const TFtpAccount*>(other)) {
        static_cast<TFtpAccountFields&>(*this) = *ftp;
    }
}

} // namespace Remotefilestorage
