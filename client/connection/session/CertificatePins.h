#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Network {

// The fingerprints of server certificates that the user trusted at the first connection (trust on
// first use), by server ("host:port"), kept in the local INI file's section "TRUSTEDCERTIFICATES".
// Without a file they last for the program's run. EFileError when the file cannot be written.
class TCertificatePins
{
public:
    TCertificatePins() = default;
    explicit TCertificatePins(std::filesystem::path iniFile);

    // Empty when none is kept for the server.
    std::string Find(std::string_view host, std::int32_t port) const;
    void Keep(std::string_view host, std::int32_t port, const std::string& fingerprint);

private:
    static std::string Server(std::string_view host, std::int32_t port);

    std::filesystem::path FIniFile;
    std::map<std::string, std::string> FPins;
};

} // namespace Network
