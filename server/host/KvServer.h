#pragma once

#include "server/framework/dispatch/VelmoServer.h"
#include "server/framework/dispatch/VelmoServerThread.h"

#include <memory>

namespace Velmoserver {

// The server kvserver runs: the framework with its core schema only, configured from kvserver.ini.
// The business server takes its place once it exists; until then there are no business tables, a
// file with a business schema version is refused, and the business actions answer "operation not
// supported".
class TKvServer : public TVelmoServer
{
public:
    TKvServer() { FPort = 4501; }
    ~TKvServer() override { SetActive(false); }

protected:
    void CreateSettings() override;
    // A file that cannot be read, is no INI text or holds a value out of its range is refused
    // (Velmocommons::Exception naming the key and the value); a missing file gives the defaults.
    void LoadConfiguration() override;
    // Adds the keys the file lacks, leaving its other lines as they are; a failure is a warning.
    void UpdateConfigurationFile() override;
    std::unique_ptr<TVelmoServerThread> CreateRequestObject() override;

    std::unique_ptr<TTablesArray> CreateTablesArray() override;
    std::unique_ptr<TFieldsArray> CreateFieldsArray() override;
    std::unique_ptr<TObjectsArray> CreateObjectsArray() override;
    // Only the blank business version.
    bool AcceptsCustomVersion(std::string_view version) override;
    void UpgradeCustomSchema(TSqliteConnection& connection, std::string_view from,
                             std::string_view to) override;
    bool CustomMaintenance() override;
    void UpdateCustomAuxiliaryData(TSqliteConnection& connection) override;
};

class TKvServerThread : public TVelmoServerThread
{
protected:
    // No business error codes yet.
    std::string GetCustomErrorText(int code, int detailNumber) override;
    void ExtendedAction() override;
    void RegisterBusinessSqlFunctions(sqlite3* connection) override;
};

} // namespace Velmoserver
