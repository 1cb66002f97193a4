/*
 * Decides what the products pick window queries and shows. The document kind selects a query with
 * its base columns, the stock scope may add the quantity columns, and the widths are scaled last
 * to fill the whole. Separate functions build the query parameters, the cell texts and the warning
 * for an empty result, all from their arguments alone.
 */
#include "client/dictionaries/rules/ProductsPickRules.h"

#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/numbers/Currency.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "shared/protocol/PredefinedQueries.h"

#include <numeric>

namespace Clientdictionaries {

namespace {

constexpr std::uint32_t ReceiptKind = Protocol::Code(Protocol::TDocumentKind::Receipt);
constexpr std::uint32_t MarginInvoiceKind = Protocol::Code(Protocol::TDocumentKind::Margin);
constexpr std::uint32_t ProductsQuery = Protocol::Code(Protocol::TPredefinedQuery::ProductPicker);
constexpr std::uint32_t ReceiptProductsQuery =
    Protocol::Code(Protocol::TPredefinedQuery::DocumentProductPicker);
// Appended in this order after the base columns of a layout.
constexpr std::uint32_t StockColumns[] = {
    Fieldnames::ComputedFieldId<"product_stock_quantity">(),
    Fieldnames::ComputedFieldId<"product_quantity_in_supplies">(),
    Fieldnames::ComputedFieldId<"product_total_quantity">(),
    Fieldnames::ComputedFieldId<"product_available_quantity">(),
};

} // namespace

TProductsPickLayout PickLayoutFor(std::uint32_t documentType, TProductScope scope)
{
    TProductsPickLayout layout;
    double stockShare = 0.1;
    switch (documentType) {
    case ReceiptKind:
        // Columns and shares are matched by position, so both lists must stay equally long. The
        // shares are relative weights and need not add up to 1 here.
        layout = {ReceiptProductsQuery, {462, 473, 464, 467}, {0.55, 0.2, 0.15, 0.25}};
        stockShare = 0.15;
        break;
    case MarginInvoiceKind:
        layout = {ProductsQuery, {462, 473, 464, 467, 463, 479}, {0.55, 0.2, 0.2, 0.2, 0.15, 0.25}};
        stockShare = 0.15;
        break;
    default:
        layout = {ProductsQuery,
                  {462, 473, 468, 463, 479, 464, 466, 467, 471},
                  {0.35, 0.15, 0.13, 0.13, 0.09, 0.1, 0.08, 0.1, 0.08}};
        break;
    }
    // Products outside stock management have no quantities to show, so their scope leaves these
    // columns out.
    if (scope != TProductScope::NotStockManaged) {
        for (const std::uint32_t column : StockColumns) {
            layout.columns.push_back(column);
            layout.shares.push_back(stockShare);
        }
    }
    // Summed only after the stock columns are in. For a receipt with them the total is 0.55 + 0.2
    // + 0.15 + 0.25 + 4 * 0.15 = 1.75, so the first column gets about 0.31.
    const double total = std::accumulate(layout.shares.begin(), layout.shares.end(), 0.0);
    for (double& share : layout.shares) {
        share /= total;
    }
    return layout;
}

std::vector<std::string> PickParameters(const TProductsPickRequest& request)
{
    // The order is fixed because the parameters are positional: stock-managed fiscal products give
    // "2", "1".
    return {std::to_string(static_cast<int>(request.scope)), request.fiscalOnly ? "1" : "0"};
}

std::string PriceCellText(Velmocommons::Currency price, unsigned resolution, const Velmocommons::TFormatSettings& list)
{
    return Velmocommons::CurrencyToText(price, resolution, list);
}

std::string StockCellText(std::uint32_t stockItemId, double quantity, const Velmocommons::TFormatSettings& list)
{
    // The dash tells a product without stock from one whose stock is 0.
    if (stockItemId == 0) {
        return "-";
    }
    return Velmocommons::FloatToLocalText(quantity, -1, list);
}

TOnlyProducts OnlyProductsWarningFor(const TProductsPickRequest& request, int rowCount)
{
    if (rowCount > 0)
        return TOnlyProducts::None;
    // The locked stock scope wins over the fiscal filter when both apply. A stock scope that is
    // not locked gives no warning of its own.
    if (request.scopeLocked && request.scope == TProductScope::StockManaged)
        return TOnlyProducts::StockManaged;
    return request.fiscalOnly ? TOnlyProducts::Fiscal : TOnlyProducts::None;
}

} // namespace Clientdictionaries
