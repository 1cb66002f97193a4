// The framework's own single-row insert: the object history's rows and the records a structure
// repair creates. The whole-tree writers of the object handlers are built on top of the catalog the
// same way: table and column names from the catalog, values bound.
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include "shared/datacore/objects/BasicDataObject.h"

#include <string>

namespace Velmoserver {

namespace {

constexpr std::string_view TemporaryColumnVersion = "TMP";

} // namespace

std::uint32_t TVelmoServerThread::InsertObjectRow(const Datacore::TBasicDataObject& object,
                                                  TOnFailure onFailure)
{
    const TDBObject* entry = GetObjectsArray().GetObject(object.GetTypeId());
    sqlite3* connection = OpenConnection();
    if (entry == nullptr || connection == nullptr) {
        return 0;
    }
    const TFieldsArray& fields = GetFieldsArray();
    std::string columns;
    std::string values;
    TSqlParams params;
    for (int i = 0; i < object.GetPropertyCount(); ++i) {
        const Datacore::TObjectProperty& property = *object.GetProperty(i);
        // Temporary columns live in memory only.
        if (property.GetSinceVersion() == TemporaryColumnVersion) {
            continue;
        }
        const char* separator = params.empty() ? "" : ", ";
        params.emplace_back(PropertyToColumnText(property));
        columns += separator + fields.GetColumnName(property.GetColumnId());
        values += separator + ("?" + std::to_string(params.size()));
    }
    const std::string& table = GetTablesArray().GetTableName(entry->MainTable);
    const std::string sql = columns.empty()
                                ? "INSERT INTO " + table + " DEFAULT VALUES"
                                : "INSERT INTO " + table + " (" + columns + ") VALUES (" + values + ")";
    if (!ExecuteSql(sql, params, onFailure)) {
        return 0;
    }
    return static_cast<std::uint32_t>(sqlite3_last_insert_rowid(connection));
}

} // namespace Velmoserver
