#pragma once

#include "server/framework/extensions/VelmoServerExtension.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Velmoserver {

class TVelmoServer;
class TVelmoServerLog;

// The server's extensions, loaded once at start-up from the server's own "Ext" folder and only read
// afterwards (request threads consult them without locks).
//
// A library runs with the server's rights, so only files that nobody but the server's user can have
// put there are loaded: the folder and each file must belong to that user and be writable by
// neither group nor others; otherwise they are refused with a log line.
class TVelmoServerExtensionsList
{
public:
    explicit TVelmoServerExtensionsList(TVelmoServer& server) : FServer(server) {}
    TVelmoServerExtensionsList(const TVelmoServerExtensionsList&) = delete;
    TVelmoServerExtensionsList& operator=(const TVelmoServerExtensionsList&) = delete;
    // Unloads every extension.
    virtual ~TVelmoServerExtensionsList();

    // Unchecked: the index must be below GetCount.
    TVelmoServerExtension& GetExtension(int index) const
    {
        return *FExtensions[static_cast<std::size_t>(index)];
    }
    int GetCount() const { return static_cast<int>(FExtensions.size()); }

    // The folder; until set, LoadExtensions takes "Ext" in the program's folder.
    const std::filesystem::path& Folder() const { return FFolder; }
    void SetFolder(std::filesystem::path folder) { FFolder = std::move(folder); }

    // Loads every "*.so" of the folder, in name order; the log may be null. No folder: nothing,
    // and nothing is logged.
    virtual void LoadExtensions(TVelmoServerLog* log);
    virtual void UnloadExtensions();
    // InitializeDatabase of every extension, a warning for each that fails.
    virtual void InitializeDatabases(TVelmoServerLog* log);

    // Every extension in order adds to the user's rights; the first that answers false denies them
    // (false) and the rest are not asked.
    bool InitializeAccessRights(const Datacore::TBasicDataObject& user, TAccessRightsRecord& rights) const;
    // Whether any extension leaves the table out of backups.
    bool SkipTableFromBackup(std::int32_t tableId) const;

private:
    TVelmoServer& FServer;
    std::filesystem::path FFolder;
    std::vector<std::unique_ptr<TVelmoServerExtension>> FExtensions;
};

} // namespace Velmoserver
