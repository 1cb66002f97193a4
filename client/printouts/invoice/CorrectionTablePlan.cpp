/*
 * Reconciles a correction's flags into one shape and derives from it the column widths, the
 * caption keys and the offset of the totals in the items table. MakeCorrectionShape comes first;
 * the other functions only read its result and keep no state, so a column added in one of them has
 * to be matched in the rest. A shape with mode 3, a discount and no other flag, for instance,
 * gives eleven columns, eight caption keys and an offset of 7.
 */
#include "client/printouts/invoice/CorrectionTablePlan.h"

namespace Docoutput {

namespace {

constexpr TAlignment ToLeft = TAlignment::taLeftJustify;
constexpr TAlignment ToRight = TAlignment::taRightJustify;
constexpr TAlignment ToCenter = TAlignment::taCenter;

} // namespace

TCorrectionShape MakeCorrectionShape(unsigned mode, bool simplified, bool exempted, bool margin,
                                     bool discount)
{
    TCorrectionShape shape;
    // Both flags test the mode passed in, not the one set below: a margin correction with mode 1
    // ends with Mode 2 yet is neither simplified nor exempted.
    shape.Simplified = mode == 2 && simplified;
    shape.Exempted = mode == 2 && exempted;
    shape.Margin = margin;
    shape.Mode = margin ? 2 : mode;
    shape.Discount = discount;
    return shape;
}

TCorrectionPlan ChooseCorrectionPlan(const TCorrectionShape& shape)
{
    if (shape.Simplified) {
        return TCorrectionPlan::Simplified;
    }
    if (shape.Exempted) {
        return TCorrectionPlan::Exempted;
    }
    return shape.Margin ? TCorrectionPlan::Margin : TCorrectionPlan::Regular;
}

bool ShowsCorrectionDiscount(const TCorrectionShape& shape)
{
    return shape.Discount && ChooseCorrectionPlan(shape) == TCorrectionPlan::Regular;
}

TCorrectionColumnPlan MakeCorrectionColumnPlan(const TCorrectionShape& shape)
{
    TCorrectionColumnPlan plan;
    switch (ChooseCorrectionPlan(shape)) {
    case TCorrectionPlan::Simplified:
        plan.Columns = {
            {0.05, ToCenter}, {0.53, ToLeft}, {0.15, ToCenter}, {0.15, ToRight}, {0.12, ToCenter}};
        plan.SummaryWidths = {0, 0.15, 0.12, 0.15};
        break;
    case TCorrectionPlan::Exempted:
        plan.Columns = {{0.05, ToCenter}, {0.37, ToLeft},  {0.12, ToCenter}, {0.12, ToCenter},
                        {0.10, ToCenter}, {0.12, ToRight}, {0.12, ToRight}};
        break;
    case TCorrectionPlan::Margin:
        plan.Columns = {{0.05, ToCenter}, {0.37, ToLeft},   {0.12, ToCenter},
                        {0.12, ToCenter}, {0.10, ToCenter}, {0.12, ToRight}};
        break;
    case TCorrectionPlan::Regular:
        // The name column gives up 0.04 to a discount column of 0.08, so the weights total 0.79
        // without a discount and 0.83 with one, before mode 3 adds 0.20.
        plan.Columns = {{0.05, ToCenter},
                        {shape.Discount ? 0.18 : 0.22, ToLeft},
                        {0.09, ToCenter},
                        {0.07, ToCenter},
                        {0.08, ToCenter}};
        if (shape.Discount) {
            plan.Columns.push_back({0.08, ToCenter});
        }
        plan.Columns.insert(plan.Columns.end(), {{0.10, ToRight}, {0.10, ToRight}, {0.08, ToCenter}});
        // In mode 3 the net, rate, VAT and gross columns all stand in this table, so SummaryWidths
        // stays empty; the other modes need a separate summary of four columns.
        if (shape.Mode == 3) {
            plan.Columns.insert(plan.Columns.end(), {{0.10, ToRight}, {0.10, ToRight}});
        } else {
            plan.SummaryWidths = {0, 0.10, 0.08, 0.10, 0.10};
        }
        break;
    }
    return plan;
}

std::vector<std::string> CorrectionHeaderKeys(const TCorrectionShape& shape)
{
    const TCorrectionPlan plan = ChooseCorrectionPlan(shape);
    std::vector<std::string> keys;
    if (plan != TCorrectionPlan::Simplified) {
        keys = {"Measurement", "Quantity"};
        if (ShowsCorrectionDiscount(shape)) {
            keys.push_back("Discount");
        }
    }
    std::string price = shape.Mode == 2 ? "GrossPrice" : "NetPrice";
    std::string amount = shape.Mode == 2 ? "GrossAmount" : "NetAmount";
    if (shape.Exempted) {
        price = "ExemptedUnitPrice";
        amount = "ExemptedAmount";
    } else if (shape.Margin) {
        amount = "MarginAmount";
    }
    if (plan != TCorrectionPlan::Simplified && !shape.Margin) {
        keys.push_back(price);
    }
    keys.push_back(amount);
    if (!shape.Exempted && !shape.Margin) {
        keys.push_back("TaxRate");
    }
    if (shape.Mode == 3 && !shape.Exempted && !shape.Margin) {
        keys.insert(keys.end(), {"TaxAmount", "GrossAmount"});
    }
    return keys;
}

int CorrectionTotalsOffset(const TCorrectionShape& shape)
{
    // In mode 3 six columns precede the net amount: number, name, label, unit, quantity and price;
    // a discount makes seven. Otherwise the exempted plan's seven columns leave 6 before the last
    // one, and the margin plan's six leave 5.
    if (shape.Mode == 3) {
        return shape.Discount ? 7 : 6;
    }
    return shape.Exempted ? 6 : 5;
}

} // namespace Docoutput
