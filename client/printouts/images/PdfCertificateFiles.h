#pragma once

#include "client/commons/connection/ServerConnection.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Companysettings {
class TMySettings;
}

// The PDF signing certificate travels inside the settings as Base64 text (CertificateContent) and
// each client keeps it as "Cert/Global/pdf.cert" or "Cert/User/<login>/pdf.cert" under base
// (folders 0700, the file 0600). Before settings are stored the chosen file is taken into the
// settings; after they are loaded the file is written from them. A file that is missing, larger
// than 100 KiB or unreadable, and a text that is no certificate copy, clear the certificate
// (empty texts, the managed file deleted); a folder that cannot be made changes nothing. Every
// change forgets the certificate password remembered in the session. GUI thread.
namespace Docoutput {

inline constexpr std::uintmax_t MaxPdfCertificateBytes = 102400;

// The scope's managed file; none for a login that is no safe folder name.
std::optional<std::filesystem::path> PdfCertificatePath(const std::filesystem::path& base, bool global,
                                                        const std::string& login);

// Takes CertificateFile into the managed file and CertificateContent; the managed file itself
// changes nothing.
void StorePdfCertificate(const Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                         bool global, const std::filesystem::path& base);
// Writes the managed file from CertificateContent and points CertificateFile at it.
void SyncCertificateFiles(const Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                          bool global, const std::filesystem::path& base);
void ClearPdfCertificate(Companysettings::TMySettings& settings, const std::filesystem::path& managedFile);

} // namespace Docoutput
