/*
 * Works out a program's version texts and the folders it reads from and writes to. The constructor
 * copies the version texts, while derived classes fill in the title, the file names and the data
 * folder name. Folder methods compute their answer anew on each call from the executable's path or
 * the environment, and return it with a trailing slash so that callers can append a name directly.
 */
#include "shared/foundation/application/MyApplicationBase.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/application/Version.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Velmocommons {

namespace {

constexpr std::string_view ProductFolder = "orvanta";

std::string WithTrailingSlash(std::string path)
{
    // A path that already ends in a slash stays as it is; an empty one becomes "/".
    if (!path.ends_with('/')) {
        path += '/';
    }
    return path;
}

std::string HomeFolder()
{
    // An unset and an empty HOME are treated alike: both lead to the user database.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    // Holds the strings that the entry's pointers refer to, so it must outlive their use; the
    // return below copies the folder into a std::string first.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A missing user is no error for getpwuid_r: it returns 0 and leaves found null, so both are
    // checked.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0') {
        return found->pw_dir;
    }
    throw EFileError("The user's home folder cannot be found.");
}

// The product's folder under the XDG base folder named by the variable, or under the home-relative
// default; the XDG rules ignore a relative value.
std::string XdgFolder(const char* variable, std::string_view homeDefault)
{
    const char* base = std::getenv(variable);
    // HomeFolder is called only when the variable gives no absolute path, so a user without a home
    // folder still gets a result when the variable is set.
    const std::string folder = base != nullptr && base[0] == '/' ? std::string(base)
                                                                 : WithTrailingSlash(HomeFolder()) + std::string(homeDefault);
    return WithTrailingSlash(folder) + std::string(ProductFolder) + "/";
}

} // namespace

TVersionInfo BuildVersionInfo()
{
    // The values follow the member order of TVersionInfo. All four are strings, so swapped ones
    // would still compile.
    return {std::string(BuildVersion::ProductName), std::string(BuildVersion::ProductVersion),
            std::string(BuildVersion::FileVersion), std::string(BuildVersion::LegalCopyright)};
}

TMyApplicationBase::TMyApplicationBase(const TVersionInfo& version)
    : FPublisherEmail(BuildVersion::PublisherEmail), FPublisherWebsite(BuildVersion::PublisherWebsite)
{
    InitializeValues(version);
}

void TMyApplicationBase::InitializeValues(const TVersionInfo& version)
{
    FFileVersion = version.FileVersion;
    FProductName = version.ProductName;
    FProductVersion = version.ProductVersion;
    FCopyright = version.LegalCopyright;
}

std::string TMyApplicationBase::GetDirectory() const
{
    std::error_code error;
    // On Linux this link names the running executable, whatever the working directory is.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw EFileError("The program's folder cannot be found: " + error.message());
    }
    return WithTrailingSlash(executable.parent_path().string());
}

std::string TMyApplicationBase::GetDataDirectory() const
{
    const std::string directory = GetDirectory();
    // The ".." is removed in the text alone: from "/opt/orvanta/bin/" and "kvclient" comes
    // "/opt/orvanta/share/kvclient".
    const std::filesystem::path installed =
        (std::filesystem::path(directory) / ".." / "share" / FDataFolder).lexically_normal();
    std::error_code error;
    // An empty name would otherwise select the share folder itself. With the error argument a
    // failed check counts as "no such folder" instead of throwing.
    if (!FDataFolder.empty() && std::filesystem::is_directory(installed, error)) {
        return WithTrailingSlash(installed.string());
    }
    return directory;
}

std::string TMyApplicationBase::GetHintsDirectory() const
{
    return GetDataDirectory() + "Hints/";
}

std::string TMyApplicationBase::GetShortName() const
{
    return FTitle + " " + FProductVersion + FVersionSuffix;
}

std::string TMyApplicationBase::GetConfigDirectory() const
{
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

std::string TMyApplicationBase::GetUserDataDirectory() const
{
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

} // namespace Velmocommons
