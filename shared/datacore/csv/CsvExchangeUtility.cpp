/*
 * Keeps the list of exchangeable object types and converts it to and from the capabilities XML.
 * Reading goes through plain TCapability records: the whole document is parsed first, and the
 * entries are replaced only when that succeeded. Entries point back to this catalogue for their
 * settings, so they must not be used after it is gone. The XML carries type, permissions, query id
 * and columns, but neither query parameters nor the CSV text settings.
 */
#include "shared/datacore/csv/CsvExchangeUtility.h"

#include "shared/datacore/properties/PropertyValues.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/files/XmlUtils.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/text/StrUtils.h"

#include <optional>

using Velmocommons::XmlElement;

namespace Datacore {

namespace {

// One "object" of a capabilities XML as read, before it becomes an entry.
struct TCapability
{
    // These defaults stand for elements missing from the object. Both permissions start as false
    // here, although a newly added TCsvExchangeItem allows both.
    int type = 0;
    bool importAllowed = false;
    bool exportAllowed = false;
    unsigned query = 0;
    std::vector<std::uint32_t> possible;
    std::vector<std::uint32_t> selected;
};

// The value is written without XML escaping, so callers must pass text free of markup; those here
// pass digits and semicolons.
std::string Element(std::string_view name, std::string_view value)
{
    std::string line = "\t\t<";
    line += name;
    line += '>';
    line += value;
    line += "</";
    line += name;
    line += '>';
    return line;
}

int NumberOf(XmlElement element)
{
    return Velmocommons::TextToInt(Velmocommons::GetXmlContentText(element, 0), WireFormatSettings());
}

// An empty text gives an empty list. One unreadable member, as in "1;x2.5", fails the whole
// document through ReadCapabilityList.
std::vector<std::uint32_t> NumbersOf(XmlElement element)
{
    std::vector<std::uint32_t> numbers;
    Velmocommons::SplitTextToNumbers(U';', Velmocommons::GetXmlContentText(element, 0), numbers);
    return numbers;
}

TCapability ReadCapability(XmlElement object)
{
    TCapability capability;
    // Elements may come in any order and unknown names are ignored. A repeated element overwrites
    // the earlier one, so type 28 followed by type 45 reads as 45.
    for (const XmlElement child : object.ChildElements()) {
        const std::string name = Velmocommons::GetXmlElementName(child);
        if (name == "type")
            capability.type = NumberOf(child);
        else if (name == "import")
            capability.importAllowed = NumberOf(child) != 0;
        else if (name == "export")
            capability.exportAllowed = NumberOf(child) != 0;
        else if (name == "query")
            capability.query = static_cast<unsigned>(NumberOf(child));
        else if (name == "possiblecolumns")
            capability.possible = NumbersOf(child);
        else if (name == "selectedcolumns")
            capability.selected = NumbersOf(child);
    }
    return capability;
}

// The objects of the document; nullopt when it is no capabilities XML or holds a number that
// cannot be read.
std::optional<std::vector<TCapability>> ReadCapabilityList(const std::vector<std::string>& lines)
{
    // Covers both the XML parsing and the number conversions, so that either failure becomes
    // nullopt. Exceptions not derived from Velmocommons::Exception pass through.
    try {
        const Velmocommons::XmlDocument document =
            Velmocommons::XmlDocument::Parse(Velmocommons::JoinStrings(lines, "\r\n"));
        const XmlElement root = document.Root();
        // The comparison is case-sensitive: a root named "CSVCapabilities" is refused.
        if (Velmocommons::GetXmlElementName(root) != "csvcapabilities")
            return std::nullopt;
        std::vector<TCapability> capabilities;
        for (const XmlElement child : root.ChildElements()) {
            if (Velmocommons::GetXmlElementName(child) == "object")
                capabilities.push_back(ReadCapability(child));
        }
        return capabilities;
    } catch (const Velmocommons::Exception&) {
        return std::nullopt;
    }
}

} // namespace

TCsvExchangeUtility::TCsvExchangeUtility() = default;

TCsvExchangeUtility::~TCsvExchangeUtility() = default;

int TCsvExchangeUtility::GetItemCount() const
{
    return m_items.Count();
}

TCsvExchangeItem* TCsvExchangeUtility::GetItem(int index) const
{
    return m_items[static_cast<std::uint32_t>(index)];
}

void TCsvExchangeUtility::Clear()
{
    m_items.Clear();
}

TCsvExchangeItem* TCsvExchangeUtility::AddItem(int objectType)
{
    // The container takes over the new entry, and the returned pointer is good until the entries
    // are cleared.
    auto* item = new TCsvExchangeItem(*this);
    item->ObjectType = objectType;
    m_items.Add(item);
    return item;
}

void TCsvExchangeUtility::WriteCapabilities(std::vector<std::string>& lines) const
{
    lines.clear();
    lines.emplace_back(R"(<?xml version="1.0" encoding="UTF-8"?>)");
    lines.emplace_back("<csvcapabilities>");
    // Each entry takes exactly eight lines, so n entries give 3 + 8 * n lines in all, or 203 for
    // 25 entries.
    for (int i = 0; i < GetItemCount(); ++i) {
        const TCsvExchangeItem& item = *GetItem(i);
        lines.emplace_back("\t<object>");
        lines.push_back(Element("type", DecimalText(static_cast<unsigned>(item.ObjectType))));
        lines.push_back(Element("import", item.ImportAllowed ? "1" : "0"));
        lines.push_back(Element("export", item.ExportAllowed ? "1" : "0"));
        lines.push_back(Element("query", DecimalText(item.QueryId)));
        lines.push_back(
            Element("possiblecolumns", Velmocommons::JoinNumbers(item.PossibleColumns.Values(), U';')));
        lines.push_back(Element("selectedcolumns", Velmocommons::JoinNumbers(item.SelectedColumns, U';')));
        lines.emplace_back("\t</object>");
    }
    lines.emplace_back("</csvcapabilities>");
}

bool TCsvExchangeUtility::ReadCapabilities(const std::vector<std::string>& lines)
{
    // Read in full first, so that a document that fails half-way leaves the catalogue as it was.
    const std::optional<std::vector<TCapability>> capabilities = ReadCapabilityList(lines);
    if (!capabilities)
        return false;
    // From here on, entry pointers that callers obtained earlier are no longer valid.
    Clear();
    for (const TCapability& capability : *capabilities) {
        // An incomplete object is dropped by itself; the others are still taken and the read
        // counts as successful.
        if (capability.type == 0 || capability.query == 0 || capability.possible.empty())
            continue;
        TCsvExchangeItem* item = AddItem(capability.type);
        item->ImportAllowed = capability.importAllowed;
        item->ExportAllowed = capability.exportAllowed;
        item->QueryId = capability.query;
        for (const std::uint32_t column : capability.possible)
            item->PossibleColumns.Add(column);
        // SelectColumn drops repeats but keeps the order, so "7;9;7" selects 7 and 9. Ids outside
        // the possible columns are accepted.
        for (const std::uint32_t column : capability.selected)
            item->SelectColumn(column);
    }
    // Set even when no entry was kept, and not reset by Clear: it tells that a document was read,
    // not that entries exist.
    CapabilitiesLoaded = true;
    return true;
}

} // namespace Datacore
