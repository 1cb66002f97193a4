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
#include <string>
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

namespace {

TXsdStructure* StructureOf(const TXsdAtom* parent, TXsdStructure* structure)
{
    return structure != nullptr ? structure : (parent != nullptr ? parent->Structure : nullptr);
}

} // namespace

TXsdAtom::TXsdAtom(TXsdAtom* parent, std::string name, int typeCode, TXsdStructure* structure)
    : Name(std::move(name)), Parent(parent), Structure(StructureOf(parent, structure)),
      TypeCode(CheckedTypeCode(typeCode))
{
}

TXsdAtom::TXsdAtom(TXsdAtom* parent, const char* name, int typeCode, TXsdStructure* structure)
    : Name(name), Parent(parent), Structure(StructureOf(parent, structure)), TypeCode(CheckedTypeCode(typeCode))
{
}

TXsdAtom::TXsdAtom(TXsdAtom* parent, std::string_view name, int typeCode, TXsdStructure* structure)
    : Name(name), Parent(parent), Structure(StructureOf(parent, structure)), TypeCode(CheckedTypeCode(typeCode))
{
}

std::int16_t TXsdAtom::CheckedTypeCode(int typeCode)
{
    if (typeCode < INT16_MIN || typeCode > INT16_MAX)
        throw std::out_of_range("A node's type code out of range: " + std::to_string(typeCode));
    return static_cast<std::int16_t>(typeCode);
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

TXsdValueSlot::~TXsdValueSlot()
{
    delete Made();
}

void TXsdValueSlot::Make() const
{
    const auto& owner = *reinterpret_cast<const TXsdAtom*>(m_word & ~Unmade);
    TXsdStructure* structure = owner.Structure;
    std::unique_ptr<TXsdValue> value;
    if (structure != nullptr && structure->ValueFactory != nullptr && owner.TypeCode != 0)
        value = structure->ValueFactory->FindValue(owner.TypeCode, const_cast<TXsdAtom*>(&owner));
    m_word = reinterpret_cast<std::uintptr_t>(value.release());
}

TXsdValueSlot& TXsdValueSlot::operator=(std::unique_ptr<TXsdValue> value)
{
    TXsdValue* old = Made();
    m_word = reinterpret_cast<std::uintptr_t>(value.release());
    delete old;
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
    // for eight, then for 32, then half as much again each time, instead of a growth every few
    // children or a row's room left half empty by doubling.
    if (Children.size() == Children.capacity()) {
        const std::size_t size = Children.size();
        Children.reserve(size == 0 ? 8 : size == 8 ? 32 : size + size / 2);
    }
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

struct TLabelsHash
{
    std::size_t operator()(const TXsdLabels& labels) const
    {
        const std::hash<std::string> hash;
        return hash(labels.Caption) * 31 + hash(labels.SecondCaption);
    }
};

struct TLabelsEqual
{
    bool operator()(const TXsdLabels& a, const TXsdLabels& b) const
    {
        return a.Caption == b.Caption && a.SecondCaption == b.SecondCaption;
    }
};

// The labels come from the bindings' literals, passed again for every node made: the thread keeps
// the last pairs found for each pair of addresses, two to a set so that two labels of one element
// that meet in a set do not evict each other for every node, and compares the texts themselves
// before it trusts one.
const TXsdLabels* SharedLabels(std::string_view caption, std::string_view second)
{
    struct TSeen
    {
        const char* Caption = nullptr;
        const char* Second = nullptr;
        const TXsdLabels* Labels = nullptr;

        bool Holds(std::string_view caption, std::string_view second) const
        {
            return Labels != nullptr && Caption == caption.data() && Second == second.data() &&
                   Labels->Caption == caption && Labels->SecondCaption == second;
        }
    };
    constexpr int SetBits = 8;
    thread_local std::array<std::array<TSeen, 2>, std::size_t{1} << SetBits> seen;
    const std::uint64_t address = reinterpret_cast<std::uintptr_t>(caption.data()) * 3 +
                                  reinterpret_cast<std::uintptr_t>(second.data());
    std::array<TSeen, 2>& set = seen[(address * 0x9E3779B97F4A7C15ULL) >> (64 - SetBits)];
    if (set[0].Holds(caption, second))
        return set[0].Labels;
    // The one found or made goes first, the other way keeps the one it displaces.
    const TXsdLabels* labels =
        set[1].Holds(caption, second) ? set[1].Labels : &SharedXsdLabels(caption, second);
    set[1] = set[0];
    set[0] = {caption.data(), second.data(), labels};
    return labels;
}

} // namespace

// The one copy of each pair of labels. Bindings give the same few hundred labels to every tree, so a
// node points to the shared pair instead of owning copies; trees of different threads share them.
const TXsdLabels& SharedXsdLabels(std::string_view caption, std::string_view second)
{
    static std::mutex guard;
    static std::unordered_set<TXsdLabels, TLabelsHash, TLabelsEqual> labels;
    const std::lock_guard<std::mutex> lock(guard);
    return *labels.insert(TXsdLabels{std::string(caption), std::string(second)}).first;
}

void TXsdAtom::SetCaption(std::string_view caption)
{
    m_labels = SharedLabels(caption, caption);
}

void TXsdAtom::SetSecondCaption(std::string_view caption)
{
    m_labels = SharedLabels(Caption(), caption);
}

const std::string& TXsdAtom::Caption() const
{
    static const std::string none;
    return m_labels != nullptr ? m_labels->Caption : none;
}

const std::string& TXsdAtom::SecondCaption() const
{
    static const std::string none;
    return m_labels != nullptr ? m_labels->SecondCaption : none;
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

namespace {

bool NeedsEntity(char c)
{
    switch (c) {
    case '&':
    case '<':
    case '>':
    case '"':
    case '\'':
    case '\t':
    case '\n':
    case '\r':
        return true;
    default:
        return false;
    }
}

} // namespace

void AppendEscaped(TXmlLineList& lines, std::string_view text)
{
    // Most texts need no entity: one pass over their characters, not a search of the set for each.
    if (std::none_of(text.begin(), text.end(), NeedsEntity))
        lines.Append(text);
    else
        lines.Append(Velmocommons::FilterEntitiesIn(text));
}

void AddEscapedElement(TXmlLineList& lines, std::string_view name, std::string_view text)
{
    if (std::none_of(text.begin(), text.end(), NeedsEntity))
        lines.AddElement(name, text);
    else
        lines.AddElement(name, Velmocommons::FilterEntitiesIn(text));
}

} // namespace Xsd
