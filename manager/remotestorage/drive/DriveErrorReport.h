#pragma once

#include <filesystem>
#include <string>

namespace Restclient {
class TRestRequest;
}

// The report file of one failed Drive request, for support: the URI, the status and the reply, in
// an owner-only folder. A "token" query parameter (the revocation carries the access token there)
// keeps its name and loses its value; no header is written, so no bearer token is either.
namespace Remotefilestorage {

// The URI with every "token" parameter's value blanked.
std::string UriWithoutToken(const std::string& uri);
// Writes the report into folder (made owner-only when missing) and returns its path; empty when
// folder is empty or nothing could be written.
std::filesystem::path WriteErrorReport(const std::filesystem::path& folder, const Restclient::TRestRequest& request);

} // namespace Remotefilestorage
