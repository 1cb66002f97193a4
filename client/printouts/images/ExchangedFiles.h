#pragma once

#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/protocol/ExtendedActions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the picture and certificate copies share: the extended action's request, the values of its
// reply, and files and folders that only their user may read (folders 0700, files 0600).
namespace Docoutput {

Datacore::TRequest ExtendedActionRequest(Protocol::TExtendedAction action);
// The value of "name=value" among the reply lines; empty when absent.
std::string ReplyValue(const std::vector<std::string>& lines, const std::string& name);

std::string LowerText(std::string text);
std::string TrimmedText(const std::string& text);

// The folder with its missing parents, each made owner-only; false when it cannot be made.
bool MakePrivateFolder(const std::filesystem::path& folder);
// Written whole under a temporary name and renamed over path, owner-only; false, with the old
// file left as it was, when it cannot be written.
bool WritePrivateFile(const std::filesystem::path& path, const std::string& bytes);
// The whole file; none when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

} // namespace Docoutput
