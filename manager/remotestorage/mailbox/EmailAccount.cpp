#include "manager/remotestorage/mailbox/EmailAccount.h"

#include "shared/foundation/files/FileUtils.h"

namespace Remotefilestorage {

namespace {

enum class TOrder { Read, Write };

// The fields in their INI order; reading takes the TLS mode before the version, writing the
// version before the mode.
template <typename TAccount, typename TVisit> void VisitFields(TAccount& account, TOrder order, TVisit visit)
{
    const auto tls = [&](const char* mode, auto& modeField, const char* version, auto& versionField) {
        if (order == TOrder::Read) {
            visit(mode, modeField);
            visit(version, versionField);
        } else {
            visit(version, versionField);
            visit(mode, modeField);
        }
    };
    visit("SessionName", account.SessionName);
    visit("SmtpHost", account.SmtpHost);
    visit("SmtpUsername", account.SmtpUsername);
    visit("SmtpPort", account.SmtpPort);
    visit("SmtpUseTLS", account.SmtpUseTLS);
    tls("SmtpTLSMode", account.SmtpTLSMode, "SmtpTLSVersion", account.SmtpTLSVersion);
    visit("SenderName", account.SenderName);
    visit("SenderAddress", account.SenderAddress);
    visit("Pop3Host", account.Pop3Host);
    visit("Pop3Username", account.Pop3Username);
    visit("Pop3Port", account.Pop3Port);
    visit("Pop3UseTLS", account.Pop3UseTLS);
    tls("Pop3TLSMode", account.Pop3TLSMode, "Pop3TLSVersion", account.Pop3TLSVersion);
    visit("CommonUser", account.CommonUser);
    visit("TrustedCertificateFile", account.TrustedCertificateFile);
}

void Correct(int& value, int low, int high, int fallback)
{
    // Compared as unsigned numbers, so a negative value is out of range too.
    if (static_cast<unsigned>(value) < static_cast<unsigned>(low) ||
        static_cast<unsigned>(value) > static_cast<unsigned>(high)) {
        value = fallback;
    }
}

} // namespace

void TEmailAccount::LoadFromIni(const TIniFile& ini, std::string_view section, unsigned index)
{
    VisitFields(*this, TOrder::Read,
                [&](const char* key, auto& field) { ReadIndexedField(ini, section, key, index, field); });
    Correct(SmtpPort, 1, 65535, 25);
    Correct(Pop3Port, 1, 65535, 110);
    Correct(SmtpTLSMode, mtmExplicit, mtmImplicit, mtmImplicit);
    Correct(Pop3TLSMode, mtmExplicit, mtmImplicit, mtmImplicit);
    Correct(SmtpTLSVersion, 1, 3, 3);
    Correct(Pop3TLSVersion, 1, 3, 3);
}

void TEmailAccount::SaveToIni(TIniFile& ini, std::string_view section, unsigned index) const
{
    VisitFields(*this, TOrder::Write,
                [&](const char* key, auto& field) { WriteIndexedField(ini, section, key, index, field); });
}

void TEmailAccount::Assign(const TAccessAccount* other)
{
    if (const auto* mailbox = dynamic_cast<const TEmailAccount*>(other)) {
        static_cast<TEmailAccountFields&>(*this) = *mailbox;
    }
}

std::string TEmailAccount::GetMailboxFileName() const
{
    return Velmocommons::SanitizedFileName(SenderAddress);
}

} // namespace Remotefilestorage
