#pragma once

// Files of tests and benchmarks: a fresh temporary folder per test, whole-file reads and writes,
// golden files and permission bits. Failures of the file system surface as test failures or as the
// exceptions of std::filesystem; nothing here is for the program itself.
#include <filesystem>
#include <string>
#include <string_view>

namespace TestSupport {

// An empty folder "<temp>/kv-<kind>-<pid>-<suite>-<test>" for the running test (any old one of that
// name removed first); outside a test the suite and test parts are left out.
std::filesystem::path FreshTestFolder(std::string_view kind);

// The file's bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// Writes the bytes, making the parent folders first.
void WriteFile(const std::filesystem::path& path, const std::string& content);
// The permission bits of the file (0 when it does not exist).
unsigned FileMode(const std::filesystem::path& path);

// Expects the text to equal the golden file's; with KV_UPDATE_GOLDEN=1 in the environment the
// golden file is rewritten first (after an intended change). Golden files lie beside their test
// source: pass KV_TEST_SOURCE_DIR "/<name>", the folder every test executable is compiled with.
void ExpectMatchesGoldenFile(const std::string& actual, const std::filesystem::path& golden);

} // namespace TestSupport
