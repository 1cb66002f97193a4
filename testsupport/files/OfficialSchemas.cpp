#include "testsupport/files/OfficialSchemas.h"

#include "testsupport/files/XsdValidation.h"

#include <libxml/catalog.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlIO.h>

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace TestSupport {

namespace {

struct TXmlFree
{
    void operator()(xmlChar* text) const { xmlFree(text); }
};

// The catalog's file for an address it maps, else the address; the loader of libxml2 that follows
// refuses every network address, so an unmapped import fails instead of downloading.
xmlParserInputPtr CatalogLoader(const char* url, const char* id, xmlParserCtxtPtr context)
{
    if (url != nullptr) {
        const auto* address = reinterpret_cast<const xmlChar*>(url);
        std::unique_ptr<xmlChar, TXmlFree> resolved(xmlCatalogResolveURI(address));
        if (!resolved)
            resolved.reset(xmlCatalogResolveSystem(address));
        if (resolved)
            return xmlNoNetExternalEntityLoader(reinterpret_cast<const char*>(resolved.get()), id, context);
    }
    return xmlNoNetExternalEntityLoader(url, id, context);
}

void LoadCatalogOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const std::filesystem::path catalog = OfficialSchemasFolder() / "catalog.xml";
        xmlInitializeCatalog();
        if (xmlLoadCatalog(catalog.c_str()) != 0)
            throw std::runtime_error("cannot load the schema catalog " + catalog.string());
        xmlSetExternalEntityLoader(&CatalogLoader);
    });
}

} // namespace

std::filesystem::path OfficialSchemasFolder()
{
    const std::filesystem::path folder =
        std::filesystem::weakly_canonical(std::filesystem::path(KV_REPOSITORY_DIR) / ".." / "shared" / "schemas");
    if (!std::filesystem::is_regular_file(folder / "catalog.xml"))
        throw std::runtime_error("the official schemas are missing: no catalog.xml in " + folder.string());
    return folder;
}

std::filesystem::path OfficialSchemaFile(const std::string& relative)
{
    const std::filesystem::path file = OfficialSchemasFolder() / relative;
    if (!std::filesystem::is_regular_file(file))
        throw std::runtime_error("the official schema is missing: " + file.string());
    return file;
}

std::vector<std::string> OfficialXsdErrors(const std::string& document, const std::filesystem::path& schema)
{
    LoadCatalogOnce();
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::shared_ptr<const TCompiledXsd>> compiled;
    std::shared_ptr<const TCompiledXsd> found;
    {
        const std::lock_guard lock(mutex);
        auto& slot = compiled[schema];
        if (!slot)
            slot = std::make_shared<const TCompiledXsd>(schema);
        found = slot;
    }
    return found->Errors(document);
}

} // namespace TestSupport
