#pragma once

#include "client/printouts/designed/DesignedDocumentScript.h"

#include <cstdint>
#include <string>
#include <vector>

// The shape of a correction invoice's items table: which of the four column plans it takes, its
// columns, the header's captions and the widths the separate summary by VAT rate inherits. Every
// item takes a before, an after and a difference row under these columns. Pure; no Qt.
namespace Docoutput {

enum class TCorrectionPlan { Regular, Simplified, Exempted, Margin };

// The flags the layout goes by, after the correction's own flags were reconciled with its mode.
struct TCorrectionShape
{
    unsigned Mode = 1; // 1 net, 2 gross, 3 mixed
    bool Simplified = false;
    bool Exempted = false;
    bool Margin = false;
    bool Discount = false; // the correction has a discount type
};

// Simplified and exempted hold in gross mode only. A margin correction is laid out by gross
// whatever its stored mode: its six columns have no place for the net, rate or VAT cells.
TCorrectionShape MakeCorrectionShape(unsigned mode, bool simplified, bool exempted, bool margin,
                                     bool discount);

// Simplified, else exempted, else margin, else regular.
TCorrectionPlan ChooseCorrectionPlan(const TCorrectionShape& shape);

struct TCorrectionColumnPlan
{
    std::vector<TDesignedDocumentScript::TColumnDescription> Columns;
    // A leading placeholder then the summary's columns; empty when the totals stay in the table.
    std::vector<double> SummaryWidths;
};

TCorrectionColumnPlan MakeCorrectionColumnPlan(const TCorrectionShape& shape);

// The shell keys of the header's captions after the number, the name and the label cell.
std::vector<std::string> CorrectionHeaderKeys(const TCorrectionShape& shape);

// The discount column is written (regular plan only).
bool ShowsCorrectionDiscount(const TCorrectionShape& shape);

// The columns left of the totals in the table: the blank cell's span under the items.
int CorrectionTotalsOffset(const TCorrectionShape& shape);

} // namespace Docoutput

namespace Docoutput {

// What the steps of a correction's items table hand to each other.
struct TCorrectionTableParams
{
    TCorrectionShape Shape;
    std::uint32_t ItemsCurrency = 0;   // ISO code on the item amounts (both currencies, mode 3); 0 none
    std::uint32_t SummaryCurrency = 0; // on the totals when both currencies print; 0 none
    std::uint32_t RecalcCurrency = 0;  // of the recalculated second lines; 0 none
    std::string FontSizeAttr;          // empty or fontsize="{n}pt"
    std::vector<double> SummaryColumnWidths;
    double SummaryWidth = 0;
};

} // namespace Docoutput
