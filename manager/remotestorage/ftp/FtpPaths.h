#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Paths on an FTP server as the client holds them: the components from the server's root.
namespace Remotefilestorage {

using TFtpPath = std::vector<std::string>;

// The components of a default directory ("/backups//daily/" gives backups, daily; "/" and "\" both
// separate; the path is trimmed, its components are not); nullopt for a blank path, one without components,
// or one with "." or "..", which would lead out of the walk.
std::optional<TFtpPath> SplitDefaultDir(std::string_view text);

// The path for a URL, every component percent-encoded, from the root ("/%2F/a%20b/"), ending with
// "/" for a directory.
std::string UrlPathOf(const TFtpPath& path, bool directory);
// The path as a command names it ("/a b/c"); "/" for the root.
std::string CommandPathOf(const TFtpPath& path);

} // namespace Remotefilestorage
