#pragma once

// Files of tests and benchmarks: a fresh temporary folder per test, whole-file reads and writes,
// golden files and permission bits. Failures of the file system surface as test failures or as the
// exceptions of std::filesystem; nothing here is for the program itself.
#include <filesystem>
#include <source_location>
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

// The folder of the calling source file, where a test keeps its golden and sample files: the sources
// of several folders compile together, so no folder is known to the whole program.
std::string SourceFolder(std::source_location caller = std::source_location::current());
// The folder of the source FILE as the compiler named it: a compiler cache may name it relative to
// the build folder, whose "../" steps are dropped and the rest found in the repository.
std::string SourceFolderOf(std::string_view file);

// Expects the text to equal the golden file's; with KV_UPDATE_GOLDEN=1 in the environment the
// golden file is rewritten first (after an intended change). Golden files lie beside their test
// source: pass SourceFolder() + "/<name>".
void ExpectMatchesGoldenFile(const std::string& actual, const std::filesystem::path& golden);

} // namespace TestSupport
