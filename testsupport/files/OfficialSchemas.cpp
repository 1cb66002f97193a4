/*
 * Locates the schema files, validates documents against them and extracts their named simple
 * types. Both OfficialXsdErrors and OfficialSimpleTypes first run LoadCatalogOnce, which installs
 * a loader for the whole process, so addresses met while parsing are looked up in the catalog.
 * Validation then uses a shared cache of compiled schemas, whereas the type reader parses the
 * files anew on each call and walks their trees, following includes. Missing folders and files
 * raise exceptions that name the path.
 */
#include "testsupport/files/OfficialSchemas.h"

#include "testsupport/files/XsdValidation.h"

#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/uri.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlIO.h>

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace TestSupport {

namespace {

// Strings returned by libxml2 must be released with its own xmlFree; this lets unique_ptr do so on
// every path.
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
        // The address is tried as a URI entry first and as a system entry second, since a catalog
        // may map it in either way.
        std::unique_ptr<xmlChar, TXmlFree> resolved(xmlCatalogResolveURI(address));
        if (!resolved)
            resolved.reset(xmlCatalogResolveSystem(address));
        if (resolved)
            return xmlNoNetExternalEntityLoader(reinterpret_cast<const char*>(resolved.get()), id, context);
    }
    return xmlNoNetExternalEntityLoader(url, id, context);
}

// If loading throws, the once flag stays unset and the next caller tries again. The loader is
// installed last, so it takes effect only with a loaded catalog.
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

// Compares the local name only, so the prefix a schema uses (xs: or xsd:) makes no difference.
bool IsSchemaElement(const xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// A missing attribute gives an empty string, the same as an empty one.
std::string Attribute(const xmlNode* node, const char* name)
{
    std::unique_ptr<xmlChar, TXmlFree> value(xmlGetProp(node, reinterpret_cast<const xmlChar*>(name)));
    return value ? reinterpret_cast<const char*>(value.get()) : std::string();
}

void ReadRestriction(const xmlNode* restriction, TOfficialSimpleType& type)
{
    const std::string base = Attribute(restriction, "base");
    // For "xsd:string" the colon is at 3 and the text from 4 on is kept. Without a colon find
    // returns npos, which plus one wraps to 0, so the whole name stays.
    type.Base = base.substr(base.find(':') + 1);
    for (const xmlNode* facet = restriction->children; facet != nullptr; facet = facet->next) {
        if (facet->type != XML_ELEMENT_NODE)
            continue;
        const std::string name = reinterpret_cast<const char*>(facet->name);
        // Enumeration values and patterns may repeat and are collected in file order; the other
        // facets are kept by name, one value each.
        if (name == "enumeration")
            type.Enumeration.push_back(Attribute(facet, "value"));
        else if (name == "pattern")
            type.Patterns.push_back(Attribute(facet, "value"));
        else if (name != "annotation")
            type.Facets[name] = Attribute(facet, "value");
    }
}

// The inline members of a union are read into the same type: their enumerations and patterns add
// up, while Base and facets of the same name keep the value read last.
void ReadSimpleType(const xmlNode* simple, TOfficialSimpleType& type)
{
    for (const xmlNode* child = simple->children; child != nullptr; child = child->next) {
        if (IsSchemaElement(child, "restriction"))
            ReadRestriction(child, type);
        if (IsSchemaElement(child, "union"))
            for (const xmlNode* member = child->children; member != nullptr; member = member->next)
                if (IsSchemaElement(member, "simpleType"))
                    for (const xmlNode* part = member->children; part != nullptr; part = part->next)
                        if (IsSchemaElement(part, "restriction"))
                            ReadRestriction(part, type);
    }
}

void ReadTypes(const std::string& location, std::map<std::string, TOfficialSimpleType>& types)
{
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document(xmlReadFile(location.c_str(), nullptr, XML_PARSE_NONET),
                                                        &xmlFreeDoc);
    if (!document)
        throw std::runtime_error("cannot read the official schema " + location);
    // Looks only at the direct children of the root, so anonymous types nested in elements are not
    // collected.
    for (const xmlNode* node = xmlDocGetRootElement(document.get())->children; node != nullptr; node = node->next) {
        if (IsSchemaElement(node, "include")) {
            const std::string target = Attribute(node, "schemaLocation");
            // A relative location counts from the including file: "b.xsd" in "/s/a.xsd" becomes
            // "/s/b.xsd". The types found there go into the same map.
            std::unique_ptr<xmlChar, TXmlFree> address(
                xmlBuildURI(reinterpret_cast<const xmlChar*>(target.c_str()), document->URL));
            ReadTypes(reinterpret_cast<const char*>(address.get()), types);
        } else if (IsSchemaElement(node, "simpleType")) {
            ReadSimpleType(node, types[Attribute(node, "name")]);
        }
    }
}

} // namespace

std::map<std::string, TOfficialSimpleType> OfficialSimpleTypes(const std::string& relative)
{
    // Needed before reading, so that an include given by an absolute address also goes through the
    // catalog.
    LoadCatalogOnce();
    std::map<std::string, TOfficialSimpleType> types;
    ReadTypes(OfficialSchemaFile(relative).string(), types);
    return types;
}

std::filesystem::path OfficialSchemasFolder()
{
    // For a repository at /w/repo this gives /w/shared/schemas. The weak form accepts a path that
    // does not exist, which leaves the clearer error below to report it.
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
    // Keyed by the path as passed, so two spellings of one file are compiled separately.
    static std::map<std::filesystem::path, std::shared_ptr<const TCompiledXsd>> compiled;
    std::shared_ptr<const TCompiledXsd> found;
    {
        const std::lock_guard lock(mutex);
        // If compiling throws, the slot stays empty and the next call for that schema tries again.
        auto& slot = compiled[schema];
        if (!slot)
            slot = std::make_shared<const TCompiledXsd>(schema);
        found = slot;
    }
    // Validation runs after the lock is released, so the mutex covers only the lookup and the
    // compiling.
    return found->Errors(document);
}

} // namespace TestSupport
