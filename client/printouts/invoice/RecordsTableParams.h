#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the caller of an invoice-like items section switches on, and what the section's steps
// hand to each other: the reduced font attribute and the widths of the separate VAT summary
// table. A plain value owned by the caller, built with the texts and widths empty. No Qt.
namespace Docoutput {

struct TRegularRecordsTableParams
{
    bool ShowRatesSummary = false;           // the per-rate VAT rows and their title
    bool Simplified = false;                 // number, name, gross amount and rate only (mode 2)
    bool ShowDiscount = false;               // a discount column when the document has a discount type
    bool ShowHeaderRow = false;              // the caption row of the items table
    bool UseTemplateSpacing = false;         // the closing table keeps the template's spacing below
    bool StatisticalCaption = false;         // the name caption with the statistical reference line
    std::string FontSizeAttr;                // empty or fontsize="{n}pt"
    std::vector<double> SummaryColumnWidths; // fractions of the items table's width
    double SummaryWidth = 0;                 // their sum
    std::uint32_t ItemsCurrency = 0;         // ISO code on the item amounts; 0 none
    std::uint32_t SummaryCurrency = 0;       // ISO code on the VAT and total amounts; 0 none
    std::uint32_t RecalcCurrency = 0;        // of the recalculated second lines; 0 none
};

} // namespace Docoutput
