/*
 * Compares two XML documents element by element and names the first place where they differ. Both
 * texts are parsed into trees, the trees are walked in step from their roots, and where neither
 * side has child elements the contents are brought to a normal form and compared as strings. The
 * walk stops at the first difference and hands it back as text with its path; an empty string
 * means agreement. Apart from that, placeholders in a text are replaced by fixed values chosen by
 * their names.
 */
#include "testsupport/files/XmlValueSpace.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <vector>

namespace TestSupport {

namespace {

struct TDocumentFree
{
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using TDocument = std::unique_ptr<xmlDoc, TDocumentFree>;

// Null when the text is not well-formed; libxml2 prints nothing about it, so the caller has to
// report it.
TDocument Parsed(const std::string& text)
{
    return TDocument(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

// Blank text between elements stays in the tree as nodes of its own, so it is passed over here;
// otherwise indentation would count.
std::vector<const xmlNode*> ChildElements(const xmlNode* node)
{
    std::vector<const xmlNode*> children;
    for (const xmlNode* child = node->children; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            children.push_back(child);
    return children;
}

std::string Name(const xmlNode* node)
{
    return reinterpret_cast<const char*>(node->name);
}

// The URI and not the prefix, so that two prefixes bound to one namespace agree.
std::string NamespaceOf(const xmlNode* node)
{
    return node->ns != nullptr && node->ns->href != nullptr ? reinterpret_cast<const char*>(node->ns->href)
                                                            : "";
}

std::string Content(const xmlNode* node)
{
    // libxml2 allocates this copy for the caller, so it is freed once the string holds its text.
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content != nullptr ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

// Values are compared only where both sides have no child elements. Attributes, and text standing
// beside child elements, take no part.
std::string FirstDifference(const xmlNode* a, const xmlNode* b, const std::string& path)
{
    const std::string here = path + "/" + Name(a);
    if (Name(a) != Name(b) || NamespaceOf(a) != NamespaceOf(b))
        return here + " against " + Name(b);
    const std::vector<const xmlNode*> as = ChildElements(a), bs = ChildElements(b);
    if (as.empty() != bs.empty())
        return here + ": one has elements, the other a value";
    if (as.empty()) {
        const std::string va = ValueOf(Content(a)), vb = ValueOf(Content(b));
        return va == vb ? std::string() : here + ": " + va + " against " + vb;
    }
    // The common children go before the count, so an element missing in the middle shows as a
    // name: children b, c against c alone give "/a/b against c".
    for (std::size_t i = 0; i < std::min(as.size(), bs.size()); ++i)
        if (std::string difference = FirstDifference(as[i], bs[i], here); !difference.empty())
            return difference;
    if (as.size() != bs.size())
        return here + ": " + std::to_string(as.size()) + " elements against " + std::to_string(bs.size());
    return {};
}

} // namespace

std::string ValueOf(const std::string& text)
{
    std::string collapsed;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (!blank)
            collapsed += c;
        else if (!collapsed.empty() && collapsed.back() != ' ')
            collapsed += ' ';
    }
    if (!collapsed.empty() && collapsed.back() == ' ')
        collapsed.pop_back();
    std::smatch number;
    // The greedy 0* gives one zero back when no other digit follows it, so 0.10 keeps the 0 before
    // its point; the lazy fraction leaves the closing zeros outside its group, so 12.50 gives 12
    // and 5.
    static const std::regex decimal("^(-?)0*([0-9]+?)(?:\\.([0-9]*?)0*)?$");
    if (!std::regex_match(collapsed, number, decimal))
        return collapsed;
    const std::string fraction = number[3].str();
    return number[1].str() + number[2].str() + (fraction.empty() ? "" : "." + fraction);
}

std::string ValueSpaceDifference(const std::string& first, const std::string& second)
{
    const TDocument a = Parsed(first), b = Parsed(second);
    if (a == nullptr || b == nullptr)
        return a == nullptr ? "the first document is not well-formed"
                            : "the second document is not well-formed";
    return FirstDifference(xmlDocGetRootElement(a.get()), xmlDocGetRootElement(b.get()), "");
}

std::string FilledPlaceholders(const std::string& text)
{
    static const std::regex placeholder("#([A-Za-z][A-Za-z0-9_]*)#");
    std::string out;
    auto last = text.cbegin();
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it) {
        std::string name = (*it)[1].str();
        std::transform(name.begin(), name.end(), name.begin(), ::tolower);
        out.append(last, text.cbegin() + it->position());
        // The first kind found wins: a name holding both idwew and nip gets the internal
        // identifier, so this test has to stay ahead of the next.
        if (name.find("idwew") != std::string::npos)
            out += "5265877635-00001";
        else if (name.find("nip") != std::string::npos)
            out += "5265877635";
        else if (name.find("date") != std::string::npos)
            out += "2026-03-02";
        else
            out += "17";
        last = text.cbegin() + it->position() + it->length();
    }
    out.append(last, text.cend());
    return out;
}

} // namespace TestSupport
