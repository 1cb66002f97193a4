#include "client/connection/session/CertificatePins.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"

namespace Network {

namespace {

constexpr std::string_view PinsSection = "TRUSTEDCERTIFICATES";

} // namespace

TCertificatePins::TCertificatePins(std::filesystem::path iniFile) : FIniFile(std::move(iniFile))
{
    const Velmocommons::TDBSafeMemIniFile ini(FIniFile);
    for (const std::string& server : ini.ReadSection(PinsSection))
        FPins[server] = ini.ReadString(PinsSection, server, "");
}

std::string TCertificatePins::Server(std::string_view host, std::int32_t port)
{
    return std::string(host) + ":" + std::to_string(port);
}

std::string TCertificatePins::Find(std::string_view host, std::int32_t port) const
{
    const auto found = FPins.find(Server(host, port));
    return found == FPins.end() ? std::string() : found->second;
}

void TCertificatePins::Keep(std::string_view host, std::int32_t port, const std::string& fingerprint)
{
    FPins[Server(host, port)] = fingerprint;
    if (FIniFile.empty())
        return;
    // Read afresh: the program writes other sections of the file meanwhile.
    Velmocommons::TDBSafeMemIniFile ini(FIniFile);
    ini.WriteString(PinsSection, Server(host, port), fingerprint);
    ini.UpdateFile();
}

} // namespace Network
