/*
 * Builds the URL byte by byte from the path's string, so a character of several bytes becomes
 * several percent groups.
 */
#include "client/ksef/visualizer/FileUrl.h"

namespace Ksefvisualizer {

std::string FileUrlOf(const std::filesystem::path& path)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : path.string()) {
        // Where char is signed, a byte above 0x7F would be negative and index Hex out of bounds. A
        // blank, 0x20, becomes "%20".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~' || byte == '/';
        if (unreserved) {
            url += c;
        } else {
            url += '%';
            url += Hex[byte >> 4];
            url += Hex[byte & 0x0F];
        }
    }
    return url;
}

} // namespace Ksefvisualizer
