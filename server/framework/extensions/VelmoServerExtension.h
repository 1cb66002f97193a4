#pragma once

#include "server/framework/extensions/VelmoServerExtensionApi.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

namespace Velmoserver {

class TFieldsArray;
class TObjectsArray;
class TTablesArray;
struct TAccessRightsRecord;
class TVelmoServer;
class TVelmoServerThread;

// One server extension: a shared library loaded into the server, whose ten exported procedures are
// called through the wrappers below. Every wrapper of a library that is not loaded answers "no".
//
// A loaded library is called from every request thread at once; each call gets its own arrays and
// context. The library stays loaded until Unload (the destructor does not unload it).
class TVelmoServerExtension
{
public:
    explicit TVelmoServerExtension(TVelmoServer& server);
    TVelmoServerExtension(const TVelmoServerExtension&) = delete;
    TVelmoServerExtension& operator=(const TVelmoServerExtension&) = delete;
    virtual ~TVelmoServerExtension();

    // Add the records the library returns to the catalog.
    virtual void InitializeTables(TTablesArray& tables);
    virtual void InitializeObjects(TObjectsArray& objects);
    virtual void InitializeFields(TFieldsArray& fields);

    // Loads the library of FilePath and adds its catalog entries; false (and nothing stays loaded)
    // when it cannot be loaded or lacks one of the ten procedures, with the reason in error.
    virtual bool Load(std::string& error);
    virtual bool Unload();
    bool IsLoaded() const { return FModule != nullptr; }

    // Hands the library the user's values ("1=" and the id, then "column=value" per property) and the
    // rights found so far, and takes back the rights as the library leaves them. False denies the
    // user's rights.
    virtual bool InitializeAccessRights(const Datacore::TBasicDataObject& user, TAccessRightsRecord& rights);
    // The SQL the library gives for the query (empty when none); handled tells whether it claimed it.
    virtual std::string MakeQuery(std::int32_t queryId, const std::vector<std::string>& params, bool& handled,
                                  const TVelmoServerThread& request);
    // True when the library handled the extended action; reply is then its text (empty when none).
    virtual bool ExAction(std::int32_t action, const TVelmoServerThread& request, std::string& reply,
                          std::int32_t& errorCode);
    virtual bool InitializeDatabase();
    // A data object of the type read from the object XML that the library gives; null when none.
    virtual std::unique_ptr<Datacore::TBasicDataObject> CreateCustomDataObject(std::int32_t typeId,
                                                                               bool flag);
    virtual bool SkipTableFromBackup(std::int32_t tableId);

    const std::string& FilePath() const { return FFilePath; }
    void SetFilePath(std::string path) { FFilePath = std::move(path); }

private:
    struct TEntryPoints
    {
        TVelmoExtInitializeAccessRights InitializeAccessRights = nullptr;
        TVelmoExtMakeQuery MakeQuery = nullptr;
        TVelmoExtExAction ExAction = nullptr;
        TVelmoExtFreeMem FreeMem = nullptr;
        TVelmoExtInitializeTables InitializeTables = nullptr;
        TVelmoExtInitializeObjects InitializeObjects = nullptr;
        TVelmoExtInitializeFields InitializeFields = nullptr;
        TVelmoExtInitializeDatabase InitializeDatabase = nullptr;
        TVelmoExtCreateCustomDataObject CreateCustomDataObject = nullptr;
        TVelmoExtSkipTableFromBackup SkipTableFromBackup = nullptr;
    };

    // The text of a returned block when it is one (a pointer, a length and a zero as its last byte);
    // the block goes back to the library in every case.
    std::string AcceptText(char* text, std::int32_t length) const;
    // Hands a record array back to the library.
    void FreeRecords(const void* records) const;

    TVelmoServer& FServer;
    std::string FFilePath;
    void* FModule = nullptr;
    std::unique_ptr<TEntryPoints> FEntries;
};

} // namespace Velmoserver
