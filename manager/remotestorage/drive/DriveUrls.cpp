/*
 * Takes URLs and query strings apart, keeping the pairs in their order. SplitUrl cuts at the
 * question mark and passes the rest to SplitQuery, which separates the pairs before PercentDecode
 * turns escapes into bytes.
 */
#include "manager/remotestorage/drive/DriveUrls.h"

namespace Remotefilestorage {

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::string PercentDecode(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a closing %4 is copied as it is. %2F gives 2 *
        // 16 + 15 = 47, the slash. Decoded bytes are not looked at again, so %2541 yields %41.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else if (text[i] == '+') {
            decoded += ' ';
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// Cutting comes before decoding, so an escaped & or = stays inside its value. Empty pairs are
// dropped and only the first = separates: a=1&&b&c=x=y gives a with 1, b with nothing and c with
// x=y.
TQueryPairs SplitQuery(std::string_view query)
{
    TQueryPairs pairs;
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        if (!pair.empty()) {
            const std::size_t equals = pair.find('=');
            pairs.emplace_back(PercentDecode(pair.substr(0, equals)),
                               equals == std::string_view::npos ? std::string() : PercentDecode(pair.substr(equals + 1)));
        }
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
    }
    return pairs;
}

void SplitUrl(std::string_view url, std::string& base, std::string& resource, TQueryPairs& pairs)
{
    const std::size_t question = url.find('?');
    const std::string_view address = url.substr(0, question);
    // Only the part before the question mark is searched, so slashes in the query do not count.
    // Without a slash the base is empty and the whole address is the resource.
    const std::size_t slash = address.find_last_of("/\\");
    base = std::string(address.substr(0, slash == std::string_view::npos ? 0 : slash));
    resource = std::string(slash == std::string_view::npos ? address : address.substr(slash));
    pairs = question == std::string_view::npos ? TQueryPairs() : SplitQuery(url.substr(question + 1));
}

} // namespace Remotefilestorage
