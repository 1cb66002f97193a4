/*
 * Holds at most one certificate password and one SMTP password in memory, in one object the
 * callers share. A lookup answers only when the keys match exactly what was remembered last;
 * remembering another pair replaces the first.
 */
#include "client/commons/email/RememberedSecrets.h"

namespace Clientcommons {

std::optional<std::string> TRememberedSecrets::CertificatePassword(const std::string& certificateFile) const
{
    // A remembered empty password still comes back as a value here; only nullopt means that none
    // is known.
    if (!FCertificatePassword || certificateFile != FCertificateFile) {
        return std::nullopt;
    }
    return FCertificatePassword;
}

void TRememberedSecrets::RememberCertificate(const std::string& certificateFile, const std::string& password)
{
    FCertificateFile = certificateFile;
    FCertificatePassword = password;
}

void TRememberedSecrets::ForgetCertificate()
{
    FCertificateFile.clear();
    FCertificatePassword.reset();
}

std::optional<std::string> TRememberedSecrets::SmtpPassword(const std::string& user, const std::string& host) const
{
    // Unlike the certificate's, an empty SMTP password counts as none remembered.
    if (!FSmtpPassword || FSmtpPassword->empty() || user != FSmtpUser || host != FSmtpHost) {
        return std::nullopt;
    }
    return FSmtpPassword;
}

void TRememberedSecrets::RememberSmtp(const std::string& user, const std::string& host, const std::string& password)
{
    FSmtpUser = user;
    FSmtpHost = host;
    FSmtpPassword = password;
}

void TRememberedSecrets::ForgetAll()
{
    ForgetCertificate();
    FSmtpUser.clear();
    FSmtpHost.clear();
    FSmtpPassword.reset();
}

TRememberedSecrets& RememberedSecrets()
{
    // Built on the first call and kept until the program ends.
    static TRememberedSecrets secrets;
    return secrets;
}

} // namespace Clientcommons
