#pragma once

#include <optional>
#include <string>

// The passwords a user typed during his session, so that he types each once: the certificate's
// for the certificate file it opened, the SMTP account's for its user and server. Kept in memory only, and forgotten at logout, so the next
// user of the program cannot sign with them. GUI thread only.
namespace Clientcommons {

class TRememberedSecrets
{
public:
    // The password that signed with exactly this file (paths compared as written).
    std::optional<std::string> CertificatePassword(const std::string& certificateFile) const;
    // Called only after a signature succeeded with them.
    void RememberCertificate(const std::string& certificateFile, const std::string& password);
    // After a failed signature: a file replaced under the same name must not keep failing.
    void ForgetCertificate();
    // The password of the last message that went out through this user and server.
    std::optional<std::string> SmtpPassword(const std::string& user, const std::string& host) const;
    void RememberSmtp(const std::string& user, const std::string& host, const std::string& password);
    void ForgetAll();

private:
    std::string FCertificateFile;
    std::optional<std::string> FCertificatePassword;
    std::string FSmtpUser;
    std::string FSmtpHost;
    std::optional<std::string> FSmtpPassword;
};

TRememberedSecrets& RememberedSecrets();

} // namespace Clientcommons
