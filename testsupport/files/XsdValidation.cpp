#include "testsupport/files/XsdValidation.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <memory>

namespace TestSupport {

namespace {

void CollectError(void* context, const xmlError* error)
{
    auto& errors = *static_cast<std::vector<std::string>*>(context);
    std::string message = error != nullptr && error->message != nullptr ? error->message : "unknown error";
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

std::vector<std::string> XsdErrors(const std::string& document, const std::filesystem::path& schema)
{
    std::vector<std::string> errors;
    std::unique_ptr<xmlSchemaParserCtxt, TXmlDeleter<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt>> parser(
        xmlSchemaNewParserCtxt(schema.c_str()));
    if (!parser) {
        return {"cannot read the schema " + schema.string()};
    }
    xmlSchemaSetParserStructuredErrors(parser.get(), reinterpret_cast<xmlStructuredErrorFunc>(&CollectError),
                                       &errors);
    std::unique_ptr<xmlSchema, TXmlDeleter<xmlSchema, xmlSchemaFree>> parsed(xmlSchemaParse(parser.get()));
    if (!parsed) {
        if (errors.empty()) {
            errors.push_back("cannot parse the schema " + schema.string());
        }
        return errors;
    }
    std::unique_ptr<xmlDoc, TXmlDeleter<xmlDoc, xmlFreeDoc>> xml(
        xmlReadMemory(document.data(), static_cast<int>(document.size()), nullptr, nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR));
    if (!xml) {
        return {"the document is no well-formed XML"};
    }
    std::unique_ptr<xmlSchemaValidCtxt, TXmlDeleter<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt>> validator(
        xmlSchemaNewValidCtxt(parsed.get()));
    xmlSchemaSetValidStructuredErrors(validator.get(),
                                      reinterpret_cast<xmlStructuredErrorFunc>(&CollectError), &errors);
    if (xmlSchemaValidateDoc(validator.get(), xml.get()) != 0 && errors.empty()) {
        errors.push_back("the document does not match the schema");
    }
    return errors;
}

} // namespace TestSupport
