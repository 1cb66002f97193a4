#pragma once

// Every row of kv.dat, the AUTOINCREMENT counters included, for the tests of this folder that show a
// refused write stored nothing.
#include "testsupport/server/ServerTestSupport.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace KvServerTest {

inline std::vector<std::string> DatabaseRows(const std::filesystem::path& database)
{
    // Whatever a request asks, its session's last access and who last read an object are kept, the
    // latter after the reply: those columns are left out.
    static const std::map<std::string, std::string> bookkeeping = {
        {"tb_sessions", "id, user, sessionid, updatedicts"},
        {"tb_objectshistory",
         "id, objtype, objid, creation_time, modification_time, created_by, modified_by"},
    };
    std::vector<std::string> rows;
    for (const std::string& table : ServerTest::QueryRows(
             database, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        const auto kept = bookkeeping.find(table);
        const std::string columns = kept != bookkeeping.end() ? kept->second : "*";
        for (std::string& row :
             ServerTest::QueryRows(database, "SELECT " + columns + " FROM " + table + " ORDER BY rowid")) {
            rows.push_back(table + ": " + std::move(row));
        }
    }
    return rows;
}

} // namespace KvServerTest
