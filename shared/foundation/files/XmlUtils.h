#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// libxml2's own types, declared here so that the many includers of this header do not see libxml2.
struct _xmlDoc;
struct _xmlNode;
struct _xmlAttr;

namespace Velmocommons {

class XmlElement;
class XmlAttribute;

// Texts read from a parsed document: UTF-8, with the XML entities and character references decoded.
// A null element or attribute, or an index without content item, gives the empty text.

// The index-th content item (the text between child elements, CDATA sections included), 0-based.
std::string GetXmlContentText(XmlElement element, int index);
// The tag as written, namespace prefix included.
std::string GetXmlElementName(XmlElement element);
// raw keeps the value in its encoded form: "&", "<", ">", the double quote and CR as entities.
std::string GetXmlAttributeText(XmlAttribute attribute, bool raw);

// An attribute of a parsed document; valid while its document lives. Default-constructed: null.
class XmlAttribute
{
public:
    XmlAttribute() = default;
    explicit operator bool() const { return m_attr != nullptr; }

private:
    explicit XmlAttribute(_xmlAttr* attr) : m_attr(attr) {}

    _xmlAttr* m_attr = nullptr;

    friend class XmlElement;
    friend std::string GetXmlAttributeText(XmlAttribute attribute, bool raw);
};

// An element of a parsed document; valid while its document lives. Default-constructed: null.
class XmlElement
{
public:
    XmlElement() = default;
    explicit operator bool() const { return m_node != nullptr; }

    // In document order.
    std::vector<XmlElement> ChildElements() const;
    int ContentCount() const;
    // Looked up by the name as written, prefix included; null when the element has none such.
    XmlAttribute Attribute(std::string_view name) const;
    // Looked up by local name and namespace; an empty namespace means an attribute without prefix.
    XmlAttribute Attribute(std::string_view localName, std::string_view namespaceUri) const;

    // The tag without its prefix, and the namespace the element stands in (empty when none). Valid
    // while the document lives; documents that write prefixes differently compare equal by these.
    std::string_view LocalName() const;
    // LocalName() == name, without measuring the whole name first (trees compare names often).
    bool HasLocalName(std::string_view name) const;
    std::string_view NamespaceUri() const;

private:
    explicit XmlElement(_xmlNode* node) : m_node(node) {}

    _xmlNode* m_node = nullptr;

    friend class XmlDocument;
    friend std::string GetXmlContentText(XmlElement element, int index);
    friend std::string GetXmlElementName(XmlElement element);
};

// A parsed XML document, which owns every element and attribute read from it. Safe to use from
// several threads at once as long as each document stays with one thread.
class XmlDocument
{
public:
    // The text is UTF-8 unless its declaration names another encoding. Nothing outside the text is
    // ever read: no network, no external DTD, and a document declaring entities is refused.
    // EXmlError when the text is no well-formed document with a root element.
    // dropLayout: the line breaks and indentation between elements of element-only content are
    // left out (text of a leaf, blank or not, and of mixed content stays), for readers that never
    // look at them and walk the elements of large documents.
    static XmlDocument Parse(std::string_view text, bool dropLayout = false);

    XmlElement Root() const;

private:
    struct Deleter
    {
        void operator()(_xmlDoc* doc) const;
    };

    explicit XmlDocument(_xmlDoc* doc) : m_doc(doc) {}

    std::unique_ptr<_xmlDoc, Deleter> m_doc;
};

} // namespace Velmocommons
