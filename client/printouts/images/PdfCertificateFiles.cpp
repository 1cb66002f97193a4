#include "client/printouts/images/PdfCertificateFiles.h"

#include "client/commons/email/RememberedSecrets.h"
#include "client/printouts/images/DesignerImages.h"
#include "client/printouts/images/ExchangedFiles.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/text/StrConv.h"

#include <system_error>

namespace Docoutput {

namespace {

std::optional<std::filesystem::path> ManagedFile(const Clientcommons::TServerConnection& connection, bool global,
                                                 const std::filesystem::path& base)
{
    const std::optional<Clientcommons::TSessionUser> user = connection.User();
    return PdfCertificatePath(base, global, user ? user->Login : std::string());
}

// The bytes of the chosen file; none when it is missing, too large or unreadable.
std::optional<std::string> CertificateBytes(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > MaxPdfCertificateBytes) {
        return std::nullopt;
    }
    return ReadWholeFile(path);
}

} // namespace

std::optional<std::filesystem::path> PdfCertificatePath(const std::filesystem::path& base, bool global,
                                                        const std::string& login)
{
    if (global) {
        return base / "Cert" / "Global" / "pdf.cert";
    }
    if (!IsSafeFileName(login)) {
        return std::nullopt;
    }
    return base / "Cert" / "User" / login / "pdf.cert";
}

void StorePdfCertificate(const Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                         bool global, const std::filesystem::path& base)
{
    const std::optional<std::filesystem::path> target = ManagedFile(connection, global, base);
    // Paths are compared as written: the file system tells letter cases apart.
    if (!target || settings.CertificateFile == target->string()) {
        return;
    }
    const std::string chosen = TrimmedText(settings.CertificateFile);
    const std::optional<std::string> bytes = chosen.empty() ? std::nullopt : CertificateBytes(chosen);
    if (!bytes) {
        ClearPdfCertificate(settings, *target);
        return;
    }
    if (!MakePrivateFolder(target->parent_path())) {
        return;
    }
    if (!WritePrivateFile(*target, *bytes)) {
        ClearPdfCertificate(settings, *target);
        return;
    }
    Clientcommons::RememberedSecrets().ForgetCertificate();
    settings.CertificateFile = target->string();
    settings.CertificateContent = Velmocommons::StrConv_Base64Encode(*bytes);
}

void SyncCertificateFiles(const Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                          bool global, const std::filesystem::path& base)
{
    const std::optional<std::filesystem::path> target = ManagedFile(connection, global, base);
    if (!target) {
        return;
    }
    const std::string content = TrimmedText(settings.CertificateContent);
    const std::string bytes = content.empty() ? std::string() : Velmocommons::StrConv_Base64Decode(content);
    if (bytes.empty() || bytes.size() > MaxPdfCertificateBytes) {
        ClearPdfCertificate(settings, *target);
        return;
    }
    if (!MakePrivateFolder(target->parent_path())) {
        return;
    }
    if (!WritePrivateFile(*target, bytes)) {
        ClearPdfCertificate(settings, *target);
        return;
    }
    settings.CertificateFile = target->string();
    Clientcommons::RememberedSecrets().ForgetCertificate();
}

void ClearPdfCertificate(Companysettings::TMySettings& settings, const std::filesystem::path& managedFile)
{
    settings.CertificateFile.clear();
    settings.CertificateContent.clear();
    std::error_code ignored;
    std::filesystem::remove(managedFile, ignored);
    Clientcommons::RememberedSecrets().ForgetCertificate();
}

} // namespace Docoutput
