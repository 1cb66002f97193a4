#pragma once

// How the generator writes into an FA(3) tree: a fresh tree starts with every optional element
// omitted (Prepare), and setting a value brings back the element and every element that holds it,
// so only what the invoice fills is written. Amounts go in as exact text of their Currency value;
// numbers with a chosen count of decimals get that count as the value's fraction digits. A value
// that the binding refuses goes to the structure's invalid-value event and is not stored. One tree,
// one thread.

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/Currency.h"
#include "shared/xmlschema/tree/XsdElement.h"

#include <string>
#include <string_view>

namespace KsefGenerator {

// Omits every optional element below the node (the node itself too when it is optional).
void OmitOptional(Xsd::TXsdAtom& node);
// The node and every node above it are written again.
void Bring(Xsd::TXsdAtom& node);
// A new item of a list or multiplied element: its optional elements omitted, itself brought back.
template <class T> T& Fresh(T& item)
{
    OmitOptional(item);
    Bring(item);
    return item;
}

// A text longer than the element allows is refused (a message), never cut.
void SetText(Xsd::TXsdElement& element, const std::string& text);
// The text when it is not blank after trimming, else the element omitted.
void SetTrimmedOrOmit(Xsd::TXsdElement& element, std::string_view text);
void SetNumber(Xsd::TXsdElement& element, long long number);
// With two decimals (the FA(3) amount).
void SetAmount(Xsd::TXsdElement& element, Velmocommons::Currency amount);
// With the given decimals, which also become the value's fraction digits.
void SetAmount(Xsd::TXsdElement& element, Velmocommons::Currency amount, int decimals);
void SetDecimal(Xsd::TXsdElement& element, double number, int decimals);
// A date or a date-time, as the element's type writes it.
void SetDate(Xsd::TXsdElement& element, Velmocommons::TDateTime date);
// Marks the alternative as its parent's choice and brings it back.
void Choose(Xsd::TXsdElement& alternative);
void Omit(Xsd::TXsdElement& element);

// Exact text of an amount: "-" for negatives, "." and the decimals; halves away from zero where
// fewer than four decimals are asked for.
std::string AmountText(Velmocommons::Currency amount, int decimals);
// Locale-free text of a number rounded to the decimals (halves away from zero).
std::string DecimalText(double number, int decimals);
std::string Trimmed(std::string_view text);

} // namespace KsefGenerator
