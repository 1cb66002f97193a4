/*
 * Reads and writes a repeated element whose items are the list's children. ReadXml hands the child
 * elements of x to ReadItems, which makes one item through AddNew for each input element of the
 * list's name and lets that item read itself. Writing follows the order of the children, inside a
 * tag pair when the list is wrapped.
 */
#include "shared/xmlschema/tree/XsdElementsList.h"

#include "shared/xmlschema/tree/XmlLineList.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/files/XmlUtils.h"

namespace Xsd {

TXsdElementsList::TXsdElementsList(TXsdAtom* parent, std::string name, int, TXsdStructure* structure)
    : TXsdElement(parent, std::move(name), 0, structure)
{
}

void TXsdElementsList::WriteXml(TXmlLineList& lines) const
{
    if (!Unwrapped)
        lines.Add("<" + Name + ">");
    for (const std::unique_ptr<TXsdAtom>& child : Children)
        if (child->IsElement())
            child->WriteXml(lines);
    if (!Unwrapped)
        lines.Add("</" + Name + ">");
}

void TXsdElementsList::ReadXml(const Velmocommons::XmlElement& x)
{
    ReadItems(x, x.ChildElements());
}

void TXsdElementsList::ReadItems(const Velmocommons::XmlElement&, const std::vector<Velmocommons::XmlElement>& elements)
{
    // Reading replaces: the items of an earlier read are destroyed here, so a second read does not
    // double them and pointers to old items end.
    Clear();
    const std::string_view local = LocalPartOf(Name);
    const std::string_view uri = NamespaceOfName(Name);
    for (const Velmocommons::XmlElement& input : elements) {
        if (!input.HasLocalName(local) || input.NamespaceUri() != uri)
            continue;
        TXsdElement* item = AddNew();
        if (item == nullptr)
            throw Velmocommons::EXmlError("The list " + Path() + " cannot read its items.");
        item->ReadXml(input);
    }
}

TXsdElement* TXsdElementsList::AddNew()
{
    std::unique_ptr<TXsdElement> item = CreateItem();
    // Taken before the move below leaves item empty.
    TXsdElement* result = item.get();
    if (item)
        Add(std::move(item));
    return result;
}

} // namespace Xsd
