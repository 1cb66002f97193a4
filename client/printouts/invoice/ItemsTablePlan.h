#pragma once

#include "client/printouts/designed/DesignedDocumentScript.h"
#include "shared/foundation/numbers/Currency.h"

#include <vector>

// The columns of the items table of invoice-like documents: which of the three layouts a list
// takes, the relative widths and alignments of its columns, and the widths the separate VAT summary
// table of modes 1 and 2 inherits from them. Widths are weights before rescaling. Pure; no Qt.
namespace Docoutput {

enum class TItemsLayout { Simplified, WideAmounts, Normal };

// Simplified when asked for in mode 2; wide amounts when the largest total exceeds 99 999.99, or
// 999.99 when the currency recalculation is printed too; else normal. The thresholds themselves
// stay normal.
TItemsLayout ChooseItemsLayout(bool simplified, unsigned calculationMode, bool recalcPrinted,
                               Velmocommons::Currency largestTotal);

// The reduced table font: the recalculation printed, or a largest total above 999 999.90.
bool UsesReducedTableFont(bool recalcPrinted, Velmocommons::Currency largestTotal);

struct TItemsColumnPlan
{
    std::vector<TDesignedDocumentScript::TColumnDescription> Columns;
    // A leading placeholder then the summary columns; empty in mode 3 (the summary stays inside).
    std::vector<double> SummaryWidths;
};

TItemsColumnPlan MakeItemsColumnPlan(TItemsLayout layout, bool discountColumn, unsigned calculationMode);

} // namespace Docoutput
