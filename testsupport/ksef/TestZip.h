#pragma once

// ZIP archives in memory on libzip, for the fake's exports and the tests that open what the client
// joined.

#include <string>
#include <utility>
#include <vector>

namespace KsefTest {

// The files (name, bytes) stored in a new archive.
std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& files);
// The names and contents of the archive's files; empty when libzip cannot open it.
std::vector<std::pair<std::string, std::string>> UnzipAll(const std::string& archive);

} // namespace KsefTest
