#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Velmocommons {
class Currency;
struct TFormatSettings;
} // namespace Velmocommons

// What the products pick window decides apart from its widgets: the caller's whole request, the
// query and columns for a document kind and stock scope, and the texts of the price and stock
// cells. Qt-free, no state; any thread.
namespace Clientdictionaries {

// Stock scope of the pick list.
enum class TProductScope : int { All = 1, StockManaged = 2, NotStockManaged = 3 };

// Everything a caller of the pick window says; each opening takes a whole request, so nothing
// of an earlier caller (its fiscal filter, scope lock or supplier) reaches the next one.
struct TProductsPickRequest
{
    std::uint32_t documentType = 0; // 1-25; 0 when no document is being filled
    bool fiscalOnly = false;
    TProductScope scope = TProductScope::All;
    bool scopeLocked = false;
    std::string supplier{}; // empty: every supplier
};

// The query, the visible result columns and their width shares (adding up to 1, in the order of
// the columns) for a document kind and scope.
struct TProductsPickLayout
{
    std::uint32_t queryId = 0;
    std::vector<std::uint32_t> columns;
    std::vector<double> shares;
};
TProductsPickLayout PickLayoutFor(std::uint32_t documentType, TProductScope scope);
// The query's positional parameters: the scope and the fiscal flag.
std::vector<std::string> PickParameters(const TProductsPickRequest& request);

// The products a document may take only, which the pick says how to get when it has none.
enum class TOnlyProducts { None, StockManaged, Fiscal };
// The warning the pick shows over itself once open with rowCount products: a locked stock scope
// (warehouse documents) or the fiscal filter (fiscal receipts) without any to offer; None else.
TOnlyProducts OnlyProductsWarningFor(const TProductsPickRequest& request, int rowCount);

// A price cell: resolution decimals (0 means 2), the list's separators (those of its other number
// columns).
std::string PriceCellText(Velmocommons::Currency price, unsigned resolution, const Velmocommons::TFormatSettings& list);
// A stock cell: "-" without a stock item, else the quantity with as many decimals as it needs, the
// list's decimal separator and no grouping.
std::string StockCellText(std::uint32_t stockItemId, double quantity, const Velmocommons::TFormatSettings& list);

} // namespace Clientdictionaries
