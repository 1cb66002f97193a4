/*
 * Turns the posted availability settings into options and the options into an SQL expression.
 * ReadAvailabilityOptions fills the defaults; AvailabilityExpression starts from the stock
 * quantity, subtracts the ordered and adds the supplied sum, each taken from the catalog's
 * computed fields and narrowed by date if asked. NeedsProductLinks tells the caller whether the
 * link tables must be rebuilt before the expression is run.
 */
#include "server/business/stock/AvailabilityOptions.h"

#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/http/PostArray.h"
#include "shared/datamodel/orders/OrderData.h"
#include "shared/datamodel/supplies/SupplyData.h"

#include <cstdint>
#include <string_view>

namespace Gxserver {

namespace {

// The computed fields of a product's quantities in stock, supplied and ordered.
constexpr std::uint32_t StockQuantityField = ComputedFieldId<"product_stock_quantity">();
constexpr std::uint32_t SuppliedQuantityField = ComputedFieldId<"product_quantity_in_supplies">();
constexpr std::uint32_t OrderedQuantityField = ComputedFieldId<"product_ordered_quantity">();
constexpr std::uint32_t OrderCompletionDateField = Gxdataspace::TOrderData::ColumnId<"completion_date">();
constexpr std::uint32_t SupplyPlannedDeliveryField = Gxdataspace::TSupplyData::ColumnId<"planned_delivery">();
// Bits of the option field: 6 sets both, and the default 1 sets neither, which leaves the plain
// stock quantity.
constexpr std::int32_t SubtractOrderedBit = 2;
constexpr std::int32_t AddSuppliedBit = 4;

// The default stands in only for a missing field; a field that is present counts with whatever
// integer it gives, 0 included.
std::int32_t IntegerOr(const Velmoserver::TPostArray& fields, std::string_view name, std::int32_t absent)
{
    return fields.HasField(name) ? fields.GetInteger(name) : absent;
}

bool UntilEndDate(std::int32_t mode)
{
    return mode == 2 || mode == 3;
}

// The catalog's quantity sum, limited to the rows whose date column is set and not after the end date.
std::string QuantityUntil(std::uint32_t sumField, std::uint32_t dateField, Velmocommons::TDateTime endDate)
{
    // The sum's SQL must end in exactly this text, since it is cut off by length and not compared.
    // A change to the ending of these computed fields in the catalog has to be made here too.
    static constexpr std::string_view Closing = ") ELSE 0.0 END)";
    std::string text = FieldById(sumField);
    const std::string& date = FieldById(dateField);
    // An unset date is stored as the converted 0. It has to be excluded by name, because it would
    // pass the test against any later end date.
    const std::string noDate = std::to_string(Velmoserver::DateTimeToUnixSeconds(0));
    // The conditions go inside the CASE's still open bracket, and the closing text is then put
    // back, so rows that fail them add 0.0 to the sum.
    text.replace(text.size() - Closing.size(), Closing.size(),
                 " AND " + date + " <= " + std::to_string(Velmoserver::DateTimeToUnixSeconds(endDate)) + " AND " + date +
                     " != " + noDate + " ) ELSE 0.0 END)");
    return text;
}

} // namespace

TAvailabilityOptions ReadAvailabilityOptions(const Velmoserver::TPostArray& fields)
{
    TAvailabilityOptions options;
    options.IncludeAvailability = IntegerOr(fields, "stocksincludeavailability", 1) != 0;
    const std::int32_t option = IntegerOr(fields, "stocksavailabilityoption", 1);
    options.SubtractOrdered = (option & SubtractOrderedBit) != 0;
    options.AddSupplied = (option & AddSuppliedBit) != 0;
    options.OrderedUntilEndDate = UntilEndDate(IntegerOr(fields, "stocksavailabilityordered", 1));
    options.SuppliedUntilEndDate = UntilEndDate(IntegerOr(fields, "stocksavailabilitysupplies", 1));
    options.OrderedEndDate = fields.GetDate("stocksavailabilityorderedenddate");
    options.SuppliesEndDate = fields.GetDate("stocksavailabilitysuppliesenddate");
    return options;
}

std::string AvailabilityExpression(const TAvailabilityOptions& options)
{
    if (!options.IncludeAvailability) {
        return "0.0";
    }
    // The outer brackets keep the sum whole when it is placed inside a larger expression.
    std::string text = "(" + FieldById(StockQuantityField);
    if (options.SubtractOrdered) {
        text += " - ";
        text += options.OrderedUntilEndDate
                    ? QuantityUntil(OrderedQuantityField, OrderCompletionDateField, options.OrderedEndDate)
                    : FieldById(OrderedQuantityField);
    }
    if (options.AddSupplied) {
        text += " + ";
        text += options.SuppliedUntilEndDate
                    ? QuantityUntil(SuppliedQuantityField, SupplyPlannedDeliveryField, options.SuppliesEndDate)
                    : FieldById(SuppliedQuantityField);
    }
    return text + ")";
}

// With availability off the expression is "0.0" whatever the two other options say, so the links
// are not needed and their rebuild, a write transaction, can be spared.
bool NeedsProductLinks(const TAvailabilityOptions& options)
{
    return options.IncludeAvailability && (options.SubtractOrdered || options.AddSupplied);
}

} // namespace Gxserver
