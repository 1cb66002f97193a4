#include "client/commons/email/RememberedSecrets.h"

namespace Clientcommons {

std::optional<std::string> TRememberedSecrets::CertificatePassword(const std::string& certificateFile) const
{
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

void TRememberedSecrets::ForgetAll()
{
    ForgetCertificate();
}

TRememberedSecrets& RememberedSecrets()
{
    static TRememberedSecrets secrets;
    return secrets;
}

} // namespace Clientcommons
