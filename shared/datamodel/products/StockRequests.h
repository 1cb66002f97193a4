#pragma once

// The client's two look-ups of dictionary products by name, as the stock-moving rows and price lists
// send them through the sender their caller hands in: the stock information of extended action
// 22 and the fiscal data of extended action 30, and the readers of their reply lines. Each reply
// line answers one name, in the order of the names. GUI thread only, like the connection.

#include "shared/datacore/requests/DataObjectRequests.h"
#include "shared/datamodel/products/StockAvailabilityOptions.h"
#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Gxdataspace {

// One line of the stock reply: stock item id;available quantity[;unit[;purchase price;decimals]].
struct TStockReplyLine
{
    std::uint32_t stockItemId = 0;
    double availableQuantity = 0;
    // Only when the line has a non-blank unit.
    std::optional<std::string> unit;
    // Only when the line has all five fields.
    std::optional<Velmocommons::Currency> purchasePrice;
    std::uint8_t purchasePriceDecimals = 0;
};

// One line of the fiscal reply: product id;fiscal flag;VAT rate[;fiscal name].
struct TFiscalReplyLine
{
    bool fiscal = false;
    double vatRate = 0;
    std::optional<std::string> fiscalName;
};

// The stock reply for one row: "stocksavailabilityoption" 0, then the include flag.
std::vector<std::string> RequestStockInfo(const Datacore::TRequestSender& send,
                                          const std::string& productName, bool includeAvailability);
// The stock reply for a list of rows, with the availability options.
std::vector<std::string> RequestStockInfo(const Datacore::TRequestSender& send,
                                          const std::vector<std::string>& productNames,
                                          const TStockAvailabilityOptions& options);
// The stock reply for price-list entries: option 0 and the include flag, names as for a list.
std::vector<std::string> RequestStockItemIds(const Datacore::TRequestSender& send,
                                             const std::vector<std::string>& productNames,
                                             bool includeAvailability);
// The fiscal reply for one name or a list of names.
std::vector<std::string> RequestFiscalData(const Datacore::TRequestSender& send,
                                           const std::string& productName);
std::vector<std::string> RequestFiscalData(const Datacore::TRequestSender& send,
                                           const std::vector<std::string>& productNames);

// Nothing for a line that is blank or has fewer than two fields (the product has no stock item).
// A malformed number raises EConvertError.
std::optional<TStockReplyLine> ParseStockReplyLine(const std::string& line);
// Nothing for a line of fewer than three fields.
std::optional<TFiscalReplyLine> ParseFiscalReplyLine(const std::string& line);
// The stock item id of a line (its first field); 0 for a blank line.
std::uint32_t StockItemIdOfLine(const std::string& line);

} // namespace Gxdataspace
