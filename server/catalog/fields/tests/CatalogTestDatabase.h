#pragma once

// A database in memory whose schema is made from the business catalog's own columns: every table
// with its plain columns (no SQL types) and the link columns in the tables that carry them, with the
// server's SQL functions registered. For tests of the catalog's field texts.
#include "server/catalog/fields/GxFieldsArray.h"
#include "server/catalog/tables/GxTablesArray.h"

#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class TCatalogTestDatabase
{
public:
    TCatalogTestDatabase();

    sqlite3* Handle() const { return FConnection.get(); }
    const Gxserverdatabase::TGxTablesArray& Tables() const { return FTables; }
    const Gxserverdatabase::TGxFieldsArray& Fields() const { return FFields; }
    // Table name to its column names.
    const std::map<std::string, std::vector<std::string>>& Columns() const { return FColumns; }

    // Runs the statements; fails the test with SQLite's message when one fails.
    void Execute(const std::string& sql) const;
    // The text of field id evaluated in "SELECT <text> <rest>", as SQLite writes the value as text;
    // "<null>" for NULL, "<none>" without a row, "<error> ..." when the query fails.
    std::string Value(std::uint32_t id, const std::string& rest) const;

private:
    struct TCloser
    {
        void operator()(sqlite3* connection) const { sqlite3_close(connection); }
    };

    Gxserverdatabase::TGxTablesArray FTables;
    Gxserverdatabase::TGxFieldsArray FFields;
    std::map<std::string, std::vector<std::string>> FColumns;
    std::unique_ptr<sqlite3, TCloser> FConnection;
};
