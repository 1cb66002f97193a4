/*
 * Writes an object list as a record element with its items nested inside, and reads such a record
 * back in two ways. ReadFromXml builds generic items from the full form, which names every type,
 * while UpdateFromXml either fills the present items by position or replaces them with newly
 * created ones. Each item handles its own record, so the list only deals with its attributes, the
 * order and the creation. Bad input is raised as an invalid response, and what was read before
 * that point stays in the list.
 */
#include "shared/datacore/objects/BasicObjectList.h"

#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/properties/PropertyValues.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/foundation/files/XmlUtils.h"
#include "shared/foundation/numbers/NumUtils.h"

#include <optional>
#include <string>

namespace Datacore {

using Velmocommons::XmlElement;

namespace {

constexpr std::string_view LineEnd = "\r\n";

void AppendAttribute(std::string& text, std::string_view name, std::uint64_t number)
{
    text += ' ';
    text += name;
    text += "=\"";
    text += std::to_string(number);
    text += '"';
}

// An empty optional means the attribute is missing, which callers treat differently from one that
// is present with empty text.
std::optional<std::string> AttributeText(XmlElement element, std::string_view name)
{
    const Velmocommons::XmlAttribute attribute = element.Attribute(name);
    if (!attribute)
        return std::nullopt;
    return Velmocommons::GetXmlAttributeText(attribute, false);
}

// A number of the record that must fit 0..limit.
std::uint32_t NumberAttribute(std::string_view name, std::string_view text, std::int64_t limit)
{
    // Compared at 64 bits before it is narrowed: 70000 as a type id is rejected here, where a bare
    // cast to 16 bits would turn it into 4464.
    const std::int64_t number = Velmocommons::TextToInt64(text, WireFormatSettings());
    if (number < 0 || number > limit)
        RaiseInvalidResponse("The " + std::string(name) + " " + std::string(text) + " lies outside 0.." +
                             std::to_string(limit) + ".");
    return static_cast<std::uint32_t>(number);
}

bool IsRecord(XmlElement element)
{
    return Velmocommons::GetXmlElementName(element) == "record";
}

} // namespace

void TBasicObjectList::WriteXml(std::string& text, bool withWrapper, bool fullForm) const
{
    // A list without an owner is the top of its document, so it gets the XML declaration and the
    // object element even when the caller did not ask for them.
    const bool wrapper = withWrapper || m_owner == nullptr;
    WriteStart(text, static_cast<std::uint64_t>(GetItemCount()), wrapper, fullForm);
    const auto count = static_cast<std::size_t>(GetItemCount());
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t before = text.size();
        Item(static_cast<int>(i))->WriteXml(text, false, fullForm);
        // The items of a list are much alike: after the first, room for the others and an eighth
        // more, so that a long list's text is not copied again at each doubling.
        if (i == 0 && count > 1) {
            // With a first item of 400 bytes and 9 items, the others need 3200, and 3600 more are
            // reserved. Larger items later on only cost another reallocation.
            const std::size_t others = (text.size() - before) * (count - 1);
            text.reserve(text.size() + others + others / 8);
        }
    }
    WriteEnd(text, wrapper);
}

// For a caller that writes the items itself: count is what it will write, not what the list holds.
// The wrapper is opened here, so WriteXmlEnd must follow.
void TBasicObjectList::WriteXmlStart(std::string& text, std::size_t count) const
{
    WriteStart(text, count, true, false);
}

void TBasicObjectList::WriteXmlEnd(std::string& text)
{
    WriteEnd(text, true);
}

void TBasicObjectList::WriteStart(std::string& text, std::uint64_t count, bool wrapper, bool fullForm) const
{
    if (wrapper) {
        text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        text += LineEnd;
        text += "<object>";
        text += LineEnd;
    }
    text += "<record";
    // Besides giving the size, this attribute marks the record as a list: the object reader tells
    // lists from single objects by its presence.
    AppendAttribute(text, "listcount", count);
    // ReadFromXml insists on the type, so only text in the full form can be read back by it.
    if (fullForm) {
        AppendAttribute(text, "type", m_typeId);
        AppendAttribute(text, "linkcolumn", m_linkColumn);
        AppendAttribute(text, "parenttypecolumn", m_parentTypeColumn);
    }
    text += " >";
    text += LineEnd;
}

void TBasicObjectList::WriteEnd(std::string& text, bool wrapper)
{
    text += "</record>";
    text += LineEnd;
    if (wrapper) {
        text += "</object>";
        text += LineEnd;
    }
}

void TBasicObjectList::ReadFromXml(XmlElement record)
{
    const std::optional<std::string> type = AttributeText(record, "type");
    if (!type)
        RaiseInvalidResponse("A list record lacks its type.");
    m_typeId = static_cast<std::uint16_t>(NumberAttribute("type id", *type, UINT16_MAX));
    // Both columns are optional, and a missing one leaves the list's present value in place.
    if (const std::optional<std::string> link = AttributeText(record, "linkcolumn"))
        m_linkColumn = static_cast<std::uint16_t>(NumberAttribute("column id", *link, MaxColumnId));
    if (const std::optional<std::string> parentType = AttributeText(record, "parenttypecolumn"))
        m_parentTypeColumn = NumberAttribute("column id", *parentType, MaxColumnId);
    for (const XmlElement child : record.ChildElements()) {
        if (!IsRecord(child))
            continue;
        // Starts with type 0 and no properties, because the object's ReadFromXml takes both from
        // the record and refuses an object that already has properties.
        auto* item = new TBasicDataObject(0, nullptr, 0, false);
        // Attached to the list before it is read, so an exception from its record leaves it in the
        // list and not lost.
        item->SetOwner(this);
        m_items.Add(item);
        item->ReadFromXml(child);
    }
}

void TBasicObjectList::UpdateFromXml(XmlElement record, bool skipSubRecordsWhenNew, bool inPlace)
{
    const std::vector<XmlElement> children = record.ChildElements();
    // In place, children and items are paired by position. A different count means they cannot be
    // paired, and the list is left as it is without an error.
    if (inPlace && static_cast<int>(children.size()) != GetItemCount())
        return;
    if (!inPlace)
        Clear();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const XmlElement child = children[i];
        if (!IsRecord(child))
            continue;
        TBasicDataObject* item = nullptr;
        if (inPlace) {
            if (static_cast<int>(i) >= GetItemCount())
                break;
            item = Item(static_cast<int>(i));
        } else if (IsMixed()) {
            // The items of a mixed list differ in type, so each record must name its own;
            // otherwise AddNew creates every item from the list's type.
            const std::optional<std::string> type = AttributeText(child, "type");
            if (!type)
                RaiseInvalidResponse("A record of a mixed list lacks its type.");
            std::unique_ptr<TBasicDataObject> created =
                CreateDataObject(NumberAttribute("type id", *type, UINT16_MAX), false);
            if (!created)
                RaiseInvalidResponse("No object of type " + *type + " can be created.");
            item = created.release();
            AddItem(item);
        } else {
            item = AddNew();
            if (item == nullptr)
                RaiseInvalidResponse("No item of type " + std::to_string(m_typeId) + " can be created.");
        }
        // The item compares the record's type with its own and raises on a mismatch; items updated
        // before it keep their new values.
        item->UpdateFromXml(child, skipSubRecordsWhenNew, inPlace);
    }
}

} // namespace Datacore
