#pragma once

// Validation of XML documents against an XML Schema (XSD), for tests of the XML this system writes.
#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

// The schema's complaints about the document, one line each (empty: the document is valid). A
// schema or a document that cannot be parsed gives its parse errors.
std::vector<std::string> XsdErrors(const std::string& document, const std::filesystem::path& schema);

} // namespace TestSupport
