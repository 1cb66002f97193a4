/*
 * Tries a second location for a missing file by swapping the first character of its path, and
 * changes the path only once that candidate is known to exist.
 */
#include "shared/printouts/templates/CorrectFilePath.h"

#include <filesystem>
#include <system_error>

namespace Docoutput {

namespace {

bool FileExists(const std::string& path)
{
    std::error_code error;
    // The error_code overload gives false instead of throwing; a directory doesn't count either.
    return std::filesystem::is_regular_file(path, error);
}

std::string ProgramPath()
{
    std::error_code error;
    // On failure this is an empty string, which makes the caller below leave the path alone.
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

} // namespace

void CorrectFilePath(std::string& path)
{
    CorrectFilePath(path, ProgramPath());
}

void CorrectFilePath(std::string& path, std::string_view programPath)
{
    if (path.empty() || programPath.empty() || FileExists(path)) {
        return;
    }
    std::string moved = path;
    moved[0] = programPath[0];
    if (FileExists(moved)) {
        path = std::move(moved);
    }
}

} // namespace Docoutput
