#pragma once

// A group of elements that together make one alternative of a choice (or an optional group). It
// writes no tag of its own: its members stand in the parent's element, where reading looks for them.

#include "shared/xmlschema/tree/XsdElement.h"

namespace Xsd {

class TXsdSequence : public TXsdElement
{
public:
    TXsdSequence(TXsdAtom* parent, std::string name, int typeCode = 0, TXsdStructure* structure = nullptr);

    int Kind() const override { return XsdKindSequence; }
    void WriteXml(TXmlLineList& lines) const override;
    // x is the parent's XML element.
    void ReadXml(const Velmocommons::XmlElement& x) override { ReadChildren(x); }
    bool IsTransparent() const override { return true; }
    // A sequence has no tag to carry attributes: none is created.
    TXsdAttribute* AddAttribute(std::string, int) override { return nullptr; }

    // True when the parent's element x holds at least one member and lacks no required member
    // outside the sequence's own choices; lists and multiplied elements never count as missing.
    virtual bool Matches(const Velmocommons::XmlElement& x) const;
};

} // namespace Xsd
