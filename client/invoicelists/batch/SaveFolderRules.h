#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the save documents dialog and the quick saves decide about the target folder: the folder
// offered at first, whether Start is enabled, and whether a folder may be written into. Reads the
// file system; any thread.
namespace Clientinvoicelists {

// The remembered folder when it still exists, else the user's documents folder (empty when the
// system gives none).
std::string InitialSaveFolder(std::string_view remembered, std::string_view documentsFolder);
// The edit's text without its outer blanks.
std::string SaveFolderOf(std::string_view text);
bool StartEnabled(std::string_view text);
bool FolderExists(std::string_view folder);

} // namespace Clientinvoicelists
