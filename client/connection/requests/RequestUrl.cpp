/*
 * Turns a server address as typed, with or without a scheme, into the URL to post to. The port
 * goes in right after the host, and then the TLS switch decides the scheme, overruling one in the
 * address.
 */
#include "client/connection/requests/RequestUrl.h"

#include "client/connection/requests/ProtocolText.h"

namespace Network {

namespace {

constexpr std::string_view HttpScheme = "http://";
constexpr std::string_view HttpsScheme = "https://";

bool StartsWithScheme(std::string_view text, std::string_view scheme)
{
    return LowerAscii(text.substr(0, scheme.size())) == scheme;
}

} // namespace

// Without "//" the whole text counts as the host.
std::string ExtractHost(std::string_view address)
{
    const std::size_t slashes = address.find("//");
    if (slashes == std::string_view::npos)
        return std::string(address);
    const std::string_view rest = address.substr(slashes + 2);
    return std::string(rest.substr(0, rest.find('/')));
}

std::string BuildRequestUrl(std::string_view address, std::int32_t port, bool useSsl)
{
    std::string url(address);
    const std::string host = ExtractHost(address);
    if (!host.empty()) {
        const std::size_t at = url.find(host);
        url.insert(at + host.size(), ":" + std::to_string(port));
    }
    const bool plain = StartsWithScheme(url, HttpScheme);
    const bool secure = StartsWithScheme(url, HttpsScheme);
    if (!plain && !secure)
        return std::string(useSsl ? HttpsScheme : HttpScheme) + url;
    if (useSsl && plain)
        return std::string(HttpsScheme) + url.substr(HttpScheme.size());
    if (!useSsl && secure)
        return std::string(HttpScheme) + url.substr(HttpsScheme.size());
    return url;
}

} // namespace Network
