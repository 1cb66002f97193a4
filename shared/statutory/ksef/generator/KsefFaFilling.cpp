/*
 * Writes values into the tree by pairs of steps: the element and its ancestors are marked as
 * written, then the value is stored through the binding. Amounts and numbers are first turned into
 * exact text by AmountText and DecimalText, and their count of decimals is put on the value before
 * that text. Omitting is the opposite mark, applied to whole branches at the start and to single
 * elements later. The functions keep no state of their own; everything lives in the tree.
 */
#include "shared/statutory/ksef/generator/KsefFaFilling.h"

#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/foundation/values/Multivar.h"
#include "shared/xmlschema/values/XsdNumericalBase.h"
#include "shared/xmlschema/values/XsdPlainDecimal.h"
#include "shared/xmlschema/values/XsdValue.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <utility>

namespace KsefGenerator {

using Velmocommons::Currency;
using Velmocommons::TMultiVar;

namespace {

// Every node is asked once whether it is an element, and leaves, most of a fresh row, are not
// visited on their own.
void OmitOptionalBelow(const Xsd::TXsdAtom& node)
{
    for (const auto& child : node.Children) {
        if (!child->IsElement())
            continue;
        // The walk still goes below an omitted element, so that its optional children stay out
        // when a later Bring restores it.
        if (static_cast<Xsd::TXsdElement&>(*child).Required == 0)
            child->Omitted = true;
        if (!child->Children.empty())
            OmitOptionalBelow(*child);
    }
}

} // namespace

// Unlike the helper, this also omits the starting node when it is optional, which is why Fresh
// calls Bring after it.
void OmitOptional(Xsd::TXsdAtom& node)
{
    if (node.IsElement() && static_cast<Xsd::TXsdElement&>(node).Required == 0)
        node.Omitted = true;
    OmitOptionalBelow(node);
}

void Bring(Xsd::TXsdAtom& node)
{
    for (Xsd::TXsdAtom* atom = &node; atom != nullptr; atom = atom->Parent)
        atom->Omitted = false;
}

void SetText(Xsd::TXsdElement& element, const std::string& text)
{
    // The element is brought back before the value is tried, and nothing here omits it again if
    // the value is refused.
    Bring(element);
    // A text too long for its element is reported, not cut: an invoice must not lose part of a name.
    element.Value->Coerce = false;
    element.Value->SetValue(TMultiVar(text));
}

void SetTrimmedOrOmit(Xsd::TXsdElement& element, std::string_view text)
{
    // Blank text omits the element, even one that was written before; other text is stored without
    // its outer blanks.
    const std::string trimmed = Trimmed(text);
    if (trimmed.empty())
        Omit(element);
    else
        SetText(element, trimmed);
}

void SetNumber(Xsd::TXsdElement& element, long long number)
{
    Bring(element);
    element.Value->SetText(std::to_string(number));
}

void SetAmount(Xsd::TXsdElement& element, Currency amount)
{
    SetAmount(element, amount, 2);
}

namespace {

void SetFractionDigits(Xsd::TXsdElement& element, int decimals)
{
    // Elements without a value, or with a value that is not numerical, are passed over and keep
    // their own format.
    Xsd::TXsdNumericalBase* number = element.Value ? element.Value->Numerical() : nullptr;
    if (number != nullptr)
        number->FractionDigits = static_cast<std::int16_t>(decimals);
}

} // namespace

void SetAmount(Xsd::TXsdElement& element, Currency amount, int decimals)
{
    Bring(element);
    // Set ahead of the text, so that the value already has this count of decimals when the text
    // reaches it.
    SetFractionDigits(element, decimals);
    element.Value->SetText(AmountText(amount, decimals));
}

void SetDecimal(Xsd::TXsdElement& element, double number, int decimals)
{
    Bring(element);
    SetFractionDigits(element, decimals);
    element.Value->SetText(DecimalText(number, decimals));
}

void SetDate(Xsd::TXsdElement& element, Velmocommons::TDateTime date)
{
    Bring(element);
    element.Value->SetValue(TMultiVar::FromDateTime(date));
}

void Choose(Xsd::TXsdElement& alternative)
{
    alternative.Chosen = true;
    Bring(alternative);
}

void Omit(Xsd::TXsdElement& element)
{
    // Only this element's mark changes. Its ancestors stay as they are, and a later Bring on it or
    // on anything below it undoes the omission.
    element.Omitted = true;
}

// Works on the amount as a whole number of ten-thousandths, so no floating-point step is involved.
// For 12.345 and two decimals the scaled 123450 gives (123450 + 50) / 100 = 1235, written as
// 12.35.
std::string AmountText(Currency amount, int decimals)
{
    std::int64_t scaled = amount.Scaled();
    const bool negative = scaled < 0;
    // The sign is taken off in unsigned arithmetic, because negating the lowest 64-bit value as a
    // signed number would overflow.
    std::uint64_t units = negative ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    const int shown = decimals < 4 ? (decimals < 0 ? 0 : decimals) : 4;
    std::uint64_t divisor = 1;
    for (int i = shown; i < 4; ++i)
        divisor *= 10;
    // Half a unit is added to the magnitude, so halves move away from zero for both signs. With
    // four decimals the divisor is 1 and nothing changes.
    units = (units + divisor / 2) / divisor;
    // Every row writes a few amounts: the digits go straight into the one text they make.
    char digits[24];
    // to_chars writes no terminating zero, so the length has to be kept. A 64-bit number has at
    // most 20 digits and fits the buffer.
    const auto count = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, units).ptr - digits);
    const auto fraction = static_cast<std::size_t>(shown);
    const std::size_t padding = decimals > shown ? static_cast<std::size_t>(decimals - shown) : 0;
    std::string text;
    text.reserve(count + fraction + padding + 3);
    // The sign depends on the rounded units: -0.001 with two decimals becomes 0.00, without a
    // minus.
    if (negative && units != 0)
        text += '-';
    if (count > fraction)
        text.append(digits, count - fraction);
    else
        text += '0';
    if (shown > 0) {
        text += '.';
        // Restores zeros lost in the whole number: 0.05 has units 5, one digit for two places, so
        // one zero goes in before it.
        if (count < fraction)
            text.append(fraction - count, '0');
        const std::size_t kept = std::min(count, fraction);
        text.append(digits + count - kept, kept);
        // Decimals beyond the fourth hold nothing in the amount and are filled with zeros: 1.5
        // with six decimals is 1.500000.
        text.append(padding, '0');
    }
    return text;
}

std::string DecimalText(double number, int decimals)
{
    // The count is cast to unsigned, so it must not be negative, unlike in AmountText, which
    // clamps it.
    const double rounded = Velmocommons::RoundTo(number, static_cast<unsigned>(decimals));
    // The plain-decimal routine may give no text; the general conversion then writes the same
    // rounded number.
    if (std::optional<std::string> text = Xsd::XsdPlainDecimalText(rounded, decimals))
        return *std::move(text);
    return Velmocommons::FloatToSqlText(rounded, decimals);
}

std::string Trimmed(std::string_view text)
{
    // Just these four characters count as blank, so a non-breaking space at either end is kept.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace KsefGenerator
