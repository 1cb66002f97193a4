#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Which document commands of the invoices list are available for a selection. The selection's
// kind is the view's kind, or in the all-kinds view the kind of the first selected row. The order
// commands need one row of an order that still stands (its number is empty once it is deleted). Pure rules,
// any thread.
namespace Clientinvoicelists {

struct TInvoiceListSelection
{
    int count = 0;
    std::uint32_t viewKind = 0;
    // The first selected row's kind; used in the all-kinds view (view kind 0).
    std::uint32_t firstRowKind = 0;
    // The user may change the inventory's data.
    bool inventoryWrite = false;
    // The advanced view, whose column headers filter.
    bool headerFilters = false;
    // The user may read the orders.
    bool ordersRead = false;
    // The first selected row's order: its id (none when the result has no such column) and number.
    std::optional<std::uint32_t> orderId{};
    std::string orderNumber{};
};

struct TInvoiceListActionStates
{
    bool open = false;
    bool clone = false;
    bool cloneWithSlips = false;
    bool duplicate = false;
    bool correct = false;
    bool deleteWithSlips = false;
    bool makeFullyPaid = false;
    bool drawGdn = false;
    // The commands on the first selected row's order group and order.
    bool filterGroup = false;
    bool openGroup = false;
    bool newInGroup = false;
    bool showOrder = false;
};

// The first refusal of drawing a goods dispatched note from a sale document, in the order they are
// asked: a document of an order that still exists, one already attached to an inventory document,
// one whose stocks were updated, one without a stock-managed item; its section and key.
struct TDrawGdnFacts
{
    bool orderExists = false;
    bool attached = false;
    bool stocksUpdated = false;
    int stockRecords = 0;
};
struct TDrawGdnRefusal
{
    const char* section;
    const char* key;
};
std::optional<TDrawGdnRefusal> DrawGdnRefusalOf(const TDrawGdnFacts& facts);

TInvoiceListActionStates InvoiceListActionStates(const TInvoiceListSelection& selection);

} // namespace Clientinvoicelists
