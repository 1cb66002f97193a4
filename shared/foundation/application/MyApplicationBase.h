#pragma once

#include <cstdint>
#include <string>

namespace Velmocommons {

// The texts of a program's version block.
struct TVersionInfo
{
    std::string ProductName;
    std::string ProductVersion;
    std::string FileVersion;
    std::string LegalCopyright;
};

// The version block this build carries (made from the project's version).
TVersionInfo BuildVersionInfo();

// What every program knows of itself: title, version texts, file names and folders.
//
// Folders, as Linux keeps them: the program's own read-only files (the Hints folder) lie in its data
// folder, <prefix>/share/<program>/ beside the <prefix>/bin/ that holds the installed program, or
// beside the executable in the build tree; the files a program writes for its user (INI files, the
// settings store) lie in the configuration folder, $XDG_CONFIG_HOME/orvanta/, or ~/.config/orvanta/
// when XDG_CONFIG_HOME is unset.
class TMyApplicationBase
{
public:
    explicit TMyApplicationBase(const TVersionInfo& version = BuildVersionInfo());
    TMyApplicationBase(const TMyApplicationBase&) = delete;
    TMyApplicationBase& operator=(const TMyApplicationBase&) = delete;
    virtual ~TMyApplicationBase() = default;

    const std::string& Title() const { return FTitle; }
    const std::string& ProductVersion() const { return FProductVersion; }
    const std::string& FileVersion() const { return FFileVersion; }
    const std::string& ProductName() const { return FProductName; }
    const std::string& VersionSuffix() const { return FVersionSuffix; }
    const std::string& PublisherEmail() const { return FPublisherEmail; }
    const std::string& PublisherWebsite() const { return FPublisherWebsite; }
    // File names; the INI file lies in the configuration folder.
    const std::string& IniFile() const { return FIniFile; }
    const std::string& DataFile() const { return FDataFile; }
    // Sent with the login request.
    const std::string& VersionSign() const { return FVersionSign; }
    const std::string& ArchiveVersionSign() const { return FArchiveVersionSign; }
    std::uint32_t AppId() const { return FAppId; }
    // Relative to the program's folder.
    const std::string& HelpFile() const { return FHelpFile; }
    const std::string& Copyright() const { return FCopyright; }
    const std::string& Mutex() const { return FMutex; }
    // The name of the program's folder under share/.
    const std::string& DataFolder() const { return FDataFolder; }

    // The folder of the running executable, with a trailing "/"; EFileError when it cannot be found.
    virtual std::string GetDirectory() const;
    // With a trailing "/": ../share/<DataFolder>/ from the program's folder when that exists (an
    // installed program), else the program's folder (the build tree).
    std::string GetDataDirectory() const;
    virtual std::string GetHintsDirectory() const;
    // Title, a space, product version and version suffix.
    virtual std::string GetShortName() const;
    // With a trailing "/"; EFileError when the user has no home folder.
    std::string GetConfigDirectory() const;
    // The files a program keeps for its user that are no settings: $XDG_DATA_HOME/orvanta/, or
    // ~/.local/share/orvanta/; with a trailing "/"; EFileError when the user has no home folder.
    std::string GetUserDataDirectory() const;

protected:
    std::string FTitle;
    std::string FProductVersion;
    std::string FFileVersion;
    std::string FProductName;
    std::string FVersionSuffix;
    std::string FPublisherEmail;
    std::string FPublisherWebsite;
    std::string FIniFile;
    std::string FDataFile;
    std::string FVersionSign;
    std::string FArchiveVersionSign;
    std::uint32_t FAppId = 0;
    std::string FHelpFile;
    std::string FCopyright;
    std::string FMutex;
    std::string FDataFolder;

private:
    void InitializeValues(const TVersionInfo& version);
};

} // namespace Velmocommons
