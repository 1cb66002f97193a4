/*
 * Builds the namespace declarations for the root element of a JPK_V7 file from a table of paths
 * under one host. The version selects the row, the variant selects the default namespace, and the
 * prefixed ones are shared by both variants.
 */
#include "shared/statutory/jpkv7/binding/JpkV7Variant.h"

#include <stdexcept>
#include <utility>

namespace JpkV7Common {

namespace {

constexpr const char* Host = "http://crd.gov.pl/";

struct TVersionNamespaces
{
    const char* Monthly;
    const char* Quarterly;
    // Prefix and path of the e-Declaration namespaces the version declares.
    std::vector<std::pair<const char*, const char*>> Shared;
};

// Rows are found by version minus one, so their order matters. In the third row the quarterly
// number is the lower one, unlike in the first two.
const TVersionNamespaces Versions[] = {
    {"wzor/2020/05/08/9393/",
     "wzor/2020/05/08/9394/",
     {{"etd", "xml/schematy/dziedzinowe/mf/2020/03/11/eD/DefinicjeTypy/"}}},
    {"wzor/2021/12/27/11148/",
     "wzor/2021/12/27/11149/",
     {{"etd", "xml/schematy/dziedzinowe/mf/2021/06/08/eD/DefinicjeTypy/"}}},
    {"wzor/2025/12/19/14090/",
     "wzor/2025/12/19/14089/",
     {{"kk", "xml/schematy/dziedzinowe/mf/2023/09/06/eD/KodyKrajow/"},
      {"kus", "xml/schematy/dziedzinowe/mf/2022/01/05/eD/KodyUrzedowSkarbowych/"},
      {"etd", "xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"}}},
};

} // namespace

std::vector<std::string> JpkV7Namespaces(int version, bool quarterly)
{
    if (version < 1 || version > 3)
        throw std::out_of_range("no JPK_V7 structure version " + std::to_string(version));
    const TVersionNamespaces& names = Versions[version - 1];
    std::string root = "xmlns=\"";
    root.append(Host).append(quarterly ? names.Quarterly : names.Monthly).append("\"");
    std::vector<std::string> declarations{std::move(root)};
    for (const auto& [prefix, path] : names.Shared)
        declarations.push_back(std::string("xmlns:") + prefix + "=\"" + Host + path + "\"");
    // The schema namespace comes last for every version; the written root tag follows this order.
    declarations.push_back("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"");
    return declarations;
}

} // namespace JpkV7Common
