#pragma once

// An element of a schema-bound tree, and the base of every generated element class. A generated
// class creates its children in schema order in its constructor, one declarative line each:
//
//     TLine(TXsdAtom* parent, std::string name, int typeCode = 0, TXsdStructure* structure = nullptr)
//         : TXsdElement(parent, std::move(name), typeCode, structure),
//           Number(Add<TXsdElement>("Nr", 7)), Note(Optional(Add<TXsdElement>("Note", 2))),
//           Kind(Mandatory(*AddAttribute("kind", 1)))
//     { AddChoice({&Number, &Note}); }
//
// An element without element children is a leaf: written and read through its value. Children of a
// choice group are written only when Chosen; reading sets Chosen on the alternative found (on the
// first only, with a message, when the input holds several). Elements
// are found among the input's children by local name and namespace, in any order.

#include "shared/xmlschema/tree/XsdAtom.h"

#include <initializer_list>

namespace Xsd {

class TXsdAttribute;

class TXsdElement : public TXsdAtom
{
public:
    TXsdElement(TXsdAtom* parent, std::string name, int typeCode = 0, TXsdStructure* structure = nullptr);
    TXsdElement(TXsdAtom* parent, const char* name, int typeCode = 0, TXsdStructure* structure = nullptr);
    TXsdElement(TXsdAtom* parent, std::string_view name, int typeCode = 0, TXsdStructure* structure = nullptr)
        : TXsdAtom(parent, name, typeCode, structure)
    {
    }

    int Kind() const override { return XsdKindElement; }
    // Every pass over a tree asks each node this: answered without asking the kind as well.
    bool IsElement() const override { return true; }
    void WriteXml(TXmlLineList& lines) const override;
    // x is this element's own XML element.
    void ReadXml(const Velmocommons::XmlElement& x) override;
    // A transparent list reads its items among the parent's elements: parent is the parent's XML
    // element, elements its child elements, read once by the parent for all its lists.
    virtual void ReadItems(const Velmocommons::XmlElement& parent, const std::vector<Velmocommons::XmlElement>& elements)
    {
        static_cast<void>(elements);
        ReadXml(parent);
    }
    bool IsList() const override { return false; }
    bool HasItems() const override { return false; }
    bool IsTransparent() const override { return false; }

    // Registers alternatives (children of this element) of which the schema allows one.
    virtual void AddChoice(std::initializer_list<TXsdElement*> group);
    virtual int AttributeCount() const { return static_cast<int>(Attributes().size()); }
    virtual TXsdAttribute* AttributeAt(int index) const
    {
        return Attributes()[static_cast<std::size_t>(index)];
    }
    // An alternative of the parent's choice that is not chosen.
    virtual bool IsInactiveChoice() const;
    virtual int ChoiceCount() const { return static_cast<int>(Choices().size()); }
    virtual int ChoiceSize(int group) const;
    virtual TXsdElement* ChoiceItem(int group, int index) const;
    // IgnoreValidation, then OnMissingElement, then ENoXsdElement.
    virtual void RaiseMissing(TXsdElement& child);
    // The attribute of that name when there is one already (type code then ignored), else a new one;
    // null where no attribute can stand (a sequence).
    virtual TXsdAttribute* AddAttribute(std::string name, int typeCode);
    // Letter case ignored; null when none.
    virtual TXsdAttribute* FindAttribute(std::string_view name) const;
    virtual int IndexOfAttribute(const TXsdAttribute* attribute) const;

    // Right after the node's own flags, in the room they leave.
    bool Chosen = false;
    // The element must be present.
    bool Required = true;
    // The groups of AddChoice and the attributes of AddAttribute, in order.
    const std::vector<std::vector<TXsdElement*>>& Choices() const;
    const std::vector<TXsdAttribute*>& Attributes() const;

protected:
    // The element reader over the children of x; sequences read their members with it too. An
    // omitted optional child that shares its name with a sibling is left alone: the tree holds both
    // variants of an element and the sibling is the one this document has.
    void ReadChildren(const Velmocommons::XmlElement& x);
    bool SharesName(const TXsdElement& child) const;
    // Of the alternatives of each choice that the input held (chosen), the first in the schema's
    // order stays chosen; every further one is unchosen and reported in the structure's messages.
    void KeepOneAlternative(const std::vector<TXsdElement*>& chosen);
    // The children that are elements and not unchosen alternatives, in order.
    void WriteChildren(TXmlLineList& lines) const;

private:
    // Made on first use: most elements of a large tree have neither, and a node's size counts.
    struct TExtras
    {
        std::vector<std::vector<TXsdElement*>> Choices;
        std::vector<TXsdAttribute*> Attributes;
    };
    TExtras& Extras();

    std::unique_ptr<TExtras> m_extras;
};

// Declarative helpers for bindings: mark a node optional or required where it is created.
template <class T> T& Optional(T& node)
{
    node.Required = 0;
    return node;
}

template <class T> T& Mandatory(T& node)
{
    node.Required = 1;
    return node;
}

} // namespace Xsd
