#pragma once

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Gxdataspace {
class TStockItemEvent;
} // namespace Gxdataspace

// What the stock event window decides, without Qt: the new stock a typed change gives, the value
// of change times price, the enabling, the price kept as purchase or sale price by the change's
// sign, and the event's time (the chosen day at the current time of day). Numbers in the user's
// regional format; quantities through the data model's quantity text rule. GUI thread like the
// data objects.
namespace Clientwarehouse {

// The stock after the typed change (empty: 0), in the change's form (number or h:mm).
std::string NewStockText(double currentStock, std::string_view changeText);
// Change times price, 2 decimals with grouping; a negative change gives a negative value.
std::string EventValueText(std::string_view changeText, std::string_view priceText);

struct TStockEventControls
{
    bool saveEnabled = false;
    // The date and the change: only a new event's.
    bool changeEditable = false;
};
TStockEventControls StockEventControlsOf(bool stored, std::string_view changeText);

// The price shown for the event: the purchase price of an increase, the sale price of a decrease,
// each with its decimals, else 0 with 2.
std::string EventPriceText(const Gxdataspace::TStockItemEvent& event);

// A new event takes the typed change, the new stock and the price: as the purchase price of an
// increase, the sale price of a decrease, none for a change of 0.
void ApplyTypedEvent(Gxdataspace::TStockItemEvent& event, std::string_view changeText, std::string_view newStockText,
                     std::string_view priceText);

// The colour of a change or a new stock in the events list: green above 0, red at 0 and below.
enum class TStockEventColour { Green, Red };
TStockEventColour StockEventColourOf(double value);

// The whole days of the chosen date with the time of day of now.
Velmocommons::TDateTime EventTime(Velmocommons::TDateTime chosenDay, Velmocommons::TDateTime now);

} // namespace Clientwarehouse
