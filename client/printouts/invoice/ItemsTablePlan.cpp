/*
 * Turns a document's settings and largest total into a layout, and a layout into column weights
 * and alignments. MakeItemsColumnPlan takes the layout that ChooseItemsLayout returns, while the
 * font choice stands apart with its own threshold. Results depend on the arguments and the
 * constants here alone.
 */
#include "client/printouts/invoice/ItemsTablePlan.h"

namespace Docoutput {

namespace {

using Velmocommons::Currency;

constexpr TAlignment Left = TAlignment::taLeftJustify;
constexpr TAlignment Right = TAlignment::taRightJustify;
constexpr TAlignment Center = TAlignment::taCenter;

// The widths of one layout's columns, in column order.
struct TLayoutWidths
{
    double Name;
    // Gives up 0.04 of the 0.07 that the discount column needs; the total weight grows by the
    // other 0.03.
    double NameWithDiscount;
    double Price;
    double Amount;
    double Rate;
    double VatAmount; // and the gross amount
};

constexpr TLayoutWidths WideWidths{0.25, 0.21, 0.12, 0.12, 0.08, 0.12};
constexpr TLayoutWidths NormalWidths{0.32, 0.28, 0.10, 0.10, 0.09, 0.10};

Currency Amount(std::int64_t whole, std::int64_t hundredths)
{
    // The scaled value counts ten-thousandths, hence the second factor: 999 and 99 make 99999
    // hundredths, then 9999900 for 999.99.
    return Currency::FromScaled((whole * 100 + hundredths) * 100);
}

} // namespace

TItemsLayout ChooseItemsLayout(bool simplified, unsigned calculationMode, bool recalcPrinted,
                               Currency largestTotal)
{
    if (simplified && calculationMode == 2) {
        return TItemsLayout::Simplified;
    }
    const Currency threshold = recalcPrinted ? Amount(999, 99) : Amount(99999, 99);
    return largestTotal > threshold ? TItemsLayout::WideAmounts : TItemsLayout::Normal;
}

bool UsesReducedTableFont(bool recalcPrinted, Currency largestTotal)
{
    return recalcPrinted || largestTotal > Amount(999999, 90);
}

TItemsColumnPlan MakeItemsColumnPlan(TItemsLayout layout, bool discountColumn, unsigned calculationMode)
{
    TItemsColumnPlan plan;
    // Returns early, so neither the discount flag nor the mode changes the four simplified
    // columns.
    if (layout == TItemsLayout::Simplified) {
        plan.Columns = {{0.05, Center}, {0.68, Left}, {0.15, Right}, {0.12, Center}};
        plan.SummaryWidths = {0, 0.15, 0.12, 0.15};
        return plan;
    }
    const TLayoutWidths& w = layout == TItemsLayout::WideAmounts ? WideWidths : NormalWidths;
    plan.Columns = {
        {0.05, Center}, {discountColumn ? w.NameWithDiscount : w.Name, Left}, {0.07, Center}, {0.07, Center}};
    if (discountColumn) {
        plan.Columns.push_back({0.07, Center});
    }
    plan.Columns.push_back({w.Price, Right});
    plan.Columns.push_back({w.Amount, Right});
    plan.Columns.push_back({w.Rate, Center});
    if (calculationMode == 3) {
        plan.Columns.push_back({w.VatAmount, Right});
        plan.Columns.push_back({w.VatAmount, Right});
    } else {
        // Same weights as the items table's columns, so both share one scale: the normal layout
        // without a discount gives the summary 0.39 of 0.80.
        plan.SummaryWidths = {0, w.Amount, w.Rate, w.VatAmount, w.VatAmount};
    }
    return plan;
}

} // namespace Docoutput
