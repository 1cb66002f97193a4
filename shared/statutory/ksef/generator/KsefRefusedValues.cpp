/*
 * Gathers the nodes whose values were refused during filling, then cleans the tree in one pass.
 * Collect runs once per refusal and LeaveOut after the last one, both working on the same list of
 * owners. That list holds plain pointers into the tree, so the nodes must stay alive until
 * LeaveOut or Clear has emptied it.
 */
#include "shared/statutory/ksef/generator/KsefRefusedValues.h"

#include "shared/xmlschema/tree/XsdDocument.h"
#include "shared/xmlschema/tree/XsdElement.h"
#include "shared/xmlschema/tree/XsdStructure.h"
#include "shared/xmlschema/values/XsdValue.h"
#include "shared/xmlschema/values/XsdValueFactory.h"

#include <algorithm>

namespace KsefGenerator {

namespace {

// An element the document may leave out: a refused value of it is omitted, not emptied.
bool IsOptionalElement(const Xsd::TXsdAtom& node)
{
    // The kind is tested first because the cast holds only for elements; an attribute therefore
    // counts as not optional.
    return node.IsElement() && static_cast<const Xsd::TXsdElement&>(node).Required == 0;
}

} // namespace

void TKsefRefusedValues::Collect(Xsd::TXsdValue& value, const std::string& text, bool& raise,
                                 const TPathOf& pathOf, std::vector<std::string>& messages,
                                 std::vector<std::string>& breaches)
{
    raise = false;
    Xsd::TXsdAtom* owner = value.Owner;
    // Without an owner there is no path to name and no node to leave out, yet raise stays cleared.
    if (owner == nullptr)
        return;
    if (std::find(m_refused.begin(), m_refused.end(), owner) == m_refused.end())
        m_refused.push_back(owner);
    const std::string opening = "Nieprawidłowa lub niedopuszczalna wartość (\"" + text + "\") ";
    // An attribute is reported by its own name and its parent's path.
    const std::string message = owner->Kind() == Xsd::XsdKindAttribute && owner->Parent != nullptr
                                    ? opening + "atrybutu \"" + owner->Name + "\" pola \"" +
                                          pathOf(*owner->Parent) + "\" struktury KSeF."
                                    : opening + "pola \"" + pathOf(*owner) + "\" struktury KSeF.";
    // Only the latest message is compared, so the same text coming after a different one is added
    // again.
    if (!messages.empty() && messages.back() == message)
        return;
    messages.push_back(message);
    if (!IsOptionalElement(*owner))
        breaches.push_back(message);
}

void TKsefRefusedValues::LeaveOut(Xsd::TXsdStructure& document)
{
    // The framework stores a value whose failure was not raised; the document must not carry it.
    for (Xsd::TXsdAtom* owner : m_refused) {
        // An optional element keeps its value but is marked omitted; any other node gets the value
        // the factory finds for its type.
        if (IsOptionalElement(*owner))
            owner->Omitted = true;
        else
            owner->Value = document.ValueFactory->FindValue(owner->TypeCode, owner);
    }
    // Emptied so that a later call does not touch nodes of a tree already handled.
    m_refused.clear();
}

std::string KsefPathOf(const Xsd::TXsdAtom& node)
{
    std::string path = node.Name;
    // Walking upwards, each ancestor is put in front, so the root ends up first and a node without
    // a parent gives just its name.
    for (const Xsd::TXsdAtom* atom = node.Parent; atom != nullptr; atom = atom->Parent)
        path = atom->Name + "::" + path;
    return path;
}

std::string KsefLimitMessage(const std::string& path, int limit)
{
    return "Pole \"" + path + "\" struktury KSeF może wystąpić najwyżej " + std::to_string(limit) +
           " razy; dalsze pozycje pominięto.";
}

} // namespace KsefGenerator
