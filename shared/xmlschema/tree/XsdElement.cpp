/*
 * Writes and reads an element with its attributes, child elements and choice groups. An element
 * without child elements is a leaf and goes through its Value; otherwise WriteChildren and
 * ReadChildren walk Children in order. Attributes are children too, listed a second time in the
 * extras, so the loops over child elements skip them. ReadChildren sets Omitted and Chosen as it
 * matches input to children, KeepOneAlternative then clears Chosen on all but the first
 * alternative read of each group, and writing follows those flags.
 */
#include "shared/xmlschema/tree/XsdElement.h"

#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/tree/XsdAttribute.h"
#include "shared/xmlschema/tree/XsdExceptions.h"
#include "shared/xmlschema/tree/XsdSequence.h"
#include "shared/xmlschema/tree/XsdStructure.h"
#include "shared/xmlschema/values/XsdValue.h"

#include "shared/foundation/files/XmlUtils.h"

#include <algorithm>
#include <cctype>

namespace Xsd {

using Velmocommons::XmlElement;

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    // Sizes are compared first, so std::equal cannot run past the end of b; the casts are needed
    // because tolower is not defined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// No element among the children: written and read through the value. Elements usually come first,
// so this stops at once where counting them would walk every child.
bool IsLeaf(const TXsdAtom& node)
{
    return std::none_of(node.Children.begin(), node.Children.end(),
                        [](const std::unique_ptr<TXsdAtom>& child) { return child->IsElement(); });
}

} // namespace

TXsdElement::TXsdElement(TXsdAtom* parent, std::string name, int typeCode, TXsdStructure* structure)
    : TXsdAtom(parent, std::move(name), typeCode, structure)
{
}

TXsdElement::TXsdElement(TXsdAtom* parent, const char* name, int typeCode, TXsdStructure* structure)
    : TXsdAtom(parent, name, typeCode, structure)
{
}

void TXsdElement::WriteXml(TXmlLineList& lines) const
{
    if (Omitted && Required == 0)
        return;
    if (Attributes().empty() && IsLeaf(*this)) {
        AddEscapedElement(lines, Name, Value ? Value->GetText() : std::string());
        return;
    }
    lines.Append("<");
    lines.Append(Name);
    for (const TXsdAttribute* attribute : Attributes()) {
        const std::string text = attribute->XmlText();
        if (!text.empty()) {
            lines.Append(" ");
            lines.Append(text);
        }
    }
    lines.Append(">");
    // Leaf text stays on the line of its tags, since a line break there would become part of the
    // text; with child elements the start tag ends its line first.
    if (IsLeaf(*this)) {
        if (Value)
            AppendEscaped(lines, Value->GetText());
    } else {
        lines.EndLine();
        WriteChildren(lines);
    }
    lines.Append("</");
    lines.Append(Name);
    lines.Append(">");
    lines.EndLine();
}

void TXsdElement::WriteChildren(TXmlLineList& lines) const
{
    for (const std::unique_ptr<TXsdAtom>& child : Children) {
        if (!child->IsElement())
            continue;
        // An alternative that is not chosen is passed over even if it holds a value. AddChoice
        // takes only elements, so the cast holds for the nodes it marks.
        if (child->InParentChoice && !static_cast<const TXsdElement&>(*child).Chosen)
            continue;
        child->WriteXml(lines);
    }
}

void TXsdElement::ReadXml(const XmlElement& x)
{
    for (TXsdAttribute* attribute : Attributes())
        attribute->ReadXml(x);
    if (IsLeaf(*this)) {
        if (Value)
            Value->SetText(Velmocommons::GetXmlContentText(x, 0));
        return;
    }
    ReadChildren(x);
}

bool TXsdElement::SharesName(const TXsdElement& child) const
{
    return std::any_of(Children.begin(), Children.end(), [&](const std::unique_ptr<TXsdAtom>& other) {
        return other.get() != &child && other->IsElement() && other->Name == child.Name;
    });
}

void TXsdElement::ReadChildren(const XmlElement& x)
{
    const std::vector<XmlElement> inputs = x.ChildElements();
    // Every child looks through all the inputs (a list's items among them): their local names are
    // read once, and only an input of the right local name has its namespace compared.
    std::vector<std::string_view> inputNames;
    inputNames.reserve(inputs.size());
    for (const XmlElement& input : inputs)
        inputNames.push_back(input.LocalName());
    // Names without a prefix, nearly all, stand for the default namespace: looked up once here.
    const std::string_view defaultUri = NamespaceOfName({});
    std::vector<TXsdElement*> chosen;
    for (const std::unique_ptr<TXsdAtom>& node : Children) {
        if (!node->IsElement())
            continue;
        auto& child = static_cast<TXsdElement&>(*node);
        // A transparent list has no element of its own: its items stand directly in x, so it picks
        // them from all the inputs.
        if (child.IsList() && child.IsTransparent()) {
            child.ReadItems(x, inputs);
            continue;
        }
        // Both siblings would otherwise take the same input, since the search below starts from
        // the first input for each child.
        if (child.Omitted && child.Required == 0 && SharesName(child))
            continue; // the tree holds a sibling of that name for this document (a variant)
        const bool isSequence = child.Kind() == XsdKindSequence;
        XmlElement match;
        if (isSequence) {
            match = x;
        } else {
            const std::string_view local = LocalPartOf(child.Name);
            const bool prefixed = child.Name.find(':') != std::string::npos;
            // The first fitting input wins, and this child does not read later ones of that name.
            // A child p:Row takes an input q:Row when both prefixes stand for the same namespace.
            for (std::size_t i = 0; i < inputs.size(); ++i)
                if (inputNames[i] == local &&
                    (prefixed ? child.IsNamed(inputs[i]) : inputs[i].NamespaceUri() == defaultUri)) {
                    match = inputs[i];
                    break;
                }
        }
        if (!match) {
            // An absent alternative is never an error, even a required one, because another of its
            // group may be present. RaiseMissing can return, and then reading goes on with the
            // next child.
            if (child.Required == 0 || child.InParentChoice)
                child.Omitted = true;
            else
                RaiseMissing(child);
            continue;
        }
        if (child.InParentChoice) {
            child.Chosen = isSequence ? static_cast<TXsdSequence&>(child).Matches(x) : true;
            if (child.Chosen) {
                child.ReadXml(match);
                chosen.push_back(&child);
            }
        } else if (isSequence) {
            if (static_cast<TXsdSequence&>(child).Matches(x))
                child.ReadXml(x);
            else
                child.Omitted = true;
        } else {
            child.ReadXml(match);
        }
    }
    // Choices are settled only after all children are read; an alternative dropped here keeps what
    // it read but is no longer Chosen, so WriteChildren skips it.
    KeepOneAlternative(chosen);
}

void TXsdElement::KeepOneAlternative(const std::vector<TXsdElement*>& chosen)
{
    // The order of the group decides, not that of the input: with A, B and C listed and B and C
    // read, B is kept and C loses Chosen.
    for (const std::vector<TXsdElement*>& group : Choices()) {
        TXsdElement* kept = nullptr;
        for (TXsdElement* alternative : group) {
            if (std::find(chosen.begin(), chosen.end(), alternative) == chosen.end())
                continue;
            if (kept == nullptr) {
                kept = alternative;
                continue;
            }
            alternative->Chosen = false;
            if (Structure == nullptr || Structure->IgnoreValidation)
                continue;
            const std::string message = "Pole \"" + alternative->Path() + "\" wyklucza się z polem \"" +
                                        kept->Path() + "\"; odczytano tylko pierwsze z nich.";
            // Different nodes can give the same path, so the text is looked for first and recorded
            // once.
            std::vector<std::string>& messages = Structure->ReadMessages;
            if (std::find(messages.begin(), messages.end(), message) == messages.end())
                messages.push_back(message);
        }
    }
}

TXsdElement::TExtras& TXsdElement::Extras()
{
    if (!m_extras)
        m_extras = std::make_unique<TExtras>();
    return *m_extras;
}

const std::vector<std::vector<TXsdElement*>>& TXsdElement::Choices() const
{
    static const std::vector<std::vector<TXsdElement*>> none;
    return m_extras ? m_extras->Choices : none;
}

// A shared empty list stands in until the extras exist. A reference taken before then keeps
// showing that empty list, so ask again after adding an attribute.
const std::vector<TXsdAttribute*>& TXsdElement::Attributes() const
{
    static const std::vector<TXsdAttribute*> none;
    return m_extras ? m_extras->Attributes : none;
}

// The alternatives must be children of this element: the group holds plain pointers, and reading
// compares them with nodes from Children.
void TXsdElement::AddChoice(std::initializer_list<TXsdElement*> group)
{
    for (TXsdElement* alternative : group)
        alternative->InParentChoice = true;
    Extras().Choices.emplace_back(group);
}

bool TXsdElement::IsInactiveChoice() const
{
    return Parent != nullptr && Parent->IsElement() && InParentChoice && !Chosen;
}

int TXsdElement::ChoiceSize(int group) const
{
    return static_cast<int>(Choices()[static_cast<std::size_t>(group)].size());
}

TXsdElement* TXsdElement::ChoiceItem(int group, int index) const
{
    return Choices()[static_cast<std::size_t>(group)][static_cast<std::size_t>(index)];
}

// Returns when validation is ignored or the handler clears raise; throws in all other cases, also
// without a structure or a handler.
void TXsdElement::RaiseMissing(TXsdElement& child)
{
    if (Structure != nullptr) {
        if (Structure->IgnoreValidation)
            return;
        if (Structure->OnMissingElement) {
            bool raise = true;
            Structure->OnMissingElement(child, raise);
            if (!raise)
                return;
        }
    }
    throw ENoXsdElement();
}

// A name already present, in whatever letter case, gives back the existing attribute with its own
// type code; typeCode is then unused.
TXsdAttribute* TXsdElement::AddAttribute(std::string name, int typeCode)
{
    if (TXsdAttribute* existing = FindAttribute(name))
        return existing;
    // Children owns the new node; the extras list only points to it and keeps the order in which
    // attributes are written.
    TXsdAttribute& attribute = Add<TXsdAttribute>(std::move(name), typeCode, Structure);
    Extras().Attributes.push_back(&attribute);
    return &attribute;
}

TXsdAttribute* TXsdElement::FindAttribute(std::string_view name) const
{
    for (TXsdAttribute* attribute : Attributes())
        if (SameIgnoringCase(attribute->Name, name))
            return attribute;
    return nullptr;
}

// The position counts attributes alone, not all of Children; -1 for one not listed here.
int TXsdElement::IndexOfAttribute(const TXsdAttribute* attribute) const
{
    const std::vector<TXsdAttribute*>& attributes = Attributes();
    const auto found = std::find(attributes.begin(), attributes.end(), attribute);
    return found == attributes.end() ? -1 : static_cast<int>(found - attributes.begin());
}

} // namespace Xsd
