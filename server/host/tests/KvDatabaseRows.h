#pragma once

// Every row of kv.dat, the AUTOINCREMENT counters included, for the tests of this folder that show a
// refused write stored nothing.
#include "testsupport/server/ServerTestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

namespace KvServerTest {

inline std::vector<std::string> DatabaseRows(const std::filesystem::path& database)
{
    std::vector<std::string> rows;
    for (const std::string& table : ServerTest::QueryRows(
             database, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        for (std::string& row :
             ServerTest::QueryRows(database, "SELECT * FROM " + table + " ORDER BY rowid")) {
            rows.push_back(table + ": " + std::move(row));
        }
    }
    return rows;
}

} // namespace KvServerTest
