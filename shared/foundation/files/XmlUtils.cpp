#include "shared/foundation/files/XmlUtils.h"

#include "shared/foundation/application/Exceptions.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <cstring>
#include <mutex>

namespace Velmocommons {

namespace {

struct ParserContextDeleter
{
    void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};

struct ParseState
{
    bool entityDeclared = false;
};

// Entities are the way in for outside files and for exponential expansion; none of the documents
// this system reads needs them, so the parser stops at the first declaration.
void RefuseEntityDeclaration(void* ctx, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*)
{
    auto* ctxt = static_cast<xmlParserCtxt*>(ctx);
    static_cast<ParseState*>(ctxt->_private)->entityDeclared = true;
    xmlStopParser(ctxt);
}

void RefuseUnparsedEntityDeclaration(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*,
                                     const xmlChar*)
{
    RefuseEntityDeclaration(ctx, nullptr, 0, nullptr, nullptr, nullptr);
}

std::string TakeXmlString(xmlChar* text)
{
    if (text == nullptr)
        return {};
    std::string result(reinterpret_cast<const char*>(text));
    xmlFree(text);
    return result;
}

std::string FromXmlChars(const xmlChar* text)
{
    return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}

std::string_view CharsView(const xmlChar* text)
{
    return text == nullptr ? std::string_view() : std::string_view(reinterpret_cast<const char*>(text));
}

std::string QualifiedName(const xmlNs* ns, const xmlChar* name)
{
    std::string result;
    if (ns != nullptr && ns->prefix != nullptr)
        result.append(FromXmlChars(ns->prefix)).append(":");
    return result.append(FromXmlChars(name));
}

// CDATA sections arrive as text (XML_PARSE_NOCDATA), joined with the text around them.
bool IsContentItem(const xmlNode* node)
{
    return node->type == XML_TEXT_NODE;
}

} // namespace

void XmlDocument::Deleter::operator()(_xmlDoc* doc) const
{
    xmlFreeDoc(doc);
}

XmlDocument XmlDocument::Parse(std::string_view text, bool dropLayout)
{
    // The library's first initialisation is not safe to race from request threads.
    static std::once_flag initialised;
    std::call_once(initialised, [] { xmlInitParser(); });

    if (text.size() > static_cast<std::size_t>(INT_MAX))
        throw EXmlError("The XML text is too large.");

    std::unique_ptr<xmlParserCtxt, ParserContextDeleter> ctxt(xmlNewParserCtxt());
    if (!ctxt)
        throw EXmlError("The XML parser could not be created.");
    ParseState state;
    ctxt->_private = &state;
    ctxt->sax->entityDecl = RefuseEntityDeclaration;
    ctxt->sax->unparsedEntityDecl = RefuseUnparsedEntityDeclaration;

    // No XML_PARSE_NOENT and no DTD loading: external entities and DTDs are never fetched.
    // XML_PARSE_HUGE lifts the 10 MB limit on one text (binary values travel as hex text); with
    // entities refused, nothing can grow beyond the input.
    const int options = XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_HUGE | XML_PARSE_NOERROR |
                        XML_PARSE_NOWARNING | (dropLayout ? XML_PARSE_NOBLANKS : 0);
    XmlDocument document(
        xmlCtxtReadMemory(ctxt.get(), text.data(), static_cast<int>(text.size()), nullptr, nullptr, options));

    if (state.entityDeclared)
        throw EXmlError("XML documents that declare entities are not accepted.");
    // Some failures (a text past a limit, memory) only stop the parser and leave the document cut.
    if (!document.m_doc || !ctxt->wellFormed || ctxt->disableSAX != 0) {
        const xmlError* error = xmlCtxtGetLastError(ctxt.get());
        std::string message = "The text is no well-formed XML document";
        if (error != nullptr && error->message != nullptr) {
            std::string detail = error->message;
            while (!detail.empty() && (detail.back() == '\n' || detail.back() == ' '))
                detail.pop_back();
            message += " (line " + std::to_string(error->line) + ": " + detail + ")";
        }
        throw EXmlError(message + ".");
    }
    if (!document.Root())
        throw EXmlError("The XML document has no root element.");
    return document;
}

XmlElement XmlDocument::Root() const
{
    return XmlElement(m_doc ? xmlDocGetRootElement(m_doc.get()) : nullptr);
}

std::vector<XmlElement> XmlElement::ChildElements() const
{
    std::vector<XmlElement> children;
    if (m_node == nullptr)
        return children;
    // Counted first: an invoice's body holds thousands of rows, which growing would copy many times.
    std::size_t count = 0;
    for (const xmlNode* child = m_node->children; child != nullptr; child = child->next)
        count += child->type == XML_ELEMENT_NODE ? 1 : 0;
    children.reserve(count);
    for (xmlNode* child = m_node->children; child != nullptr; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            children.push_back(XmlElement(child));
    return children;
}

int XmlElement::ContentCount() const
{
    int count = 0;
    if (m_node != nullptr)
        for (const xmlNode* child = m_node->children; child != nullptr; child = child->next)
            count += IsContentItem(child) ? 1 : 0;
    return count;
}

XmlAttribute XmlElement::Attribute(std::string_view name) const
{
    if (m_node == nullptr)
        return XmlAttribute();
    for (xmlAttr* attr = m_node->properties; attr != nullptr; attr = attr->next)
        if (QualifiedName(attr->ns, attr->name) == name)
            return XmlAttribute(attr);
    return XmlAttribute();
}

XmlAttribute XmlElement::Attribute(std::string_view localName, std::string_view namespaceUri) const
{
    if (m_node == nullptr)
        return XmlAttribute();
    for (xmlAttr* attr = m_node->properties; attr != nullptr; attr = attr->next) {
        const std::string_view uri = attr->ns != nullptr ? CharsView(attr->ns->href) : std::string_view();
        if (CharsView(attr->name) == localName && uri == namespaceUri)
            return XmlAttribute(attr);
    }
    return XmlAttribute();
}

std::string_view XmlElement::LocalName() const
{
    return m_node != nullptr ? CharsView(m_node->name) : std::string_view();
}

bool XmlElement::HasLocalName(std::string_view name) const
{
    if (m_node == nullptr || m_node->name == nullptr)
        return name.empty();
    if (name.find('\0') != std::string_view::npos)
        return false; // no element name holds one, and strncmp would stop at it
    const char* own = reinterpret_cast<const char*>(m_node->name);
    return std::strncmp(own, name.data(), name.size()) == 0 && own[name.size()] == '\0';
}

std::string_view XmlElement::NamespaceUri() const
{
    return m_node != nullptr && m_node->ns != nullptr ? CharsView(m_node->ns->href) : std::string_view();
}

std::string GetXmlContentText(XmlElement element, int index)
{
    if (element.m_node == nullptr || index < 0)
        return {};
    for (const xmlNode* child = element.m_node->children; child != nullptr; child = child->next)
        if (IsContentItem(child) && index-- == 0)
            return FromXmlChars(child->content);
    return {};
}

std::string GetXmlElementName(XmlElement element)
{
    if (element.m_node == nullptr)
        return {};
    return QualifiedName(element.m_node->ns, element.m_node->name);
}

std::string GetXmlAttributeText(XmlAttribute attribute, bool raw)
{
    if (attribute.m_attr == nullptr)
        return {};
    xmlDoc* doc = attribute.m_attr->doc;
    const xmlNode* value = attribute.m_attr->children;
    // The parser has decoded the value already; the raw form writes it back with entities.
    return TakeXmlString(raw ? xmlNodeListGetRawString(doc, value, 0) : xmlNodeListGetString(doc, value, 1));
}

} // namespace Velmocommons
