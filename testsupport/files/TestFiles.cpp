/*
 * Supplies the file helpers that the test fixtures build on. FreshTestFolder derives a folder name
 * from the process and the running test, SourceFolder finds the directory of a source file, and
 * ExpectMatchesGoldenFile combines ReadFile and WriteFile to compare or renew expected output.
 */
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace TestSupport {

std::filesystem::path FreshTestFolder(std::string_view kind)
{
    // The process id keeps test processes running side by side out of each other's folders.
    std::string name = "kv-" + std::string(kind) + "-" + std::to_string(::getpid());
    if (const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info()) {
        name += std::string("-") + test->test_suite_name() + "-" + test->name();
    }
    // Names of parameterised tests contain slashes, which would create nested folders: "Suite/0"
    // becomes "Suite_0".
    std::replace(name.begin(), name.end(), '/', '_');
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

std::string SourceFolder(std::source_location caller)
{
    return SourceFolderOf(caller.file_name());
}

std::string SourceFolderOf(std::string_view file)
{
    std::filesystem::path path(file);
    if (path.is_relative()) {
        std::filesystem::path rest;
        for (const std::filesystem::path& step : path) {
            // Only leading steps are dropped: "../../tests/a.cpp" becomes "tests/a.cpp", while a
            // ".." after a named folder stays.
            if (!(rest.empty() && step == "..")) {
                rest /= step;
            }
        }
        path = std::filesystem::path(KV_REPOSITORY_DIR) / rest;
    }
    return path.parent_path().string();
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& content)
{
    // A bare file name has no parent, and there is then no folder to create.
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    std::ofstream(path, std::ios::binary) << content;
}

unsigned FileMode(const std::filesystem::path& path)
{
    struct stat info
    {
    };
    // The mask removes the file type and keeps the permission bits: 0100644 gives 0644.
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

void ExpectMatchesGoldenFile(const std::string& actual, const std::filesystem::path& golden)
{
    const char* update = std::getenv("KV_UPDATE_GOLDEN");
    if (update != nullptr && std::string_view(update) == "1") {
        WriteFile(golden, actual);
    }
    // Also runs after a rewrite, so golden text that did not reach the file still fails the test.
    EXPECT_EQ(actual, ReadFile(golden)) << "KV_UPDATE_GOLDEN=1 rewrites " << golden;
}

} // namespace TestSupport
