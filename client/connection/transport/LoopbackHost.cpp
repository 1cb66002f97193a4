/*
 * Judges from the text of an address alone whether it points at this machine. The address is cut
 * down to a bare lower-case host, which is then compared with one name and tried as an IPv4 and an
 * IPv6 literal.
 */
#include "client/connection/transport/LoopbackHost.h"

#include "client/connection/requests/ProtocolText.h"
#include "client/connection/requests/RequestUrl.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <string>

namespace Network {

namespace {

bool IsLoopbackIp(const std::string& host)
{
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6))
            return true;
        // A mapped address keeps its IPv4 octets in bytes 12 to 15.
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}

// The bare host of an address part such as "srv:4501/app" or "[::1]:80".
std::string BareHost(std::string_view host)
{
    host = host.substr(0, host.find('/'));
    if (host.starts_with('[')) {
        const std::size_t close = host.find(']');
        // For "[::1]:80" close is 4, so three characters, "::1", are taken.
        return std::string(host.substr(1, close == std::string_view::npos ? host.npos : close - 1));
    }
    // One colon separates a port; more are an IPv6 address without brackets.
    const std::size_t colon = host.find(':');
    if (colon != std::string_view::npos && host.find(':', colon + 1) == std::string_view::npos)
        host = host.substr(0, colon);
    return std::string(host);
}

} // namespace

bool IsLoopbackAddress(std::string_view address)
{
    std::string host = LowerAscii(BareHost(ExtractHost(address)));
    if (host.ends_with('.'))
        host.pop_back();
    return host == "localhost" || IsLoopbackIp(host);
}

} // namespace Network
