#pragma once

// The official tax schemas beside the repository (../shared/schemas), for tests that check what this
// system writes and binds against them. Imports by absolute address resolve through the folder's
// catalog and never reach the network; each schema is compiled once per test process.
#include <filesystem>
#include <map>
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

// A named simple type as its file declares it, for comparisons with a binding.
struct TOfficialSimpleType
{
    // The restriction's base without its prefix ("string", "TZnakowy"); of a union, its members'.
    std::string Base;
    // The declared facets but patterns by their XSD names ("maxLength", "minInclusive").
    std::map<std::string, std::string> Facets;
    // Of a union, its members' patterns too: a text is to match one of them.
    std::vector<std::string> Patterns;
    std::vector<std::string> Enumeration;
};

// The named simple types of an official file and of the files it includes, by name.
std::map<std::string, TOfficialSimpleType> OfficialSimpleTypes(const std::string& relative);

} // namespace TestSupport
