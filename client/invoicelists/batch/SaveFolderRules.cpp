/*
 * Holds the folder decisions of saving, built on SaveFolderOf for typed text and FolderExists for
 * the disk.
 */
#include "client/invoicelists/batch/SaveFolderRules.h"

#include <filesystem>
#include <system_error>

namespace Clientinvoicelists {

std::string InitialSaveFolder(std::string_view remembered, std::string_view documentsFolder)
{
    return !remembered.empty() && FolderExists(remembered) ? std::string(remembered) : std::string(documentsFolder);
}

// The unsigned cast in blank keeps non-ASCII letters: where char is signed their bytes are
// negative and would be trimmed as blanks.
std::string SaveFolderOf(std::string_view text)
{
    // Blanks and control characters, as a typed or pasted path may carry them.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

bool StartEnabled(std::string_view text)
{
    return !SaveFolderOf(text).empty();
}

bool FolderExists(std::string_view folder)
{
    // With an error code, a path that cannot be queried yields false instead of an exception.
    std::error_code error;
    return !folder.empty() && std::filesystem::is_directory(std::filesystem::path(folder), error);
}

} // namespace Clientinvoicelists
