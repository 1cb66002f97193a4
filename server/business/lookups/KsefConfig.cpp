/*
 * Sends the KSeF mode and eight certificate and key files as one XML reply. GetKsefConfig first
 * checks the setting and the channel, then walks the Files table and reads each path with
 * ReadFileAsBase64. One failure flag runs through all the reads and is examined only at the end,
 * so the reply is either complete or an error.
 */
#include "server/business/lookups/KsefConfig.h"

#include "server/business/request/GxRequest.h"
#include "server/framework/dispatch/VelmoServer.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/BusinessErrors.h"
#include "shared/protocol/Errors.h"

#include <arpa/inet.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Gxserver {

namespace {

using Protocol::TBusinessError;

// Pairs a reply element with the setting that holds its path, as a pointer to member, so one loop
// serves all the files.
struct TKsefFile
{
    const char* Element;
    std::string TGxServiceSettings::*Path;
};

// The order here is the order of the elements in the reply. The names are written into the XML
// unescaped, so they must be valid tag names.
constexpr std::array<TKsefFile, 8> Files{{
    {"accesscert", &TGxServiceSettings::KsefAccessCerFilePath},
    {"accesskey", &TGxServiceSettings::KsefAccessKeyFilePath},
    {"offlinecert", &TGxServiceSettings::KsefOfflineCerFilePath},
    {"offlinekey", &TGxServiceSettings::KsefOfflineKeyFilePath},
    {"demoaccesscert", &TGxServiceSettings::KsefDemoAccessCerFilePath},
    {"demoaccesskey", &TGxServiceSettings::KsefDemoAccessKeyFilePath},
    {"demoofflinecert", &TGxServiceSettings::KsefDemoOfflineCerFilePath},
    {"demoofflinekey", &TGxServiceSettings::KsefDemoOfflineKeyFilePath},
}};

} // namespace

std::string ReadFileAsBase64(const std::string& path, bool& failed)
{
    if (path.empty()) {
        return {};
    }
    std::error_code error;
    // The overload with an error code does not throw. If the status cannot be determined, the type
    // is neither not_found nor regular, so the file stays unopened and counts as failed.
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::not_found) {
        return {};
    }
    std::ifstream file;
    // Only regular files are opened, so a directory is reported as a failure, and a pipe cannot
    // block the request.
    if (type == std::filesystem::file_type::regular) {
        file.open(path, std::ios::binary);
    }
    if (!file.is_open()) {
        failed = true;
        return {};
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        failed = true;
        return {};
    }
    return Velmocommons::StrConv_Base64Encode(bytes);
}

bool IsConfidentialChannel(bool tls, std::string_view remoteAddress)
{
    if (tls) {
        return true;
    }
    const std::string address(remoteAddress);
    in_addr v4{};
    if (::inet_pton(AF_INET, address.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    // A text that is neither an IPv4 nor an IPv6 address, the empty one included, does not count
    // as local.
    if (::inet_pton(AF_INET6, address.c_str(), &v6) != 1) {
        return false;
    }
    if (IN6_IS_ADDR_LOOPBACK(&v6)) {
        return true;
    }
    return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

void GetKsefConfig(TGxRequest& request, int)
{
    const TGxServiceSettings& settings = request.ServiceSettings();
    if (!settings.KsefConfigure) {
        request.ReplyError(Protocol::ERROR_OPERATION_NOT_AVAILABLE);
        return;
    }
    // This check must stay ahead of the loop, so that no key is read for a client that may not
    // receive it.
    if (!IsConfidentialChannel(request.ServerUsesTls(), request.RequestInfo().RemoteAddress)) {
        request.ReplyError(Protocol::ERROR_OPERATION_FORBIDDEN);
        return;
    }
    bool failed = false;
    std::vector<std::string> lines{"<ksefconfig>", "<mode>" + std::to_string(settings.KsefMode) + "</mode>"};
    for (const TKsefFile& file : Files) {
        const std::string element(file.Element);
        lines.push_back("<" + element + ">" + ReadFileAsBase64(settings.*file.Path, failed) + "</" + element + ">");
    }
    lines.emplace_back("</ksefconfig>");
    // The lines collected so far are dropped, so files that were read successfully do not go out
    // beside a failed one.
    if (failed) {
        request.ReplyError(Code(TBusinessError::GXERROR_KSEF_CONFIG_READ_ERROR));
        return;
    }
    request.ReplyXml(std::move(lines));
}

} // namespace Gxserver
