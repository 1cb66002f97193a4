#pragma once

// A node of a schema-bound XML tree: an element, an attribute, a list, a sequence. A node owns its
// typed value (created from its type code by the structure's value factory when first reached; none
// for type code 0) and its children, which it destroys value first, then children in order. Nodes
// are made by their parent (Add) and owned by it from then on; those made by a node of a structure
// take their memory from the structure's node pool and must not outlive the structure. One tree
// belongs to one thread.

#include "shared/xmlschema/tree/XsdNodePool.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace Velmocommons {
class XmlElement;
}

namespace Xsd {

class TXmlLineList;
class TXsdDocument;
class TXsdStructure;
class TXsdValue;

enum TXsdKind : int {
    XsdKindElement = 1,
    XsdKindAttribute = 2,
    XsdKindElementsList = 3,
    XsdKindValuesList = 4,
    XsdKindSequence = 5,
    XsdKindMultiplied = 6,
};

class TXsdAtom;

// A node's typed value, made by the structure's value factory on first use: most nodes of a large
// tree stay omitted and never need one. Reads like the owning pointer it stands for. One word: the
// owner's address with the low bit set until the value is made, then the value's address (or null).
class TXsdValueSlot
{
public:
    explicit TXsdValueSlot(const TXsdAtom& owner) : m_word(reinterpret_cast<std::uintptr_t>(&owner) | Unmade)
    {
    }
    TXsdValueSlot(const TXsdValueSlot&) = delete;
    TXsdValueSlot& operator=(const TXsdValueSlot&) = delete;
    ~TXsdValueSlot();

    // Null where the type code names no value.
    TXsdValue* get() const
    {
        if ((m_word & Unmade) != 0)
            Make();
        return reinterpret_cast<TXsdValue*>(m_word);
    }
    TXsdValue* operator->() const { return get(); }
    TXsdValue& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    // Puts another value (or none) in place of the factory's.
    TXsdValueSlot& operator=(std::unique_ptr<TXsdValue> value);
    void reset() { *this = nullptr; }

private:
    static constexpr std::uintptr_t Unmade = 1;

    void Make() const;
    // The value held: null before it is made, and where the type code names none.
    TXsdValue* Made() const
    {
        return (m_word & Unmade) != 0 ? nullptr : reinterpret_cast<TXsdValue*>(m_word);
    }

    mutable std::uintptr_t m_word;
};

// The two labels of a node, kept once for the whole process (see TXsdAtom::SetCaption).
struct TXsdLabels
{
    std::string Caption;
    std::string SecondCaption;
};

// The process's one copy of a pair of labels.
const TXsdLabels& SharedXsdLabels(std::string_view caption, std::string_view second);

// A string literal as a template argument, for XsdLabels.
template <std::size_t N> struct TXsdLiteral
{
    constexpr TXsdLiteral(const char (&text)[N]) { std::copy_n(text, N, Text); }
    constexpr std::string_view View() const { return {Text, N - 1}; }

    char Text[N];
};

// The shared labels of a binding's line, looked up once for the process instead of once for each
// node the line makes: a large tree's rows label a dozen nodes each.
template <TXsdLiteral Caption, TXsdLiteral Second = Caption> const TXsdLabels& XsdLabels()
{
    static const TXsdLabels& labels = SharedXsdLabels(Caption.View(), Second.View());
    return labels;
}

class TXsdAtom
{
public:
    // structure: the owning structure; null takes the parent's.
    TXsdAtom(TXsdAtom* parent, std::string name, int typeCode, TXsdStructure* structure);
    // A binding's literal name, written into the node at once: no string made and moved twice on
    // the way, for each of a large tree's nodes. The generated bindings give a view of the literal,
    // whose length is known where it is written, so no node counts its name's characters.
    TXsdAtom(TXsdAtom* parent, const char* name, int typeCode, TXsdStructure* structure);
    TXsdAtom(TXsdAtom* parent, std::string_view name, int typeCode, TXsdStructure* structure);
    TXsdAtom(const TXsdAtom&) = delete;
    TXsdAtom& operator=(const TXsdAtom&) = delete;
    virtual ~TXsdAtom();

    // A node made by Make returns its memory to its structure's pool, any other to the heap.
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void* operator new(std::size_t size, TXsdNodePool& pool) { return pool.Allocate(size); }
    static void operator delete(TXsdAtom* node, std::destroying_delete_t, std::size_t size);
    // For constructors that throw: heap memory is freed, pooled memory stays with the pool.
    static void operator delete(void* memory) { ::operator delete(memory); }
    static void operator delete(void*, TXsdNodePool&) {}

    // Makes a node of class T with this node as parent, in the structure's pool when there is one.
    // The node belongs to this node's structure (std::logic_error otherwise).
    template <class T, class... Args> std::unique_ptr<T> Make(Args&&... args)
    {
        static_assert(alignof(T) <= TXsdNodePool::Alignment);
        TXsdNodePool* pool = NodePool();
        if (pool == nullptr)
            return std::make_unique<T>(this, std::forward<Args>(args)...);
        T* node = new (*pool) T(this, std::forward<Args>(args)...);
        TakeFromPool(*node);
        return std::unique_ptr<T>(node);
    }
    // Makes a node of class T with this node as parent and takes it as the last child.
    template <class T, class... Args> T& Add(Args&&... args)
    {
        auto node = Make<T>(std::forward<Args>(args)...);
        T& result = *node;
        AddChild(std::move(node));
        return result;
    }

    // Appends the node unless a node owns it already (then the given pointer is only let go of).
    virtual void AddChild(std::unique_ptr<TXsdAtom> node);
    virtual int Kind() const = 0;
    virtual int ElementCount() const;
    virtual int ChildCount() const { return static_cast<int>(Children.size()); }
    virtual TXsdAtom* Child(int index) const { return Children[static_cast<std::size_t>(index)].get(); }
    // Qualified names from the root down, joined by "::", transparent nodes left out.
    virtual std::string Path() const;
    // The name with the document's prefix when the name has none and the document has one.
    virtual std::string QualifiedName() const;
    virtual std::string XmlName() const;
    // The part before the last ":" of the trimmed name; empty without one.
    virtual std::string PrefixOf(std::string_view name) const;
    // Sets both labels that the preview windows show. Labels are the bindings' fixed texts, few in
    // number: each distinct text is kept once for the whole process and shared by every node.
    virtual void SetCaption(std::string_view caption);
    void SetSecondCaption(std::string_view caption);
    // Both labels at once, from the shared ones (XsdLabels).
    void SetLabels(const TXsdLabels& labels) { m_labels = &labels; }
    const std::string& Caption() const;
    const std::string& SecondCaption() const;
    virtual void WriteXml(TXmlLineList& lines) const = 0;
    virtual void ReadXml(const Velmocommons::XmlElement& x) = 0;
    virtual bool IsElement() const { return Kind() != XsdKindAttribute; }
    virtual int IndexOfChild(const TXsdAtom* node) const;
    virtual bool IsList() const = 0;
    virtual bool HasItems() const = 0;
    // Writes no tag of its own: its members stand in the parent's element.
    virtual bool IsTransparent() const = 0;

    TXsdDocument* RootDocument() const;
    // The structure's pool; null without a structure.
    TXsdNodePool* NodePool() const;
    // True when the XML element x is this node's element: same local name, and the namespace that
    // the name's prefix (or the default) stands for in the document's declarations.
    bool IsNamed(const Velmocommons::XmlElement& x) const { return IsNamed(x, Name); }
    // The same for another name given in this node's tree.
    bool IsNamed(const Velmocommons::XmlElement& x, std::string_view name) const;
    // The namespace a name given in this node's tree stands for: its prefix's, or the default.
    // Readers look it up once for many elements.
    std::string_view NamespaceOfName(std::string_view name) const;
    // The local part of a name given in a tree: trimmed, without the prefix before the last ":".
    static std::string_view LocalPartOf(std::string_view name);

    std::string Name;
    TXsdAtom* const Parent;
    TXsdStructure* const Structure;
    TXsdValueSlot Value{*this};
    std::vector<std::unique_ptr<TXsdAtom>> Children;

private:
    // Shared labels (see SetCaption); null: no label.
    const TXsdLabels* m_labels = nullptr;

public:
    // The type code and the flags come last, packed in one word whose spare bytes the derived
    // classes fill with their own flags: a large tree is mostly nodes, and every word of one counts.
    // Type codes are small (std::out_of_range otherwise).
    const std::int16_t TypeCode;
    bool Omitted = false;
    // Set by the parent when it lists this node as an alternative of one of its choice groups.
    bool InParentChoice = false;

private:
    // Held in a parent's Children: known without searching them, which large lists cannot afford.
    bool m_owned = false;
    // The memory is the structure's pool's (Make), not the heap's.
    bool m_pooled = false;

    static std::int16_t CheckedTypeCode(int typeCode);
    void TakeFromPool(TXsdAtom& node);
};

// Text of a value escaped for element content and double-quoted attributes, appended to the line.
void AppendEscaped(TXmlLineList& lines, std::string_view text);
// The line of a leaf element without attributes, its text escaped as above.
void AddEscapedElement(TXmlLineList& lines, std::string_view name, std::string_view text);

} // namespace Xsd
