#pragma once

// An attribute of an element of a schema-bound tree. It is a child of its element and is written by
// the element into its start tag; it always holds a value (bindings use only type codes their
// factory knows). Attributes carry no namespace prefix of the document.

#include "shared/xmlschema/tree/XsdAtom.h"

namespace Xsd {

class TXsdElement;

class TXsdAttribute : public TXsdAtom
{
public:
    TXsdAttribute(TXsdAtom* parent, std::string name, int typeCode = 0, TXsdStructure* structure = nullptr);

    int Kind() const override { return XsdKindAttribute; }
    bool IsElement() const override { return false; }
    std::string QualifiedName() const override { return Name; }
    std::string XmlName() const override { return Name; }
    // Appends XmlText as a line of its own when it is not empty.
    void WriteXml(TXmlLineList& lines) const override;
    // x is the element that carries the attribute.
    void ReadXml(const Velmocommons::XmlElement& x) override;
    bool IsList() const override { return false; }
    bool HasItems() const override { return false; }
    bool IsTransparent() const override { return false; }

    // IgnoreValidation, then OnMissingAttribute, then ENoXsdAttribute.
    virtual void RaiseMissing();
    // name="escaped value"; empty when omitted and not required.
    virtual std::string XmlText() const;

    bool Required = false;
};

} // namespace Xsd
