/*
 * Lays out the grid's columns for one mode and one document. ColumnsOf decides which kinds appear
 * and in what order, then the constructor passes each to Add, which records its position and
 * collects its title key, alignment, editability and width share from the functions above it. The
 * list of plans and the index by kind are written together and must agree, since callers use both
 * to go between a kind and its position. The rule functions keep no state.
 */
#include "client/documents/itemsgrid/rules/GridColumnSet.h"

#include <numeric>

namespace Clientdocuments {

namespace {

using M = TProductsGridMode;
using C = TGridColumn;

// Both ends are included: 18 and 21 give the name column its inventory title, 17 and 22 the
// ordinary one.
bool IsWarehouseKind(std::uint32_t kind)
{
    return kind >= 18 && kind <= 21;
}

// The prices and amounts of a method: net, gross, or mixed (any other value).
std::vector<C> PricesByMethod(unsigned method)
{
    if (method == CalculationNet)
        return {C::NetPrice, C::Rate, C::NetValue};
    if (method == CalculationGross)
        return {C::GrossPrice, C::Rate, C::GrossValue};
    return {C::NetPrice, C::Rate, C::GrossPrice, C::GrossValue};
}

// A correction of a margin invoice ignores the calculation method and shows one price and one
// amount. The net and gross methods share their columns with ordinary invoices.
std::vector<C> CorrectionPrices(unsigned method, bool marginCorrection)
{
    if (marginCorrection)
        return {C::GrossPrice, C::GrossValue};
    if (method == CalculationNet || method == CalculationGross)
        return PricesByMethod(method);
    // Here the mixed method also shows the net value and the tax, which PricesByMethod leaves out
    // for the other modes.
    return {C::NetPrice, C::Rate, C::GrossPrice, C::NetValue, C::TaxValue, C::GrossValue};
}

// The order of insertion is the order on screen. In Regular mode with the net method and discount
// type 3 the result is Marker, Name, Unit, Quantity, Discount, NetPrice, Rate, NetValue.
std::vector<C> ColumnsOf(M mode, const TDocumentFacts& facts)
{
    const bool discount = facts.discountType != 0 && mode != M::OrderSpecification;
    std::vector<C> columns;
    // A correction has no marker and puts its stage after the name, so the name is at position 0
    // there and at 1 in the other modes. Code should ask IndexOf instead of assuming a position.
    if (mode == M::Correction)
        columns = {C::Name, C::CrtStage, C::Unit, C::Quantity};
    else
        columns = {C::Marker, C::Name, C::Unit, C::Quantity};
    if (mode == M::Order)
        columns.push_back(C::DispatchedQty);
    if (discount)
        columns.push_back(C::Discount);
    std::vector<C> prices;
    switch (mode) {
    case M::Receipt:
        prices = {C::GrossPrice, C::GrossValue};
        break;
    case M::Margin:
        // The single price of a margin invoice sits in the NetPrice column although it is
        // calculated as a gross price. RecalculateRow names the same column for this mode, so the
        // two must change together.
        prices = {C::NetPrice, C::Rate, C::GrossValue};
        break;
    case M::Correction:
        prices = CorrectionPrices(facts.calculationMode, facts.correctsMarginInvoice);
        break;
    default:
        prices = PricesByMethod(facts.calculationMode);
        break;
    }
    columns.insert(columns.end(), prices.begin(), prices.end());
    if (mode == M::Order)
        columns.push_back(C::Status);
    return columns;
}

// Receipts and margin invoices have wider price columns, as they have fewer of them.
double PriceShare(M mode)
{
    if (mode == M::Receipt)
        return 0.15;
    if (mode == M::Margin)
        return 0.13;
    return 0.12;
}

// The shares are relative weights and need not add up to 1, because the columns vary with the
// document; NormalisedShares scales them.
double ShareOf(C column, M mode)
{
    switch (column) {
    case C::Marker:
        return 0.05;
    case C::Name:
        if (mode == M::OrderSpecification)
            return 0.28;
        if (mode == M::Receipt || mode == M::Margin)
            return 0.5;
        if (mode == M::Correction)
            return 0.31;
        return 0.43;
    case C::CrtStage:
        return 0.08;
    case C::Unit:
    case C::Quantity:
    case C::Discount:
        if (mode == M::Receipt)
            return 0.1;
        if (mode == M::Margin)
            return 0.08;
        return 0.07;
    case C::DispatchedQty:
        return 0.07;
    case C::Rate:
        return mode == M::Margin ? 0.08 : 0.07;
    case C::Status:
        return 0.15;
    case C::NetPrice:
    case C::GrossPrice:
    case C::NetValue:
    case C::TaxValue:
    case C::GrossValue:
        return PriceShare(mode);
    }
    return 0;
}

std::string TitleOf(C column, M mode, const TDocumentFacts& facts)
{
    // Without a net and gross distinction to show, the gross columns are titled as plain price and
    // total. The net titles do not depend on this flag.
    const bool priceTitles = facts.exempted || facts.correctsMarginInvoice;
    switch (column) {
    case C::Marker:
    case C::CrtStage:
        return {};
    case C::Name:
        if (mode == M::Correction)
            return "CrtNameCol";
        return IsWarehouseKind(facts.kind) ? "InventoryNameCol" : "NameCol";
    case C::Unit:
        return mode == M::Correction ? "CrtUnitCol" : "UnitCol";
    case C::Quantity:
        return "QuantityCol";
    case C::DispatchedQty:
        return "DispatchedQtyCol";
    case C::Discount:
        return "DiscountCol";
    case C::NetPrice:
        return mode == M::Margin ? "PriceCol" : "NetPriceCol";
    case C::Rate:
        return "RateCol";
    case C::GrossPrice:
        return mode == M::Receipt || priceTitles ? "PriceCol" : "GrossPriceCol";
    case C::NetValue:
        return "NetValCol";
    case C::TaxValue:
        return "TaxValCol";
    case C::GrossValue:
        return mode == M::Receipt || mode == M::Margin || priceTitles ? "TotalAmountCol" : "GrossValCol";
    case C::Status:
        return "StatusCol";
    }
    return {};
}

TCellAlignment AlignmentOf(C column)
{
    switch (column) {
    case C::Name:
    case C::Status:
        return TCellAlignment::Left;
    case C::NetPrice:
    case C::GrossPrice:
    case C::NetValue:
    case C::TaxValue:
    case C::GrossValue:
        return TCellAlignment::Right;
    default:
        return TCellAlignment::Centre;
    }
}

// Gives the default for a whole column. Once stocks are updated the name, unit and quantity are
// closed, while prices, rate and status stay open. The gross value, the dispatched quantity, the
// marker and the correction stage are closed in every case.
bool EditableOf(C column, const TDocumentFacts& facts)
{
    switch (column) {
    case C::Name:
    case C::Unit:
    case C::Quantity:
        return !facts.stocksUpdated;
    case C::Discount:
        // The column appears for any non-zero discount type but can be edited only for type 3, so
        // type 1 gives a read-only column.
        return facts.discountType == 3;
    case C::NetPrice:
    case C::Rate:
    case C::GrossPrice:
    case C::NetValue:
    case C::TaxValue:
    case C::Status:
        return true;
    default:
        return false;
    }
}

} // namespace

TGridColumnSet::TGridColumnSet(TProductsGridMode mode, const TDocumentFacts& facts)
{
    // Has to precede the first Add: the array starts with zeros, and a 0 would read as an existing
    // column at the first position.
    m_index.fill(-1);
    for (const C column : ColumnsOf(mode, facts))
        Add(column, mode, facts);
}

void TGridColumnSet::Add(TGridColumn column, TProductsGridMode mode, const TDocumentFacts& facts)
{
    // Count is read before the plan is appended, so it equals the position the plan is about to
    // take. After the push_back it would be one too high.
    m_index[static_cast<std::size_t>(column)] = Count();
    m_columns.push_back({column, TitleOf(column, mode, facts), AlignmentOf(column), EditableOf(column, facts),
                         ShareOf(column, mode)});
}

std::vector<double> TGridColumnSet::NormalisedShares() const
{
    // Regular mode with the net method and no discount sums to 0.93, so the name's 0.43 becomes
    // about 0.46; the mixed method sums to 1.05 and gives about 0.41. Without columns the sum is
    // 0, but the loop below then never divides by it.
    const double sum = std::accumulate(m_columns.begin(), m_columns.end(), 0.0,
                                       [](double total, const TGridColumnPlan& plan) { return total + plan.share; });
    std::vector<double> shares;
    for (const TGridColumnPlan& plan : m_columns)
        shares.push_back(plan.share / sum);
    return shares;
}

} // namespace Clientdocuments
