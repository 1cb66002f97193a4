#pragma once

// The root of a schema-bound tree: writes the XML declaration and the root tag with the schema's
// namespace declarations, and loads a whole document into the tree. The declarations in Namespaces
// also tell which namespace each prefix of the binding's names stands for when reading, so input
// that writes other prefixes (or none) for the same namespaces reads the same.
//
// Loading gives false for text that is not a well-formed document (the tree untouched); missing or
// invalid content raises the framework's exceptions unless the structure suppresses them.

#include "shared/xmlschema/tree/XsdElement.h"

#include <istream>
#include <string>

namespace Xsd {

class TXsdDocument : public TXsdElement
{
public:
    TXsdDocument(std::string name, TXsdStructure* structure);

    void WriteXml(TXmlLineList& lines) const override;
    // x is the root element; its name is not compared.
    void ReadXml(const Velmocommons::XmlElement& x) override { TXsdElement::ReadXml(x); }

    // EFileError when the file cannot be read.
    virtual bool LoadFromFile(const std::string& fileName);
    virtual bool LoadFromStrings(const TXmlLineList& lines);
    virtual bool LoadFromStream(std::istream& stream);
    virtual bool LoadFromXml(std::string_view text);

    // The namespace a prefix of the binding's names stands for ("" the default namespace); empty
    // when Namespaces does not declare it.
    std::string_view NamespaceOf(std::string_view prefix) const;

    std::string Prefix;
    bool WritePrefixes = false;
    // Whole attribute texts such as xmlns="urn:x" or xmlns:p="urn:p", written in this order.
    std::vector<std::string> Namespaces;
    TXsdStructure* const OwnerStructure;
};

} // namespace Xsd
