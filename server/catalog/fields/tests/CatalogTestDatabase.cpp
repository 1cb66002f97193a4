/*
 * Builds an in-memory SQLite database whose tables mirror the catalog, so that a field's text can
 * run as SQL on rows a test inserts. The constructor gathers column names from three sources into
 * one map, creates the tables from it and registers the server's SQL functions. Tests then add
 * rows with Execute and read a field with Value, both over the one connection the object owns.
 */
#include "server/catalog/fields/tests/CatalogTestDatabase.h"

#include "server/business/sqlfunctions/BusinessSqlFunctions.h"
#include "server/catalog/generated/LinkFields.h"
#include "server/catalog/tables/BusinessTypeTables.h"
#include "server/framework/db/SqlFunctions.h"

#include "shared/schema/SchemaRegistry.h"

#include <gtest/gtest.h>

using namespace Gxserverdatabase;

TCatalogTestDatabase::TCatalogTestDatabase()
{
    // The tables must be filled first: the field catalog is filled from them, and the map keys
    // below use their names.
    FTables.Fill();
    FFields.Fill(FTables);
    for (const Kvschema::TTypeTable& table : Kvschema::SchemaRegistry().Tables()) {
        for (const Kvschema::TColumnDef& column : table.Columns) {
            FColumns[std::string(table.Table)].emplace_back(column.Name);
        }
    }
    for (const TCoreTableColumn& column : BusinessColumnsOfCoreTables()) {
        FColumns[FTables.GetTableName(column.TableId)].emplace_back(column.Name);
    }
    for (const TLinkField& link : LinkFields()) {
        for (const std::uint32_t carrier : link.Carriers) {
            FColumns[FTables.GetTableName(carrier)].emplace_back(link.Column);
        }
    }
    sqlite3* connection = nullptr;
    if (sqlite3_open(":memory:", &connection) != SQLITE_OK) {
        throw std::runtime_error("cannot open a database in memory");
    }
    FConnection.reset(connection);
    std::string schema;
    // Columns get no type, so SQLite applies no affinity and a value keeps the form it was
    // inserted in: 10.0 reads back as "10.0" and 1 as "1".
    for (const auto& [table, names] : FColumns) {
        schema += "CREATE TABLE " + table + " (";
        for (std::size_t i = 0; i < names.size(); ++i) {
            schema += (i == 0 ? "" : ", ") + names[i];
        }
        schema += ");\n";
    }
    Execute(schema);
    Velmoserver::RegisterSqlFunctions(Handle());
    Gxserver::RegisterBusinessSqlFunctions(Handle(), 0);
}

void TCatalogTestDatabase::Execute(const std::string& sql) const
{
    char* error = nullptr;
    if (sqlite3_exec(Handle(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // This failure is non-fatal, so the test goes on after it; the SQL is cut to 200
        // characters because the schema script is long.
        ADD_FAILURE() << (error != nullptr ? error : "") << "\n" << sql.substr(0, 200);
    }
    sqlite3_free(error);
}

std::string TCatalogTestDatabase::Value(std::uint32_t id, const std::string& rest) const
{
    const std::string sql = "SELECT " + FFields.GetField(id) + " " + rest;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(Handle(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
        SQLITE_OK) {
        return "<error> " + std::string(sqlite3_errmsg(Handle()));
    }
    std::string value = "<none>";
    if (sqlite3_step(statement) == SQLITE_ROW) {
        // SQLite owns this text and frees it on finalize, so it is copied into the string first.
        const unsigned char* text = sqlite3_column_text(statement, 0);
        value = text != nullptr ? reinterpret_cast<const char*>(text) : "<null>";
    }
    sqlite3_finalize(statement);
    return value;
}
