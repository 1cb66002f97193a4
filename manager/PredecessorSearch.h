#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Kvmanager {

// The read-only view of the system's uninstall entries that the search for the predecessor's
// database walks. Linux keeps no such registry: the program's view answers nothing, and the user
// picks the file.
class TUninstallEntries
{
public:
    virtual ~TUninstallEntries() = default;
    // The entries' names in the registry's order.
    virtual std::vector<std::string> EntryNames() const = 0;
    // The entry's installation folder; none when the entry or its value is missing.
    virtual std::optional<std::string> InstallLocation(const std::string& entry) const = 0;
};

// The view of this platform, which has no uninstall entries.
class TNoUninstallEntries : public TUninstallEntries
{
public:
    std::vector<std::string> EntryNames() const override { return {}; }
    std::optional<std::string> InstallLocation(const std::string&) const override { return std::nullopt; }
};

// The predecessor's data file "lm.dat" in the folder of the first entry whose name begins with
// "lumeo" in any letter case, has a non-empty installation folder and holds the file there.
std::optional<std::filesystem::path> FindLmDatabase(const TUninstallEntries& entries);

} // namespace Kvmanager
