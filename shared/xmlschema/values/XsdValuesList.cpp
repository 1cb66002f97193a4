/*
 * Keeps the typed values of a repeated element and converts them to and from XML. Reading and
 * AddValue both get an empty value from NewValue, fill it and only then append it, so a value
 * whose check throws never enters the list. Writing takes each value's text back out in list
 * order.
 */
#include "shared/xmlschema/values/XsdValuesList.h"

#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/tree/XsdStructure.h"
#include "shared/xmlschema/values/XsdValue.h"
#include "shared/xmlschema/values/XsdValueFactory.h"

#include "shared/foundation/files/XmlUtils.h"

namespace Xsd {

// ItemName copies the base's Name, as the parameter has been moved from by then; items are named
// like the list until ItemName is changed.
TXsdValuesList::TXsdValuesList(TXsdAtom* parent, std::string name, int itemTypeCode, TXsdStructure* structure)
    : TXsdElement(parent, std::move(name), 0, structure), ItemTypeCode(itemTypeCode), ItemName(Name)
{
}

TXsdValuesList::~TXsdValuesList() = default;

void TXsdValuesList::WriteXml(TXmlLineList& lines) const
{
    if (!Unwrapped)
        lines.Add("<" + Name + ">");
    // With Name "a", ItemName "b" and Unwrapped false, a value 5 gives the lines <a>, <b>5</b> and
    // </a>.
    for (const std::unique_ptr<TXsdValue>& value : Values) {
        lines.Append("<");
        lines.Append(ItemName);
        lines.Append(">");
        AppendEscaped(lines, value->GetText());
        lines.Append("</");
        lines.Append(ItemName);
        lines.Append(">");
        lines.EndLine();
    }
    if (!Unwrapped)
        lines.Add("</" + Name + ">");
}

void TXsdValuesList::ReadXml(const Velmocommons::XmlElement& x)
{
    Clear();
    for (const Velmocommons::XmlElement& input : x.ChildElements()) {
        // Items are matched by the name they are written with.
        if (!IsNamed(input, ItemName))
            continue;
        std::unique_ptr<TXsdValue> value = NewValue();
        if (!value)
            return;
        value->SetText(Velmocommons::GetXmlContentText(input, 0));
        Values.push_back(std::move(value));
    }
}

void TXsdValuesList::AddValue(Velmocommons::TMultiVar value)
{
    std::unique_ptr<TXsdValue> item = NewValue();
    if (!item)
        return;
    item->SetValue(std::move(value));
    Values.push_back(std::move(item));
}

// The index must lie within 0 to Count() - 1, as it is not checked; later items move down by one.
void TXsdValuesList::Delete(int index)
{
    Values.erase(Values.begin() + index);
}

void TXsdValuesList::Clear()
{
    Values.clear();
}

std::unique_ptr<TXsdValue> TXsdValuesList::NewValue()
{
    if (Structure == nullptr || Structure->ValueFactory == nullptr)
        return nullptr;
    return Structure->ValueFactory->FindValue(ItemTypeCode, this);
}

} // namespace Xsd
