#pragma once

// The typed value of a leaf: the current value with the facets of its simple type. In by text
// (SetText, the XML reader) or typed (SetValue, document builders); out by GetText and GetValue.
// A failed check is offered to the owner's structure first (IgnoreValidation, then OnInvalidValue)
// and raised only then; a failure that is raised leaves the value as it was. With Coerce set, a
// value that breaks a length, range or fraction-digits facet is fitted to it instead.
//
// Lengths count characters (code points) and a cut never splits one. Texts are UTF-8.
//
// Generated types read their enumeration from a shared immutable table (UseSharedEnumeration) and
// copy it into Enumeration only when a caller changes or reaches for a writable item, so a value
// still behaves as owning its items while thousands of values of one type build no strings.
//
// Values made through Make for a node of a structure live in the structure's node pool, as the
// nodes do, and must not outlive the structure nor their node.

#include "shared/xmlschema/tree/XsdNodePool.h"
#include "shared/xmlschema/values/XsdEnumeratedItem.h"
#include "shared/xmlschema/values/XsdPatternText.h"

#include "shared/foundation/values/Multivar.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace Xsd {

class TXsdAtom;
class TXsdNumericalBase;
class TXsdStructure;

class TXsdValue
{
public:
    explicit TXsdValue(TXsdAtom* owner) : Owner(owner) {}
    TXsdValue(const TXsdValue&) = delete;
    TXsdValue& operator=(const TXsdValue&) = delete;

    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void* operator new(std::size_t size, TXsdNodePool& pool) { return pool.Allocate(size); }
    static void operator delete(TXsdValue* value, std::destroying_delete_t, std::size_t size);
    // For constructors that throw: heap memory is freed, pooled memory stays with the pool.
    static void operator delete(void* memory) { ::operator delete(memory); }
    static void operator delete(void*, TXsdNodePool&) {}

    // A new value of class T for the node, in the pool of the node's structure when it has one.
    template <class T> static std::unique_ptr<T> Make(TXsdAtom* owner)
    {
        static_assert(alignof(T) <= TXsdNodePool::Alignment);
        TXsdNodePool* pool = PoolOf(owner);
        if (pool == nullptr)
            return std::make_unique<T>(owner);
        T* value = new (*pool) T(owner);
        static_cast<TXsdValue*>(value)->m_pooled = true;
        return std::unique_ptr<T>(value);
    }
    virtual ~TXsdValue();

    // The digit and range facets of a number or date; null for texts. Writers that set the digits
    // of every row ask this instead of casting.
    virtual TXsdNumericalBase* Numerical() { return nullptr; }
    // The typed text of a value (also for enumeration items in pick lists).
    virtual std::string FormatValue(const Velmocommons::TMultiVar& value) const = 0;
    virtual int EnumCount() const { return static_cast<int>(Items().size()); }
    // A writable item: the value takes its own copy of a shared table first.
    virtual TXsdEnumeratedItem* EnumItem(int index);
    // Items of a shared table have no owner.
    const TXsdEnumeratedItem* EnumItem(int index) const { return &Items()[static_cast<std::size_t>(index)]; }
    // Reads the items from table, which outlives the value (a generated type's static table), in
    // place of any items of its own.
    void UseSharedEnumeration(const std::vector<TXsdEnumeratedItem>& table);
    bool SharesEnumeration() const { return m_shared != nullptr; }

    // False, storing nothing, when ReadOnly or a before-set handler refuses; otherwise true.
    virtual bool SetText(const std::string& text);
    virtual std::string GetText() const { return FormatValue(Value); }
    virtual bool SetValue(Velmocommons::TMultiVar value);
    virtual Velmocommons::TMultiVar GetValue() const { return Value; }
    virtual bool AssignValue(Velmocommons::TMultiVar value) { return SetValue(std::move(value)); }
    virtual void AddEnumItem(Velmocommons::TMultiVar value, std::string label = {},
                             std::string description = {});
    // The table's items added as AddEnumItem adds each; a value of no items yet reads the table
    // itself instead (UseSharedEnumeration), so it must outlive the value: a binding's static.
    void AddEnumItems(const std::vector<TXsdEnumeratedItem>& table);
    // The first item equal to the value (the item on the left of the comparison); true when found.
    virtual bool RemoveEnumItem(const Velmocommons::TMultiVar& value);
    // These compare with the given value on the left.
    virtual bool HasEnumItem(const Velmocommons::TMultiVar& value) const;
    virtual std::string EnumLabelOf(const Velmocommons::TMultiVar& value) const;
    virtual std::string EnumDescriptionOf(const Velmocommons::TMultiVar& value) const;
    virtual bool SetEnumDescription(const Velmocommons::TMultiVar& value, std::string text);
    virtual bool SetEnumLabel(const Velmocommons::TMultiVar& value, std::string text);

    TXsdAtom* const Owner;

protected:
    // Right after the owner, so that the fields below end in the room the value's alignment leaves
    // at the class's end, where a derived class puts its own fields: a value's words count in a
    // large tree.
    Velmocommons::TMultiVar Value;

public:
    // In characters; MaxLength 0 or below: no maximum.
    int MinLength = 0;
    int MaxLength = -1;
    // Perl-compatible, searched without regard to case, "." matching line breaks, not anchored.
    TXsdPatternText Pattern;
    bool Coerce = true;
    bool ReadOnly = false;

private:
    // The memory is the owner's structure's pool's (Make), not the heap's. Beside the flags above,
    // in their word.
    bool m_pooled = false;

public:
    // The schema's whiteSpace facet as recorded (0 preserve, 1 replace, 2 collapse); the class fixes
    // the whitespace rule.
    int WhiteSpace = 0;
    // The value's own items, held in place: one allocation for the whole list. Adding or removing
    // items moves them. Empty while the value reads a shared table.
    std::vector<TXsdEnumeratedItem> Enumeration;

    // Locale-free text of any value: numbers with ".", date-times as yyyy-mm-ddThh:nn:ss.
    static std::string TextOf(const Velmocommons::TMultiVar& value);

protected:
    // Length facets; with Coerce an over-long text is cut to MaxLength characters.
    virtual void CheckLength(std::string& text);
    virtual void CheckPattern(const std::string& text);
    void CheckEnumeration(const Velmocommons::TMultiVar& value);
    virtual void RaiseInvalidFormat(const std::string& text);
    virtual void RaiseOutOfRange(const std::string& text);
    virtual void ParseText(const std::string& text) = 0;
    virtual void StoreValue(Velmocommons::TMultiVar value) = 0;
    virtual bool AllowText(const std::string& text);
    virtual bool AllowValue(const Velmocommons::TMultiVar& value);

    // The common text path of the string types: length, pattern, enumeration, store.
    void StoreCheckedText(std::string text);
    TXsdStructure* OwnerStructure() const;

private:
    const std::vector<TXsdEnumeratedItem>* m_shared = nullptr;

    const std::vector<TXsdEnumeratedItem>& Items() const { return m_shared != nullptr ? *m_shared : Enumeration; }
    // Turns a shared table into items of the value's own.
    void OwnEnumeration();
    // True when the failure is to be raised.
    bool ReportInvalid(const std::string& text);
    // The index of the first item equal to the value; -1 when none is.
    int FindEnumItem(const Velmocommons::TMultiVar& value) const;

    static TXsdNodePool* PoolOf(const TXsdAtom* owner);
};

} // namespace Xsd
