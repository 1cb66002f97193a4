#pragma once

// The six totals of a JPK_V7 declaration (P_37, P_38, P_48, P_51, P_53, P_62), derived from the
// positions already filled, for every structure version by one table. Amounts are read as Currency
// (an unset position counts 0), added exactly and stored through the positions' value objects,
// whose facets report a result they refuse (a negative P_51 or P_62) through the structure. GUI
// thread; keeps nothing.

#include "shared/xmlschema/tree/XsdElement.h"

#include <string_view>

namespace JpkV7Common {

struct TJpkV7TotalsRule
{
    int Version;
    // Positions added into each total; a leading "-" subtracts the position.
    std::string_view TaxBase;   // P_37
    std::string_view OutputTax; // P_38
    std::string_view InputTax;  // P_48
    // Versions 2 and 3: the excess P_53 also counts P_49 and P_50, and only when P_51 is not above 0.
    bool ExcessCountsReliefs;
};

// The rule of a structure version (1 to 3); std::out_of_range for another.
const TJpkV7TotalsRule& JpkV7TotalsRule(int version);

// positions: the "PozycjeSzczegolowe" element; its children are found by name.
void CalculateJpkV7Totals(Xsd::TXsdElement& positions, const TJpkV7TotalsRule& rule);

// The base of each version's "PozycjeSzczegolowe" element.
template <int Version> class TJpkV7Positions : public Xsd::TXsdElement
{
public:
    using Xsd::TXsdElement::TXsdElement;

    virtual void CalculateTotals() { CalculateJpkV7Totals(*this, JpkV7TotalsRule(Version)); }
};

} // namespace JpkV7Common
