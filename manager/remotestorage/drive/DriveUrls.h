#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The pieces of the URLs that Google hands back: the upload session's address and the redirect's
// query. Values come back percent-decoded once, so that sending them again encodes them only once.
namespace Remotefilestorage {

using TQueryPairs = std::vector<std::pair<std::string, std::string>>;

// "%XX" to its byte and "+" to a space; a "%" without two hex digits stays as it is.
std::string PercentDecode(std::string_view text);
// The pairs of "a=1&b=2", decoded; a pair without "=" has an empty value.
TQueryPairs SplitQuery(std::string_view query);
// The text before "?" split at its last "/" or "\" into base and resource (the separator kept with
// the resource); the text after "?" into its pairs.
void SplitUrl(std::string_view url, std::string& base, std::string& resource, TQueryPairs& pairs);

} // namespace Remotefilestorage
