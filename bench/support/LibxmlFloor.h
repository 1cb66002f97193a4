#pragma once

// The floor of an XML writer: libxml2 building the same elements with its tree API and serialising
// them. The elements are read once from a written document; each round builds them again.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>
#include <utility>
#include <vector>

namespace LibxmlFloor {

constexpr int ParseOptions = XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_HUGE;

// One element below the root in document order: its depth, name, the text of a leaf, attributes.
struct TNode
{
    int Depth;
    std::string Name;
    std::string Text;
    std::vector<std::pair<std::string, std::string>> Attributes;
};

inline void Collect(xmlNodePtr node, int depth, std::vector<TNode>& nodes)
{
    for (xmlNodePtr child = node->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        TNode made{depth, reinterpret_cast<const char*>(child->name), {}, {}};
        if (child->ns != nullptr && child->ns->prefix != nullptr)
            made.Name = reinterpret_cast<const char*>(child->ns->prefix) + (":" + made.Name);
        bool leaf = true;
        for (xmlNodePtr inner = child->children; inner != nullptr; inner = inner->next)
            leaf = leaf && inner->type != XML_ELEMENT_NODE;
        if (leaf) {
            xmlChar* text = xmlNodeGetContent(child);
            made.Text = reinterpret_cast<const char*>(text);
            xmlFree(text);
        }
        for (xmlAttrPtr attribute = child->properties; attribute != nullptr; attribute = attribute->next) {
            xmlChar* value = xmlNodeListGetString(child->doc, attribute->children, 1);
            made.Attributes.emplace_back(reinterpret_cast<const char*>(attribute->name),
                                         reinterpret_cast<const char*>(value));
            xmlFree(value);
        }
        nodes.push_back(std::move(made));
        if (!leaf)
            Collect(child, depth + 1, nodes);
    }
}

// The elements below the root of the text.
inline std::vector<TNode> Nodes(const std::string& text)
{
    xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, ParseOptions);
    std::vector<TNode> nodes;
    Collect(xmlDocGetRootElement(doc), 0, nodes);
    xmlFreeDoc(doc);
    return nodes;
}

inline const xmlChar* X(const std::string& text)
{
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

// A namespace declared on the root under a prefix: the prefix, the namespace.
using TPrefixed = std::pair<const char*, const char*>;

// Builds root (in the namespace, with the prefixed ones declared) with the nodes below it and
// serialises it; the text's size.
inline std::size_t BuildAndSerialise(const std::vector<TNode>& nodes, const char* root, const char* nameSpace,
                                     const std::vector<TPrefixed>& prefixed = {})
{
    xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
    xmlNodePtr top = xmlNewDocNode(doc, nullptr, BAD_CAST root, nullptr);
    xmlDocSetRootElement(doc, top);
    xmlSetNs(top, xmlNewNs(top, BAD_CAST nameSpace, nullptr));
    for (const auto& [prefix, uri] : prefixed)
        xmlNewNs(top, BAD_CAST uri, BAD_CAST prefix);
    std::vector<xmlNodePtr> parents{top};
    for (const TNode& node : nodes) {
        parents.resize(static_cast<std::size_t>(node.Depth) + 1);
        xmlNodePtr made =
            xmlNewTextChild(parents.back(), nullptr, X(node.Name), node.Text.empty() ? nullptr : X(node.Text));
        for (const auto& [name, value] : node.Attributes)
            xmlNewProp(made, X(name), X(value));
        parents.push_back(made);
    }
    xmlChar* out = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(doc, &out, &size, "UTF-8");
    xmlFree(out);
    xmlFreeDoc(doc);
    return static_cast<std::size_t>(size);
}

} // namespace LibxmlFloor
