/*
 * Carries the write path of a value, its facet checks, its enumeration and the reporting of
 * failures. SetText and SetValue consult ReadOnly and the structure's handlers, then hand over to
 * the type's ParseText or StoreValue, which use the checks here. A failed check either throws or
 * returns, and after a return the caller may still store the value. The enumeration can be a table
 * shared with other values, which is copied before this value changes it.
 */
#include "shared/xmlschema/values/XsdValue.h"

#include "shared/xmlschema/tree/XsdAtom.h"
#include "shared/xmlschema/tree/XsdExceptions.h"
#include "shared/xmlschema/values/XsdPattern.h"
#include "shared/xmlschema/tree/XsdStructure.h"

#include "shared/foundation/values/DbValueUtils.h"
#include "shared/foundation/text/Utf8.h"

#include <algorithm>

namespace Xsd {

using Velmocommons::TMultiVar;
using Velmocommons::TMultiVarKind;

TXsdValue::~TXsdValue() = default;

// A destroying delete is entered with the object still alive, so m_pooled and Owner must be read
// before the destructor call below.
void TXsdValue::operator delete(TXsdValue* value, std::destroying_delete_t, std::size_t size)
{
    // The owner outlives its value (its tree's nodes destroy their values first), and so does its
    // structure's pool.
    TXsdNodePool* pool = value->m_pooled ? PoolOf(value->Owner) : nullptr;
    value->~TXsdValue();
    if (pool != nullptr)
        pool->Free(value, size);
    else
        ::operator delete(value);
}

TXsdNodePool* TXsdValue::PoolOf(const TXsdAtom* owner)
{
    return owner != nullptr ? owner->NodePool() : nullptr;
}

std::string TXsdValue::TextOf(const TMultiVar& value)
{
    switch (value.Kind()) {
    case TMultiVarKind::Float:
    case TMultiVarKind::Money:
        return Velmocommons::FloatToSqlText(static_cast<double>(value.AsFloat()), -1);
    case TMultiVarKind::DateTime:
        return Velmocommons::DateTimeToSqlText(value.AsDateTime());
    default:
        return value.AsString();
    }
}

// False means refused before parsing. True means ParseText returned, which includes an invalid
// text whose report was waived.
bool TXsdValue::SetText(const std::string& text)
{
    if (ReadOnly || !AllowText(text))
        return false;
    ParseText(text);
    return true;
}

bool TXsdValue::SetValue(TMultiVar value)
{
    if (ReadOnly || !AllowValue(value))
        return false;
    StoreValue(std::move(value));
    return true;
}

TXsdStructure* TXsdValue::OwnerStructure() const
{
    return Owner != nullptr ? Owner->Structure : nullptr;
}

bool TXsdValue::AllowText(const std::string& text)
{
    TXsdStructure* structure = OwnerStructure();
    // Without an owner, a structure or a handler the text is allowed; a handler refuses it by
    // clearing allow.
    bool allow = true;
    if (structure != nullptr && structure->OnBeforeSetText)
        structure->OnBeforeSetText(*this, text, allow);
    return allow;
}

// Typed values ask only this handler, even where StoreValue goes on to ParseText, because the text
// handler is called from SetText.
bool TXsdValue::AllowValue(const TMultiVar& value)
{
    TXsdStructure* structure = OwnerStructure();
    bool allow = true;
    if (structure != nullptr && structure->OnBeforeSetValue)
        structure->OnBeforeSetValue(*this, value, allow);
    return allow;
}

// Decides whether a failed check throws. Without a structure it does; under IgnoreValidation it
// does not, and no handler is called; otherwise a handler may clear raise.
bool TXsdValue::ReportInvalid(const std::string& text)
{
    TXsdStructure* structure = OwnerStructure();
    if (structure == nullptr)
        return true;
    if (structure->IgnoreValidation)
        return false;
    bool raise = true;
    if (structure->OnInvalidValue)
        structure->OnInvalidValue(*this, text, raise);
    return raise;
}

// May return normally, so a caller that cannot go on needs its own return, as ParseIntegerText has
// for text that is no number.
void TXsdValue::RaiseInvalidFormat(const std::string& text)
{
    if (ReportInvalid(text))
        throw EXsdInvalidValueFormat();
}

void TXsdValue::RaiseOutOfRange(const std::string& text)
{
    if (ReportInvalid(text))
        throw EXsdValueOutOfRange();
}

void TXsdValue::CheckLength(std::string& text)
{
    const std::size_t length = Velmocommons::Utf8Length(text);
    // Too short a text is reported even under Coerce, which can only cut. A negative MinLength
    // counts as 0.
    if (length < static_cast<std::size_t>(std::max(MinLength, 0))) {
        RaiseInvalidFormat(text);
        return;
    }
    // A MaxLength of 0 or less sets no limit.
    if (MaxLength > 0 && length > static_cast<std::size_t>(MaxLength)) {
        // The limit counts characters but resize counts bytes, hence the offset: "añb" cut to 2
        // characters keeps 3 bytes.
        if (Coerce)
            text.resize(Velmocommons::Utf8Offset(text, static_cast<std::size_t>(MaxLength)));
        else
            RaiseInvalidFormat(text);
    }
}

void TXsdValue::CheckPattern(const std::string& text)
{
    if (!Pattern.empty() && !TXsdPattern::Matches(Pattern, text, nullptr))
        RaiseInvalidFormat(text);
}

void TXsdValue::CheckEnumeration(const TMultiVar& value)
{
    if (!Items().empty() && FindEnumItem(value) < 0)
        RaiseOutOfRange(TextOf(value));
}

void TXsdValue::StoreCheckedText(std::string text)
{
    // Length goes first because it may cut the text; the pattern and the enumeration then judge
    // what will be kept.
    CheckLength(text);
    CheckPattern(text);
    // Only an enumeration compares the text as a value; the text itself is moved in, not copied.
    if (!Items().empty())
        CheckEnumeration(TMultiVar(text));
    Value = std::move(text);
}

TXsdEnumeratedItem* TXsdValue::EnumItem(int index)
{
    // The caller may write to the item, so a shared table is copied first. The index must be in
    // range, and the pointer lasts only until the list changes.
    OwnEnumeration();
    return &Enumeration[static_cast<std::size_t>(index)];
}

void TXsdValue::UseSharedEnumeration(const std::vector<TXsdEnumeratedItem>& table)
{
    Enumeration.clear();
    // Only the address is kept, so the table must outlive its use by this value.
    m_shared = &table;
}

void TXsdValue::OwnEnumeration()
{
    if (m_shared == nullptr)
        return;
    // The spare place lets an AddEnumItem that caused the copy append without growing the list
    // again.
    Enumeration.reserve(m_shared->size() + 1);
    // The copies name this value as their Owner, whatever the table's items carry.
    for (const TXsdEnumeratedItem& item : *m_shared)
        Enumeration.emplace_back(this, item.Value, item.Label, item.Description);
    m_shared = nullptr;
}

void TXsdValue::AddEnumItem(TMultiVar value, std::string label, std::string description)
{
    OwnEnumeration();
    // Schema enumerations are mostly short: one allocation instead of several growths.
    if (Enumeration.empty())
        Enumeration.reserve(8);
    Enumeration.emplace_back(this, std::move(value), std::move(label), std::move(description));
}

void TXsdValue::AddEnumItems(const std::vector<TXsdEnumeratedItem>& table)
{
    // A first table is shared without copying; a further one is appended item by item, which turns
    // a shared list into an own one.
    if (Items().empty()) {
        UseSharedEnumeration(table);
        return;
    }
    for (const TXsdEnumeratedItem& item : table)
        AddEnumItem(item.Value, item.Label, item.Description);
}

bool TXsdValue::RemoveEnumItem(const TMultiVar& value)
{
    const std::vector<TXsdEnumeratedItem>& items = Items();
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const TXsdEnumeratedItem& item) { return item.Value == value; });
    if (found == items.end())
        return false;
    // Kept as an index because OwnEnumeration may move the list away from what found points into;
    // the copy has the same order, so the index still fits.
    const auto index = found - items.begin();
    OwnEnumeration();
    Enumeration.erase(Enumeration.begin() + index);
    return true;
}

int TXsdValue::FindEnumItem(const TMultiVar& value) const
{
    const std::vector<TXsdEnumeratedItem>& items = Items();
    // Searches in list order, so among equal values the first one supplies the label and
    // description.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (value == items[i].Value)
            return static_cast<int>(i);
    return -1;
}

bool TXsdValue::HasEnumItem(const TMultiVar& value) const
{
    return FindEnumItem(value) >= 0;
}

std::string TXsdValue::EnumLabelOf(const TMultiVar& value) const
{
    const int index = FindEnumItem(value);
    // A value not in the list gives empty text, the same as an item with an empty label.
    return index >= 0 ? Items()[static_cast<std::size_t>(index)].Label : std::string();
}

std::string TXsdValue::EnumDescriptionOf(const TMultiVar& value) const
{
    const int index = FindEnumItem(value);
    return index >= 0 ? Items()[static_cast<std::size_t>(index)].Description : std::string();
}

bool TXsdValue::SetEnumDescription(const TMultiVar& value, std::string text)
{
    const int index = FindEnumItem(value);
    if (index < 0)
        return false;
    // EnumItem makes the list this value's own before the write, so other users of a shared table
    // keep their description.
    EnumItem(index)->Description = std::move(text);
    return true;
}

bool TXsdValue::SetEnumLabel(const TMultiVar& value, std::string text)
{
    const int index = FindEnumItem(value);
    if (index < 0)
        return false;
    EnumItem(index)->Label = std::move(text);
    return true;
}

} // namespace Xsd
