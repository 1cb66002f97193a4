/*
 * Writes the root element with its namespace declarations and loads whole documents into the tree.
 * File, line list and stream are each turned into one string and end in LoadFromXml, which parses
 * it, sets Prefix and then hands the root element to ReadXml. While the tree is read, NamespaceOf
 * answers from Namespaces, so those must be filled before loading.
 */
#include "shared/xmlschema/tree/XsdDocument.h"

#include "shared/xmlschema/tree/XmlLineList.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/files/XmlUtils.h"

#include <fstream>
#include <iterator>
#include <optional>

namespace Xsd {

TXsdDocument::TXsdDocument(std::string name, TXsdStructure* structure)
    : TXsdElement(nullptr, std::move(name), 0, structure), OwnerStructure(structure)
{
}

void TXsdDocument::WriteXml(TXmlLineList& lines) const
{
    lines.Add(R"(<?xml version="1.0" encoding="utf-8"?>)");
    lines.Append("<");
    lines.Append(Name);
    for (const std::string& declaration : Namespaces) {
        lines.Append(" ");
        lines.Append(declaration);
    }
    lines.Append(">");
    lines.EndLine();
    for (const std::unique_ptr<TXsdAtom>& child : Children)
        if (child->IsElement())
            child->WriteXml(lines);
    lines.Add("</" + Name + ">");
}

bool TXsdDocument::LoadFromFile(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw Velmocommons::EFileError("The file " + fileName + " cannot be opened.");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        throw Velmocommons::EFileError("The file " + fileName + " cannot be read.");
    return LoadFromXml(text);
}

bool TXsdDocument::LoadFromStrings(const TXmlLineList& lines)
{
    return LoadFromXml(lines.Text());
}

bool TXsdDocument::LoadFromStream(std::istream& stream)
{
    // Reading starts at the beginning, whatever position the caller left the stream at.
    stream.seekg(0);
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return LoadFromXml(text);
}

bool TXsdDocument::LoadFromXml(std::string_view text)
{
    // Only parsing stands inside the try: a parse error gives false, while exceptions raised by
    // ReadXml below reach the caller. The optional keeps the parsed document alive until the root
    // has been read.
    std::optional<Velmocommons::XmlDocument> parsed;
    try {
        parsed.emplace(Velmocommons::XmlDocument::Parse(text, true));
    } catch (const Velmocommons::EXmlError&) {
        return false;
    }
    const Velmocommons::XmlElement root = parsed->Root();
    if (OwnerStructure != nullptr)
        OwnerStructure->ReadMessages.clear();
    // Set before reading, because the paths in messages recorded by ReadXml carry this prefix.
    Prefix = PrefixOf(Velmocommons::GetXmlElementName(root));
    ReadXml(root);
    return true;
}

// The first matching declaration wins. The result is a view into an entry of Namespaces, so it
// holds only as long as that entry is unchanged.
std::string_view TXsdDocument::NamespaceOf(std::string_view prefix) const
{
    for (const std::string& entry : Namespaces) {
        const std::string_view declaration(entry);
        const std::size_t equals = declaration.find('=');
        if (equals == std::string_view::npos)
            continue;
        std::string_view name = declaration.substr(0, equals);
        while (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);
        const bool matches = prefix.empty() ? name == "xmlns"
                                            : name.size() == prefix.size() + 6 &&
                                                  name.starts_with("xmlns:") && name.substr(6) == prefix;
        if (!matches)
            continue;
        // For xmlns:p="urn:p" the equals sign is at 7 and the quotes at 8 and 14, so the five
        // characters from 9 give urn:p.
        const std::size_t open = declaration.find_first_of("\"'", equals);
        if (open == std::string_view::npos)
            continue;
        const std::size_t close = declaration.find(declaration[open], open + 1);
        if (close == std::string_view::npos)
            continue;
        return declaration.substr(open + 1, close - open - 1);
    }
    return {};
}

} // namespace Xsd
