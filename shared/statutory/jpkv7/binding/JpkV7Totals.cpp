/*
 * Derives the declaration totals from lists of position names kept as text, one rule for each
 * structure version. JpkV7TotalsRule picks the rule, and CalculateJpkV7Totals sums its lists, then
 * works out the payable tax and the excess from those sums. Positions are found by name among the
 * children at run time, so a name in a rule that the tree lacks shows up as an exception during
 * the calculation.
 */
#include "shared/statutory/jpkv7/binding/JpkV7Totals.h"

#include "shared/xmlschema/values/XsdValue.h"

#include <stdexcept>
#include <string>

namespace JpkV7Common {

namespace {

using Velmocommons::Currency;

constexpr std::string_view TaxBase = "P_10 P_11 P_13 P_15 P_17 P_19 P_21 P_22 P_23 P_25 P_27 P_29 P_31";
constexpr std::string_view InputTax = "P_39 P_41 P_43 P_44 P_45 P_46 P_47";

// Versions 1 and 2 differ only in the last flag; version 3 also subtracts P_360.
constexpr TJpkV7TotalsRule Rules[] = {
    {1, TaxBase, "P_16 P_18 P_20 P_24 P_26 P_28 P_30 P_32 P_33 P_34 -P_35 -P_36", InputTax, false},
    {2, TaxBase, "P_16 P_18 P_20 P_24 P_26 P_28 P_30 P_32 P_33 P_34 -P_35 -P_36", InputTax, true},
    {3, TaxBase, "P_16 P_18 P_20 P_24 P_26 P_28 P_30 P_32 P_33 P_34 -P_35 -P_360 -P_36", InputTax, true},
};

Xsd::TXsdElement& Position(Xsd::TXsdElement& positions, std::string_view name)
{
    for (const auto& child : positions.Children)
        if (child->Name == name)
            return static_cast<Xsd::TXsdElement&>(*child);
    throw std::logic_error("the declaration has no position " + std::string(name));
}

Currency Read(Xsd::TXsdElement& positions, std::string_view name)
{
    return Position(positions, name).Value->GetValue().AsCurrency();
}

// Takes one term at a time from the front, so "P_34 -P_35" gives P_34 minus P_35. Names are parted
// by exactly one space: a second one would yield an empty name, which Position refuses.
Currency Sum(Xsd::TXsdElement& positions, std::string_view terms)
{
    Currency sum;
    while (!terms.empty()) {
        const std::size_t end = terms.find(' ');
        std::string_view term = terms.substr(0, end);
        terms = end == std::string_view::npos ? std::string_view() : terms.substr(end + 1);
        if (term.starts_with('-'))
            sum -= Read(positions, term.substr(1));
        else
            sum += Read(positions, term);
    }
    return sum;
}

void Store(Xsd::TXsdElement& positions, std::string_view name, Currency amount)
{
    Position(positions, name).Value->SetValue(Velmocommons::TMultiVar(amount));
}

} // namespace

const TJpkV7TotalsRule& JpkV7TotalsRule(int version)
{
    for (const TJpkV7TotalsRule& rule : Rules)
        if (rule.Version == version)
            return rule;
    throw std::out_of_range("no JPK_V7 structure version " + std::to_string(version));
}

void CalculateJpkV7Totals(Xsd::TXsdElement& positions, const TJpkV7TotalsRule& rule)
{
    const Currency zero;
    Store(positions, "P_37", Sum(positions, rule.TaxBase));
    const Currency output = Sum(positions, rule.OutputTax);
    Store(positions, "P_38", output);
    const Currency input = Sum(positions, rule.InputTax);
    Store(positions, "P_48", input);

    Currency payable;
    // With output 230, input 92 and no reliefs this gives 138. When input reaches or exceeds
    // output, payable stays 0 and the reliefs are not read here.
    if (output - input > zero)
        payable = output - input - Read(positions, "P_49") - Read(positions, "P_50");
    Store(positions, "P_51", payable);

    Currency excess;
    if (rule.ExcessCountsReliefs) {
        // With output 30, input 100 and P_49 of 10, the excess is 80 here and 70 by the rule of
        // version 1.
        if (payable <= zero) {
            const Currency e =
                input - output + Read(positions, "P_49") + Read(positions, "P_50") + Read(positions, "P_52");
            excess = e >= zero ? e : zero;
        }
    } else if (input - output >= zero) {
        excess = input - output + Read(positions, "P_52");
    }
    Store(positions, "P_53", excess);
    Store(positions, "P_62", excess - Read(positions, "P_54"));
}

} // namespace JpkV7Common
