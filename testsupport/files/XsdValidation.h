#pragma once

// Validation of XML documents against an XML Schema (XSD), for tests of the XML this system writes.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

// A schema compiled once and checked against any number of documents.
class TCompiledXsd
{
public:
    explicit TCompiledXsd(const std::filesystem::path& schema);
    ~TCompiledXsd();
    TCompiledXsd(const TCompiledXsd&) = delete;
    TCompiledXsd& operator=(const TCompiledXsd&) = delete;

    // The schema's complaints about the document, one line each (empty: the document is valid). A
    // schema or a document that cannot be parsed gives its parse errors.
    std::vector<std::string> Errors(const std::string& document) const;

private:
    struct TParsed;
    std::unique_ptr<TParsed> m_parsed;
    std::vector<std::string> m_schemaErrors;
};

std::vector<std::string> XsdErrors(const std::string& document, const std::filesystem::path& schema);

} // namespace TestSupport
