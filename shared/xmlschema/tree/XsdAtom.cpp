#include "shared/xmlschema/tree/XsdAtom.h"

#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/tree/XsdDocument.h"
#include "shared/xmlschema/tree/XsdStructure.h"
#include "shared/xmlschema/values/XsdValue.h"
#include "shared/xmlschema/values/XsdValueFactory.h"

#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/files/XmlUtils.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <unordered_set>

namespace Xsd {

namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

TXsdAtom::TXsdAtom(TXsdAtom* parent, std::string name, int typeCode, TXsdStructure* structure)
    : Name(std::move(name)), Parent(parent),
      Structure(structure != nullptr ? structure : (parent != nullptr ? parent->Structure : nullptr)),
      TypeCode(typeCode)
{
}

void TXsdAtom::operator delete(TXsdAtom* node, std::destroying_delete_t, std::size_t size)
{
    TXsdNodePool* pool = node->m_pooled ? node->NodePool() : nullptr;
    node->~TXsdAtom();
    if (pool != nullptr)
        pool->Free(node, size);
    else
        ::operator delete(node);
}

void TXsdAtom::TakeFromPool(TXsdAtom& node)
{
    if (node.Structure != Structure) {
        // Its memory is this structure's, its life the other's: it must not live.
        node.~TXsdAtom();
        throw std::logic_error("A node of one structure made in another's tree.");
    }
    node.m_pooled = true;
}

TXsdValueSlot::~TXsdValueSlot() = default;

TXsdValue* TXsdValueSlot::get() const
{
    if (!m_made) {
        m_made = true;
        TXsdStructure* structure = m_owner.Structure;
        if (structure != nullptr && structure->ValueFactory != nullptr && m_owner.TypeCode != 0)
            m_value = structure->ValueFactory->FindValue(m_owner.TypeCode, const_cast<TXsdAtom*>(&m_owner));
    }
    return m_value.get();
}

TXsdValueSlot& TXsdValueSlot::operator=(std::unique_ptr<TXsdValue> value)
{
    m_made = true;
    m_value = std::move(value);
    return *this;
}

TXsdAtom::~TXsdAtom()
{
    Value.reset();
    for (std::unique_ptr<TXsdAtom>& child : Children)
        child.reset();
}

void TXsdAtom::AddChild(std::unique_ptr<TXsdAtom> node)
{
    if (!node)
        return;
    if (node->m_owned) {
        // Already owned through Children: the second owner must not delete it.
        static_cast<void>(node.release());
        return;
    }
    node->m_owned = true;
    // Complex types have a handful of children, rows of invoices and registers a few dozen: room
    // for eight, then for 32, then doubling, instead of a growth every few children.
    if (Children.size() == Children.capacity())
        Children.reserve(Children.empty() ? 8 : Children.size() == 8 ? 32 : 2 * Children.size());
    Children.push_back(std::move(node));
}

int TXsdAtom::ElementCount() const
{
    return static_cast<int>(std::count_if(Children.begin(), Children.end(),
                                          [](const std::unique_ptr<TXsdAtom>& c) { return c->IsElement(); }));
}

std::string TXsdAtom::Path() const
{
    std::vector<std::string> names;
    for (const TXsdAtom* node = this; node != nullptr; node = node->Parent)
        if (!node->IsTransparent())
            names.push_back(node->QualifiedName());
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!path.empty())
            path += "::";
        path += *name;
    }
    return path;
}

std::string TXsdAtom::QualifiedName() const
{
    const std::string trimmed(Trimmed(Name));
    const TXsdDocument* document = RootDocument();
    if (!PrefixOf(Name).empty() || document == nullptr || document->Prefix.empty())
        return trimmed;
    return document->Prefix + ":" + trimmed;
}

std::string TXsdAtom::XmlName() const
{
    const TXsdDocument* document = RootDocument();
    if (document != nullptr && !document->Prefix.empty() && document->WritePrefixes)
        return QualifiedName();
    return Name;
}

std::string TXsdAtom::PrefixOf(std::string_view name) const
{
    const std::string_view trimmed = Trimmed(name);
    const std::size_t colon = trimmed.rfind(':');
    return colon == std::string_view::npos ? std::string() : std::string(trimmed.substr(0, colon));
}

namespace {

// The one copy of each label text. Bindings give the same few hundred labels to every tree, so a
// node points to the shared text instead of owning a copy; trees of different threads share them.
const std::string* SharedLabelOf(std::string_view text)
{
    static std::mutex guard;
    static std::unordered_set<std::string> labels;
    const std::lock_guard<std::mutex> lock(guard);
    return &*labels.emplace(text).first;
}

// The labels come from the bindings' literals, passed again for every node made: the thread keeps
// the last label found for each address, and compares the text itself before it trusts one.
const std::string* SharedLabel(std::string_view text)
{
    struct TSeen
    {
        const char* Data = nullptr;
        const std::string* Label = nullptr;
    };
    constexpr int SlotBits = 9;
    thread_local std::array<TSeen, std::size_t{1} << SlotBits> seen;
    const std::uint64_t address = reinterpret_cast<std::uintptr_t>(text.data());
    TSeen& slot = seen[(address * 0x9E3779B97F4A7C15ULL) >> (64 - SlotBits)];
    if (slot.Label == nullptr || slot.Data != text.data() || *slot.Label != text)
        slot = {text.data(), SharedLabelOf(text)};
    return slot.Label;
}

} // namespace

void TXsdAtom::SetCaption(std::string_view caption)
{
    m_caption = SharedLabel(caption);
    m_secondCaption = m_caption;
}

void TXsdAtom::SetSecondCaption(std::string_view caption)
{
    m_secondCaption = SharedLabel(caption);
}

const std::string& TXsdAtom::Caption() const
{
    static const std::string none;
    return m_caption != nullptr ? *m_caption : none;
}

const std::string& TXsdAtom::SecondCaption() const
{
    static const std::string none;
    return m_secondCaption != nullptr ? *m_secondCaption : none;
}

int TXsdAtom::IndexOfChild(const TXsdAtom* node) const
{
    for (std::size_t i = 0; i < Children.size(); ++i)
        if (Children[i].get() == node)
            return static_cast<int>(i);
    return -1;
}

TXsdDocument* TXsdAtom::RootDocument() const
{
    return Structure != nullptr ? Structure->RootDocument.get() : nullptr;
}

TXsdNodePool* TXsdAtom::NodePool() const
{
    return Structure != nullptr ? &Structure->NodePool : nullptr;
}

bool TXsdAtom::IsNamed(const Velmocommons::XmlElement& x, std::string_view name) const
{
    return x.HasLocalName(LocalPartOf(name)) && x.NamespaceUri() == NamespaceOfName(name);
}

std::string_view TXsdAtom::NamespaceOfName(std::string_view givenName) const
{
    const std::string_view name = Trimmed(givenName);
    const std::size_t colon = name.rfind(':');
    const std::string_view prefix =
        colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
    const TXsdDocument* document = RootDocument();
    return document != nullptr ? document->NamespaceOf(prefix) : std::string_view();
}

std::string_view TXsdAtom::LocalPartOf(std::string_view name)
{
    const std::string_view trimmed = Trimmed(name);
    const std::size_t colon = trimmed.rfind(':');
    return colon == std::string_view::npos ? trimmed : trimmed.substr(colon + 1);
}

void AppendEscaped(TXmlLineList& lines, std::string_view text)
{
    if (text.find_first_of("&<>\"'\t\n\r") == std::string_view::npos)
        lines.Append(text);
    else
        lines.Append(Velmocommons::FilterEntitiesIn(text));
}

} // namespace Xsd
