#pragma once

#include "shared/foundation/numbers/Currency.h"

#include <string>
#include <string_view>

// What the product editor decides, apart from its widgets: reading and writing the price edits,
// which price follows which, the price colours and the order in which Save refuses input. Prices
// are exact Currency values; VAT rounds half up to the unit's resolution (2 or 4 decimals). The
// texts that go into edit fields carry no grouping and read back to the same value with "." or ","
// as the decimal separator. Qt-free, no state; any thread.
namespace Clientdictionaries {

// A typed price: its value to 4 decimals and the resolution it asks for (4 when more than two
// digits follow the separator, else 2). A text without digits reads as 0.
struct TPriceText
{
    Velmocommons::Currency value;
    unsigned resolution = 2;
};
TPriceText ReadPriceText(std::string_view text);
// The price for an edit field: resolution decimals (0 means 2), the user's decimal separator, no
// grouping, so that ReadPriceText gives the value back.
std::string PriceEditText(Velmocommons::Currency value, unsigned resolution);

// The product's price state that the editor changes. calcBy: 1 the net price is the base price,
// 2 the gross one, anything else: neither follows the other.
struct TProductPrices
{
    Velmocommons::Currency net;
    Velmocommons::Currency gross;
    double rate = 0; // percent; negative special codes count as 0
    unsigned calcBy = 0;
    unsigned resolution = 2;
};

enum class TPriceField { Net, Gross, TaxRate };

// The typed text of one field becomes the product's: a price becomes the base price with the
// text's resolution, a rate replaces the rate; then the other price follows the base one.
void EnterPrice(TProductPrices& prices, TPriceField field, std::string_view text);
// The rate combo's text in its normal form ("23,0" gives "23", any exempt spelling the exempt text).
std::string NormalRateText(std::string_view text);

// Which price edit shows the base price in maroon; the other ones are navy.
enum class TBasePrice { None, Net, Gross };
TBasePrice BasePriceOf(unsigned calcBy);

// What Save checks before anything is written, in this order.
struct TProductInput
{
    std::string name;
    std::string unitType;
    bool fiscal = false;
    std::string fiscalName;
    bool stockManaged = false;
    std::string minInventory;
    std::string minTotal;
    std::string minAvailable;
};
enum class TProductFault { None, NoName, NoUnitType, NoFiscalName, NegativeMinimumStocks };
TProductFault FirstProductFault(const TProductInput& input);
// The key of the fault's message in the editor's text section; empty for None.
const char* FaultMessageKey(TProductFault fault);

} // namespace Clientdictionaries
