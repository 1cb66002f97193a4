/*
 * Holds the checks and the enumeration shared by schema values. A text or value passes the
 * read-only flag and the owner structure's before-set handler, and only then is it parsed or
 * stored. The checks for length, pattern and enumeration report failures to that structure, which
 * decides whether an exception is thrown. If it isn't, the caller carries on, so a value that
 * failed a check can still be stored.
 */
#include "client/xmlschema/XsdValue.h"

#include "client/xmlschema/XsdAtom.h"
#include "client/xmlschema/XsdExceptions.h"
#include "client/xmlschema/XsdPattern.h"
#include "client/xmlschema/XsdStructure.h"

#include "foundation/DbValueUtils.h"
#include "foundation/Utf8.h"

namespace Xsd {

using Velmocommons::TMultiVar;
using Velmocommons::TMultiVarKind;

TXsdValue::~TXsdValue() = default;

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

// Returns false when the value is read-only or the handler refuses. A malformed text is a
// different case: it shows up as an exception from parsing, if the structure lets it be raised.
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

// A value without an owner has no structure, so no handler is asked and every set is allowed.
TXsdStructure* TXsdValue::OwnerStructure() const
{
    return Owner != nullptr ? Owner->Structure : nullptr;
}

bool TXsdValue::AllowText(const std::string& text)
{
    TXsdStructure* structure = OwnerStructure();
    bool allow = true;
    if (structure != nullptr && structure->OnBeforeSetText)
        structure->OnBeforeSetText(*this, text, allow);
    return allow;
}

bool TXsdValue::AllowValue(const TMultiVar& value)
{
    TXsdStructure* structure = OwnerStructure();
    bool allow = true;
    if (structure != nullptr && structure->OnBeforeSetValue)
        structure->OnBeforeSetValue(*this, value, allow);
    return allow;
}

// Tells whether a failed check should throw. Without a structure it does; with IgnoreValidation it
// doesn't, and the handler isn't called; otherwise the handler may clear the flag, which starts as
// true.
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

// Counts characters, not bytes. A negative MinLength counts as 0, and a MaxLength of 0 or less
// sets no upper limit. With Coerce a text that is too long is cut at a character boundary: for
// MaxLength 3, "żółty" becomes "żół", which is 6 bytes. A text that is too short can't be mended
// and is reported.
void TXsdValue::CheckLength(std::string& text)
{
    const std::size_t length = Velmocommons::Utf8Length(text);
    if (length < static_cast<std::size_t>(std::max(MinLength, 0))) {
        RaiseInvalidFormat(text);
        return;
    }
    if (MaxLength > 0 && length > static_cast<std::size_t>(MaxLength)) {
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

// An empty enumeration allows every value.
void TXsdValue::CheckEnumeration(const TMultiVar& value)
{
    if (!Enumeration.empty() && FindEnumItem(value) == nullptr)
        RaiseOutOfRange(TextOf(value));
}

// The length goes first because it may shorten the text; the pattern and the enumeration then
// judge the text that is really stored.
void TXsdValue::StoreCheckedText(std::string text)
{
    CheckLength(text);
    CheckPattern(text);
    TMultiVar value(std::move(text));
    CheckEnumeration(value);
    Value = std::move(value);
}

void TXsdValue::AddEnumItem(TMultiVar value, std::string label, std::string description)
{
    Enumeration.push_back(
        std::make_unique<TXsdEnumeratedItem>(this, std::move(value), std::move(label), std::move(description)));
}

// Removes the first match only. Erasing invalidates the iterator, so the loop is left at once.
bool TXsdValue::RemoveEnumItem(const TMultiVar& value)
{
    for (auto item = Enumeration.begin(); item != Enumeration.end(); ++item) {
        if ((*item)->Value == value) {
            Enumeration.erase(item);
            return true;
        }
    }
    return false;
}

// Returns the first match, or null. The item stays owned by the enumeration, so the pointer is
// good only until that item is removed.
TXsdEnumeratedItem* TXsdValue::FindEnumItem(const TMultiVar& value) const
{
    for (const std::unique_ptr<TXsdEnumeratedItem>& item : Enumeration)
        if (value == item->Value)
            return item.get();
    return nullptr;
}

bool TXsdValue::HasEnumItem(const TMultiVar& value) const
{
    return FindEnumItem(value) != nullptr;
}

std::string TXsdValue::EnumLabelOf(const TMultiVar& value) const
{
    const TXsdEnumeratedItem* item = FindEnumItem(value);
    return item != nullptr ? item->Label : std::string();
}

std::string TXsdValue::EnumDescriptionOf(const TMultiVar& value) const
{
    const TXsdEnumeratedItem* item = FindEnumItem(value);
    return item != nullptr ? item->Description : std::string();
}

bool TXsdValue::SetEnumDescription(const TMultiVar& value, std::string text)
{
    TXsdEnumeratedItem* item = FindEnumItem(value);
    if (item == nullptr)
        return false;
    item->Description = std::move(text);
    return true;
}

bool TXsdValue::SetEnumLabel(const TMultiVar& value, std::string text)
{
    TXsdEnumeratedItem* item = FindEnumItem(value);
    if (item == nullptr)
        return false;
    item->Label = std::move(text);
    return true;
}

} // namespace Xsd
