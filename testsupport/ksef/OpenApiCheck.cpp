/*
 * Judges requests against an OpenAPI description that is loaded once and kept as a jansson tree.
 * EndpointOf() matches a method and path to one of the description's path templates; Complaints()
 * starts from that match, checks the path parameters and then the body, and gathers findings as
 * text instead of throwing. The body check walks value and schema together, following references
 * and merging allOf on the way. Schema pointers passed between the helpers are borrowed from the
 * tree, so they hold only as long as the TOpenApi object. Lookups chain freely because jansson's
 * getters return null for a null or absent input.
 */
#include "testsupport/ksef/OpenApiCheck.h"

#include "testsupport/files/OfficialSchemas.h"

#include <jansson.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <stdexcept>

namespace KsefTest {

namespace {

// Splits at slashes and drops empty pieces, so leading, trailing and doubled slashes make no
// difference: "/auth/sessions/" gives "auth" and "sessions", and "/" gives an empty list.
std::vector<std::string> Segments(const std::string& path)
{
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start) {
            segments.push_back(path.substr(start, end - start));
        }
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return segments;
}

// The size test leaves out "{}", which has no name and is compared as literal text.
bool IsParameter(const std::string& segment)
{
    return segment.size() > 2 && segment.front() == '{' && segment.back() == '}';
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The schema with its reference followed.
const json_t* Resolved(const json_t* spec, const json_t* schema)
{
    // The limit of 16 steps ends a chain of references that leads back to itself. A name the
    // description lacks gives null, which callers must expect.
    for (int depth = 0; depth < 16 && schema != nullptr; ++depth) {
        const char* reference = json_string_value(json_object_get(schema, "$ref"));
        if (reference == nullptr) {
            return schema;
        }
        // Cutting off the 21 characters of the prefix turns "#/components/schemas/FormCode" into
        // "FormCode".
        const std::string name = std::string(reference).substr(std::string("#/components/schemas/").size());
        schema = json_object_get(json_object_get(json_object_get(spec, "components"), "schemas"), name.c_str());
    }
    return schema;
}

// An object schema's members: required ones and every known one with its schema, allOf merged.
struct TObjectShape
{
    std::set<std::string> Required;
    std::vector<std::pair<std::string, const json_t*>> Properties;
    std::string Type;
};

// Adds to the shape instead of replacing it, so the recursion over allOf sums up the members of
// all parts. Required names are a set and merge without duplicates; for the type, the last one met
// wins.
void Collect(const json_t* spec, const json_t* schema, TObjectShape& shape)
{
    schema = Resolved(spec, schema);
    if (schema == nullptr) {
        return;
    }
    if (const char* type = json_string_value(json_object_get(schema, "type"))) {
        shape.Type = type;
    }
    const json_t* required = json_object_get(schema, "required");
    for (std::size_t i = 0; i < json_array_size(required); ++i) {
        shape.Required.insert(json_string_value(json_array_get(required, i)));
    }
    const char* key = nullptr;
    json_t* value = nullptr;
    json_object_foreach(json_object_get(schema, "properties"), key, value)
    {
        // The value is a borrowed pointer into the description and is not to be released by the
        // shape's owner.
        shape.Properties.emplace_back(key, value);
    }
    const json_t* parts = json_object_get(schema, "allOf");
    for (std::size_t i = 0; i < json_array_size(parts); ++i) {
        Collect(spec, json_array_get(parts, i), shape);
    }
}

bool HasType(const json_t* value, const std::string& type)
{
    if (type == "string") {
        return json_is_string(value);
    }
    if (type == "integer") {
        return json_is_integer(value);
    }
    if (type == "boolean") {
        return json_is_boolean(value);
    }
    if (type == "object") {
        return json_is_object(value);
    }
    if (type == "array") {
        return json_is_array(value);
    }
    // An empty type, from a schema that states none, and types not listed above, such as "number",
    // accept every value.
    return true;
}

// Checks one value and recurses into the members of objects, extending the location text as it
// goes: a fault in formCode of the body is reported at "the body.formCode". For arrays only the
// type is checked, not the elements.
void CheckValue(const json_t* spec, const json_t* schema, const json_t* value, const std::string& where,
                std::vector<std::string>& complaints)
{
    TObjectShape shape;
    Collect(spec, schema, shape);
    // A schema may list properties without stating a type; without this step a string sent in
    // place of such an object would pass.
    if (shape.Type.empty() && !shape.Properties.empty()) {
        shape.Type = "object";
    }
    if (!HasType(value, shape.Type)) {
        complaints.push_back(where + " is not of type " + shape.Type);
        // Stops here because member checks on a value of the wrong type would only add follow-up
        // complaints.
        return;
    }
    if (!json_is_object(value)) {
        return;
    }
    for (const std::string& name : shape.Required) {
        // A member sent as JSON null is a non-null json_t pointer, so it counts as present.
        if (json_object_get(value, name.c_str()) == nullptr) {
            complaints.push_back(where + " lacks the required member " + name);
        }
    }
    const char* key = nullptr;
    json_t* member = nullptr;
    // The jansson macro wants a non-const pointer; the loop only reads.
    json_object_foreach(const_cast<json_t*>(value), key, member)
    {
        const auto known = std::find_if(shape.Properties.begin(), shape.Properties.end(),
                                        [&](const auto& property) { return property.first == key; });
        if (known == shape.Properties.end()) {
            // The member's null test comes second, so an unknown member is reported even when its
            // value is null, while a known one with null skips the type check.
            complaints.push_back(where + " has the unknown member " + key);
        } else if (!json_is_null(member)) {
            CheckValue(spec, known->second, member, where + "." + key, complaints);
        }
    }
}

void CheckParameter(const json_t* spec, const json_t* parameter, const std::string& value,
                    std::vector<std::string>& complaints)
{
    const json_t* schema = Resolved(spec, json_object_get(parameter, "schema"));
    const std::string name = json_string_value(json_object_get(parameter, "name"));
    const json_t* minimum = json_object_get(schema, "minLength");
    const json_t* maximum = json_object_get(schema, "maxLength");
    // A bound the schema does not state sets no limit. With minLength and maxLength both 36, a
    // value of 35 characters is reported, and the pattern below is still checked.
    if ((minimum != nullptr && static_cast<json_int_t>(value.size()) < json_integer_value(minimum)) ||
        (maximum != nullptr && static_cast<json_int_t>(value.size()) > json_integer_value(maximum))) {
        complaints.push_back("path parameter " + name + " \"" + value + "\" has the wrong length");
    }
    if (const char* pattern = json_string_value(json_object_get(schema, "pattern"))) {
        // Searches instead of matching the whole value, since schema patterns are not anchored by
        // themselves: one that must cover everything carries its own ^ and $.
        if (!std::regex_search(value, std::regex(pattern))) {
            complaints.push_back("path parameter " + name + " \"" + value + "\" does not match its pattern");
        }
    }
}

} // namespace

TOpenApi::TOpenApi()
{
    const std::string file = TestSupport::OfficialSchemaFile("ksef-api/open-api.json").string();
    // The error text is filled in by jansson when loading fails and goes into the exception. As
    // the constructor then throws, the destructor does not run, and there is no tree to release.
    json_error_t error;
    FSpec = json_load_file(file.c_str(), 0, &error);
    if (FSpec == nullptr) {
        throw std::runtime_error("cannot read " + file + ": " + error.text);
    }
}

TOpenApi::~TOpenApi()
{
    json_decref(FSpec);
}

// Goes through all templates that offer the method and have as many segments as the path, and
// keeps the match with the most literal segments. Among equals the first one met stays.
std::string TOpenApi::EndpointOf(const std::string& method, const std::string& path) const
{
    const std::vector<std::string> actual = Segments(path);
    const std::string lowerMethod = Lower(method);
    std::string best;
    // Starts below zero so that a template made of parameters alone, with 0 literal segments, can
    // still be chosen.
    int bestFixed = -1;
    const char* key = nullptr;
    json_t* operations = nullptr;
    json_object_foreach(json_object_get(FSpec, "paths"), key, operations)
    {
        if (json_object_get(operations, lowerMethod.c_str()) == nullptr) {
            continue;
        }
        const std::vector<std::string> pattern = Segments(key);
        if (pattern.size() != actual.size()) {
            continue;
        }
        int fixed = 0;
        bool matches = true;
        for (std::size_t i = 0; i < pattern.size() && matches; ++i) {
            if (IsParameter(pattern[i])) {
                continue;
            }
            matches = pattern[i] == actual[i];
            ++fixed;
        }
        // "/auth/sessions/current" wins over "/auth/sessions/{referenceNumber}".
        if (matches && fixed > bestFixed) {
            // The method keeps the caller's spelling and the key that of the description;
            // Complaints() relies on both to get the template back out of this text.
            best = method + " " + key;
            bestFixed = fixed;
        }
    }
    return best;
}

// Returns every finding it can reach, and an empty list when nothing is wrong. It gives up early
// only where later checks have nothing to work on: an unknown call or a body that does not parse.
std::vector<std::string> TOpenApi::Complaints(const std::string& method, const std::string& path,
                                              const std::string& contentType, const std::string& body) const
{
    std::vector<std::string> complaints;
    const std::string endpoint = EndpointOf(method, path);
    if (endpoint.empty()) {
        complaints.push_back("the API has no call " + method + " " + path);
        return complaints;
    }
    // Takes off the method and the blank: "GET /auth/{referenceNumber}" loses 4 characters and
    // leaves "/auth/{referenceNumber}", the key to look up.
    const std::string templatePath = endpoint.substr(method.size() + 1);
    const json_t* operation = json_object_get(json_object_get(json_object_get(FSpec, "paths"), templatePath.c_str()),
                                              Lower(method).c_str());
    const std::vector<std::string> pattern = Segments(templatePath);
    const std::vector<std::string> actual = Segments(path);
    const json_t* parameters = json_object_get(operation, "parameters");
    for (std::size_t i = 0; i < json_array_size(parameters); ++i) {
        const json_t* parameter = json_array_get(parameters, i);
        if (std::string(json_string_value(json_object_get(parameter, "in"))) != "path") {
            continue;
        }
        const std::string name = json_string_value(json_object_get(parameter, "name"));
        const auto at = std::find(pattern.begin(), pattern.end(), "{" + name + "}");
        if (at != pattern.end()) {
            // The position in the template is valid in the actual path too, because EndpointOf()
            // accepts only templates with the same number of segments.
            CheckParameter(FSpec, parameter, actual[static_cast<std::size_t>(at - pattern.begin())], complaints);
        }
    }
    const json_t* content = json_object_get(json_object_get(operation, "requestBody"), "content");
    if (content == nullptr) {
        if (!body.empty()) {
            complaints.push_back(endpoint + " takes no body, yet one came");
        }
        return complaints;
    }
    if (const json_t* json = json_object_get(content, "application/json")) {
        // Compares the beginning only, so "application/json; charset=utf-8" passes. A wrong
        // content type does not end the check; the body is still parsed.
        if (Lower(contentType).rfind("application/json", 0) != 0) {
            complaints.push_back(endpoint + " came as " + contentType + ", not as application/json");
        }
        json_error_t error;
        json_t* value = json_loadb(body.data(), body.size(), 0, &error);
        if (value == nullptr) {
            complaints.push_back(endpoint + " sent no JSON: " + error.text);
            return complaints;
        }
        CheckValue(FSpec, json_object_get(json, "schema"), value, "the body", complaints);
        // The parsed body is owned here and must be released once; the complaints hold their own
        // copies of the text.
        json_decref(value);
    } else if (json_object_get(content, "application/xml") != nullptr) {
        if (Lower(contentType).rfind("application/xml", 0) != 0) {
            complaints.push_back(endpoint + " came as " + contentType + ", not as application/xml");
        }
        // For XML only the presence of a document is checked here, not its content.
        if (body.empty()) {
            complaints.push_back(endpoint + " sent no document");
        }
    }
    return complaints;
}

// Reads the table out of the Markdown text that describes the formCode property. Lines that do not
// fit the row pattern, such as the table's heading, are passed over; a missing description gives
// an empty list.
std::vector<TFormCode> TOpenApi::OnlineSessionFormCodes() const
{
    const json_t* request =
        json_object_get(json_object_get(json_object_get(FSpec, "components"), "schemas"), "OpenOnlineSessionRequest");
    const char* text =
        json_string_value(json_object_get(json_object_get(json_object_get(request, "properties"), "formCode"), "description"));
    // Must be a named string that outlives the loop, since the regex matches point into it.
    const std::string table = text != nullptr ? text : "";
    // "| [FA (3)](https://.../schemat_FA(3)_v1-0E.xsd) | 1-0E | FA |"
    static const std::regex row(R"(\| \[([^\]]+)\]\(\S*/(\S+?\.xsd)\) \| (\S+) \| (\S+) \|)");
    std::vector<TFormCode> codes;
    // The groups are numbered by their place in the row, with the file second, but the struct
    // takes the file last. The row above gives system code "FA (3)", version "1-0E", value "FA"
    // and file "schemat_FA(3)_v1-0E.xsd".
    for (auto match = std::sregex_iterator(table.begin(), table.end(), row); match != std::sregex_iterator(); ++match)
        codes.push_back({(*match)[1].str(), (*match)[3].str(), (*match)[4].str(), (*match)[2].str()});
    return codes;
}

} // namespace KsefTest
