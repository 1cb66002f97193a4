#pragma once

// An element repeated between Min and Max times, its items of class T standing directly in the
// parent's element. Positions are filled on first use through Item; Min items exist from the start.
// Input with more than Max such elements is refused (EXmlError), or cut at Max under
// IgnoreValidation, so that no item is ever looked for past the end.

#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/tree/XsdElement.h"
#include "shared/xmlschema/tree/XsdStructure.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/files/XmlUtils.h"

namespace Xsd {

template <class T, int Min, int Max> class TMultipliedXsdElement : public TXsdElement
{
    static_assert(0 <= Min && Min <= Max);

public:
    TMultipliedXsdElement(TXsdAtom* parent, std::string name, int itemTypeCode = 0,
                          TXsdStructure* structure = nullptr)
        : TXsdElement(parent, std::move(name), itemTypeCode, structure), ItemTypeCode(itemTypeCode)
    {
        ResetItems();
    }

    int Kind() const override { return XsdKindMultiplied; }
    void WriteXml(TXmlLineList& lines) const override
    {
        for (T* item : Items)
            if (item != nullptr)
                item->WriteXml(lines);
    }
    // x is the parent's element.
    void ReadXml(const Velmocommons::XmlElement& x) override { ReadItems(x, x.ChildElements()); }
    void ReadItems(const Velmocommons::XmlElement&, const std::vector<Velmocommons::XmlElement>& elements) override
    {
        Reset();
        int n = 0;
        const std::string_view local = this->LocalPartOf(this->Name);
        const std::string_view uri = this->NamespaceOfName(this->Name);
        for (const Velmocommons::XmlElement& input : elements) {
            if (!input.HasLocalName(local) || input.NamespaceUri() != uri)
                continue;
            if (n == Max) {
                if (Structure != nullptr && Structure->IgnoreValidation)
                    return;
                throw Velmocommons::EXmlError("The element " + Path() + " occurs more than " +
                                              std::to_string(Max) + " times.");
            }
            Item(n++)->ReadXml(input);
        }
    }
    bool IsList() const override { return true; }
    bool HasItems() const override { return LastIndex() >= 0; }
    bool IsTransparent() const override { return true; }

    // The item at the position, made on first use; null from Max on.
    T* Item(int index)
    {
        if (index < 0 || index >= Max)
            return nullptr;
        if (static_cast<std::size_t>(index) >= Items.size())
            Items.resize(static_cast<std::size_t>(index) + 1, nullptr);
        T*& item = Items[static_cast<std::size_t>(index)];
        if (item == nullptr)
            item = &Add<T>(Name, ItemTypeCode, Structure);
        return item;
    }
    // The highest position that holds an item; -1 when none does.
    int LastIndex() const
    {
        for (int i = static_cast<int>(Items.size()) - 1; i >= 0; --i)
            if (Items[static_cast<std::size_t>(i)] != nullptr)
                return i;
        return -1;
    }
    // Makes the Min first items; meant for an empty element.
    virtual void ResetItems()
    {
        Items.clear();
        for (int i = 0; i < Min; ++i)
            Item(i);
    }
    virtual void Clear()
    {
        Children.clear();
        Items.clear();
    }
    virtual void Reset()
    {
        Clear();
        ResetItems();
    }

    // Positions up to the last one used; those beyond hold no item.
    std::vector<T*> Items;
    const int ItemTypeCode;
};

} // namespace Xsd
