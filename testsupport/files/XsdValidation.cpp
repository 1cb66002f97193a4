/*
 * Compiles an XML Schema with libxml2 and validates documents against it, gathering the library's
 * complaints as strings. The constructor ends with a compiled schema or with the reasons why there
 * is none; each later check parses its document and runs a validation context of its own over the
 * shared schema. Schema and document errors come through the same callback, which gets the list to
 * fill as its context pointer.
 */
#include "testsupport/files/XsdValidation.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

namespace TestSupport {

namespace {

void CollectError(void* context, const xmlError* error)
{
    auto& errors = *static_cast<std::vector<std::string>*>(context);
    std::string message = error != nullptr && error->message != nullptr ? error->message : "unknown error";
    // libxml2 ends its messages with a newline, which would break the rule of one line for each
    // error.
    while (!message.empty() && message.back() == '\n') {
        message.pop_back();
    }
    errors.push_back(error != nullptr ? "line " + std::to_string(error->line) + ": " + message : message);
}

template <typename T, void (*Free)(T*)> struct TXmlDeleter
{
    void operator()(T* pointer) const { Free(pointer); }
};

} // namespace

// Defined here so that the header needs no libxml2. The destructor is defaulted below it because
// unique_ptr can delete only a complete type.
struct TCompiledXsd::TParsed
{
    std::unique_ptr<xmlSchema, TXmlDeleter<xmlSchema, xmlSchemaFree>> schema;
};

TCompiledXsd::TCompiledXsd(const std::filesystem::path& schema) : m_parsed(std::make_unique<TParsed>())
{
    std::unique_ptr<xmlSchemaParserCtxt, TXmlDeleter<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt>> parser(
        xmlSchemaNewParserCtxt(schema.c_str()));
    if (!parser) {
        m_schemaErrors.push_back("cannot read the schema " + schema.string());
        return;
    }
    xmlSchemaSetParserStructuredErrors(parser.get(), reinterpret_cast<xmlStructuredErrorFunc>(&CollectError),
                                       &m_schemaErrors);
    m_parsed->schema.reset(xmlSchemaParse(parser.get()));
    // A null schema must leave at least one message: Errors returns this list then, and an empty
    // one would read as a valid document.
    if (!m_parsed->schema && m_schemaErrors.empty())
        m_schemaErrors.push_back("cannot parse the schema " + schema.string());
}

TCompiledXsd::~TCompiledXsd() = default;

std::vector<std::string> TCompiledXsd::Errors(const std::string& document) const
{
    if (!m_parsed->schema)
        return m_schemaErrors;
    std::vector<std::string> errors;
    std::unique_ptr<xmlDoc, TXmlDeleter<xmlDoc, xmlFreeDoc>> xml(
        xmlReadMemory(document.data(), static_cast<int>(document.size()), nullptr, nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR));
    if (!xml) {
        return {"the document is no well-formed XML"};
    }
    std::unique_ptr<xmlSchemaValidCtxt, TXmlDeleter<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt>> validator(
        xmlSchemaNewValidCtxt(m_parsed->schema.get()));
    xmlSchemaSetValidStructuredErrors(validator.get(),
                                      reinterpret_cast<xmlStructuredErrorFunc>(&CollectError), &errors);
    // A non-zero result counts even when the callback stayed silent, so a failed validation never
    // comes back as an empty list.
    if (xmlSchemaValidateDoc(validator.get(), xml.get()) != 0 && errors.empty()) {
        errors.push_back("the document does not match the schema");
    }
    return errors;
}

std::vector<std::string> XsdErrors(const std::string& document, const std::filesystem::path& schema)
{
    // Compiles the schema anew on each call; for many documents one TCompiledXsd spares that.
    return TCompiledXsd(schema).Errors(document);
}

} // namespace TestSupport
