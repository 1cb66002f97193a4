/*
 * Gives each database test its own folder under the system's temporary directory, with helpers to
 * read and write files, look at permission bits and query SQLite.
 */
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder per test for database files, removed afterwards.
class DatabaseTestFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        // Names of parameterized tests contain slashes, which would make nested folders:
        // "Suite/0-Opens" becomes "Suite_0-Opens".
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id keeps test processes that run at the same time apart.
        FFolder =
            std::filesystem::temp_directory_path() / ("kv-db-" + std::to_string(::getpid()) + "-" + name);
        // A run that was killed may have left a folder of the same name.
        std::filesystem::remove_all(FFolder);
        std::filesystem::create_directories(FFolder);
    }

    void TearDown() override { std::filesystem::remove_all(FFolder); }

    std::string DatabasePath() const { return (FFolder / "kv.dat").string(); }

    static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    static void WriteFile(const std::filesystem::path& path, const std::string& content)
    {
        // The temporary stream closes at the end of the statement, so the content is written out
        // when the method returns.
        std::ofstream(path, std::ios::binary) << content;
    }

    static unsigned Mode(const std::filesystem::path& path)
    {
        struct stat info
        {
        };
        // The mask drops the file type: 0100600 gives 0600. A path that stat cannot read gives 0.
        return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
    }

    // The first column of the first row as text; "<none>" without a row, "<null>" for NULL.
    static std::string QueryText(sqlite3* connection, const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        // SQL that does not compile marks the test as failed and yields an empty text, but the
        // test goes on.
        if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(connection);
            return {};
        }
        std::string text = "<none>";
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* value = sqlite3_column_text(statement, 0);
            // The text is copied here because SQLite's pointer is no longer valid after
            // sqlite3_finalize.
            text = value == nullptr ? "<null>" : reinterpret_cast<const char*>(value);
        }
        sqlite3_finalize(statement);
        return text;
    }

    std::filesystem::path FFolder;
};
