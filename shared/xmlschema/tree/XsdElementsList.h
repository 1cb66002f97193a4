#pragma once

// A repeated complex element. Its items are its children, each named as the list; unwrapped (the
// default) they stand directly in the parent's element, wrapped they stand inside an element named
// as the list. A list that is read must make its items: TXsdElementsListOf<T> makes items of T.

#include "shared/xmlschema/tree/XsdElement.h"

namespace Xsd {

class TXsdElementsList : public TXsdElement
{
public:
    TXsdElementsList(TXsdAtom* parent, std::string name, int typeCode = 0,
                     TXsdStructure* structure = nullptr);

    int Kind() const override { return XsdKindElementsList; }
    void WriteXml(TXmlLineList& lines) const override;
    // x is the parent's element (unwrapped) or the wrapping element. A list that makes no item
    // refuses an input that holds items (EXmlError) instead of losing them.
    void ReadXml(const Velmocommons::XmlElement& x) override;
    void ReadItems(const Velmocommons::XmlElement& parent, const std::vector<Velmocommons::XmlElement>& elements) override;
    bool IsList() const override { return true; }
    bool HasItems() const override { return ChildCount() != 0; }
    bool IsTransparent() const override { return Unwrapped; }

    // A new item with this list as parent and the list's name; none in the base.
    virtual std::unique_ptr<TXsdElement> CreateItem() { return nullptr; }
    // Builders may also make an item in place: Add<TItem>(Name).
    using TXsdAtom::Add;
    virtual void Add(std::unique_ptr<TXsdElement> item) { AddChild(std::move(item)); }
    // CreateItem, then Add; null when the list makes no items.
    virtual TXsdElement* AddNew();
    virtual void Clear() { Children.clear(); }

    bool Unwrapped = true;
};

template <class T> class TXsdElementsListOf : public TXsdElementsList
{
public:
    using TXsdElementsList::TXsdElementsList;

    std::unique_ptr<TXsdElement> CreateItem() override { return Make<T>(Name); }
    T& AddItem() { return static_cast<T&>(*AddNew()); }
    T& Item(int index) const { return static_cast<T&>(*Child(index)); }
};

} // namespace Xsd
