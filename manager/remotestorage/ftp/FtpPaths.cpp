/*
 * Converts between a typed directory, the list of its components, and the two written forms the
 * connection needs: a percent-encoded one for URLs and a plain one for commands. Both written
 * forms start at the server's root.
 */
#include "manager/remotestorage/ftp/FtpPaths.h"

namespace Remotefilestorage {

std::optional<TFtpPath> SplitDefaultDir(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // A character that is not blank is known to exist here, so the search from the end finds one
    // too.
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    TFtpPath components;
    std::size_t at = 0;
    while (true) {
        at = text.find_first_not_of("/\\", at);
        if (at == std::string_view::npos) {
            break;
        }
        const std::size_t end = text.find_first_of("/\\", at);
        const std::string_view component = text.substr(at, end == std::string_view::npos ? end : end - at);
        at = end;
        if (component == "." || component == "..") {
            return std::nullopt;
        }
        components.emplace_back(component);
        if (at == std::string_view::npos) {
            break;
        }
    }
    if (components.empty()) {
        return std::nullopt;
    }
    return components;
}

std::string UrlPathOf(const TFtpPath& path, bool directory)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    // The encoded slash makes libcurl enter "/" first; without it the path would start in the
    // login directory. A directory "a b" gives "/%2F/a%20b/".
    std::string url = "/%2F";
    for (const std::string& component : path) {
        url += '/';
        for (const char c : component) {
            // Unsigned, because a negative char shifted right would index outside Hex; the bytes
            // C3 A9 become "%C3%A9".
            const auto byte = static_cast<unsigned char>(c);
            if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~') {
                url += c;
            } else {
                url += '%';
                url += Hex[byte >> 4];
                url += Hex[byte & 0x0f];
            }
        }
    }
    if (directory) {
        url += '/';
    }
    return url;
}

std::string CommandPathOf(const TFtpPath& path)
{
    std::string command;
    for (const std::string& component : path) {
        command += "/" + component;
    }
    return command.empty() ? "/" : command;
}

} // namespace Remotefilestorage
