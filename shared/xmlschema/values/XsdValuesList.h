#pragma once

// A repeated simple-typed element: a list of value objects (made by the structure's factory from
// ItemTypeCode, owned by the list, not children of it), each written as one ItemName element.

#include "shared/xmlschema/tree/XsdElement.h"

#include "shared/foundation/values/Multivar.h"

namespace Xsd {

class TXsdValuesList : public TXsdElement
{
public:
    TXsdValuesList(TXsdAtom* parent, std::string name, int itemTypeCode, TXsdStructure* structure = nullptr);
    ~TXsdValuesList() override;

    int Kind() const override { return XsdKindValuesList; }
    void WriteXml(TXmlLineList& lines) const override;
    // x as for TXsdElementsList; the items are the ItemName elements. Reading stops at the first item
    // when no factory knows ItemTypeCode.
    void ReadXml(const Velmocommons::XmlElement& x) override;
    bool IsList() const override { return true; }
    bool HasItems() const override { return Count() != 0; }
    bool IsTransparent() const override { return Unwrapped; }

    virtual int Count() const { return static_cast<int>(Values.size()); }
    virtual TXsdValue* ValueAt(int index) const { return Values[static_cast<std::size_t>(index)].get(); }
    // Appended also when the value refused it without raising; nothing when no factory knows the
    // item type or the value's check raises.
    virtual void AddValue(Velmocommons::TMultiVar value);
    virtual void Delete(int index);
    virtual void Clear();

    std::vector<std::unique_ptr<TXsdValue>> Values;
    bool Unwrapped = true;
    int ItemTypeCode;
    std::string ItemName;

private:
    std::unique_ptr<TXsdValue> NewValue();
};

} // namespace Xsd
