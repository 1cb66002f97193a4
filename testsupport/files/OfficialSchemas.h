#pragma once

// The official tax schemas beside the repository (../shared/schemas), for tests that check what this
// system writes and binds against them. Imports by absolute address resolve through the folder's
// catalog and never reach the network; each schema is compiled once per test process.
#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

// The schemas folder; throws, naming where it looked, when the folder or its catalog is missing, so a
// test without the schemas fails instead of passing unchecked.
std::filesystem::path OfficialSchemasFolder();
// A file of the schemas folder by its relative path; throws like the folder when it is missing.
std::filesystem::path OfficialSchemaFile(const std::string& relative);
// As XsdErrors, with the catalog loaded and the compiled schema kept for the next call. The schema may
// be any file (a test schema importing official ones through their addresses).
std::vector<std::string> OfficialXsdErrors(const std::string& document, const std::filesystem::path& schema);

} // namespace TestSupport
