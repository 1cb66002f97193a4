/*
 * Works out what a stock event shows and stores from the texts typed for it. The sign of the
 * change decides which price an event carries: ApplyTypedEvent writes the purchase or the sale
 * price by it, and EventPriceText reads back by the same rule. The two have to stay in step, or a
 * stored price would no longer be the one shown.
 */
#include "client/warehouse/rules/StockEventRules.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/settings/FormatSettings.h"

#include <cmath>

namespace Clientwarehouse {

namespace {

// Trims here because EventValueText passes its text as typed; the text from NewStockText is
// trimmed already.
double ChangeOf(std::string_view text)
{
    return Gxdataspace::ParseTimeText(Velmocommons::AnsiTrimText(text));
}

} // namespace

std::string NewStockText(double currentStock, std::string_view changeText)
{
    const std::string change = Velmocommons::AnsiTrimText(changeText);
    // The sum takes the form of the change, not of the current stock: a change typed as a time
    // shows the new stock in hours and minutes, any other as a number.
    return Gxdataspace::FormatQuantityText(currentStock + ChangeOf(change), -1, true, !Gxdataspace::IsTimeText(change));
}

std::string EventValueText(std::string_view changeText, std::string_view priceText)
{
    unsigned decimals = 2;
    const Velmocommons::Currency price = Velmocommons::ParseAmountText(priceText, decimals);
    // Change and price are multiplied as doubles because the change may be a fraction; a price of
    // 2.50 and a change of -4 give -10.00.
    const Velmocommons::Currency value = Velmocommons::Currency::FromDouble(price.ToDouble() * ChangeOf(changeText));
    return Velmocommons::CurrencyToLocalText(value, 2, Velmocommons::UserFormatSettings());
}

TStockEventControls StockEventControlsOf(bool stored, std::string_view changeText)
{
    // Only an empty text, or one of blanks, disables saving; a typed 0 still enables it.
    return {.saveEnabled = !Velmocommons::AnsiTrimText(changeText).empty(), .changeEditable = !stored};
}

std::string EventPriceText(const Gxdataspace::TStockItemEvent& event)
{
    const double change = event.GetQuantityChange()->Prop<"value">().GetValue();
    if (change > 0)
        return Velmocommons::CurrencyToText(event.Prop<"purchase_price">().GetValue(),
                                            event.Prop<"purchase_price_resolution">().GetValue());
    if (change < 0)
        return Velmocommons::CurrencyToText(event.Prop<"sale_price">().GetValue(),
                                            event.Prop<"sale_price_resolution">().GetValue());
    return Velmocommons::CurrencyToText(Velmocommons::Currency(), 2);
}

void ApplyTypedEvent(Gxdataspace::TStockItemEvent& event, std::string_view changeText, std::string_view newStockText,
                     std::string_view priceText)
{
    const double change = event.GetQuantityChange()->SetFromText(Velmocommons::AnsiTrimText(changeText), true);
    // The new stock comes from its own text and is not recalculated from the change, so the caller
    // has to pass two texts that agree.
    event.GetUpdatedQuantity()->SetFromText(Velmocommons::AnsiTrimText(newStockText), true);
    unsigned decimals = 2;
    const Velmocommons::Currency price = Velmocommons::ParseAmountText(priceText, decimals);
    // The number read from the change picks the price to write; the other price, or both for a
    // change of 0, keeps what the event already held.
    if (change > 0) {
        event.Prop<"purchase_price">().SetValue(price);
        event.Prop<"purchase_price_resolution">().SetValue(static_cast<std::uint8_t>(decimals));
    } else if (change < 0) {
        event.Prop<"sale_price">().SetValue(price);
        event.Prop<"sale_price_resolution">().SetValue(static_cast<std::uint8_t>(decimals));
    }
}

TStockEventColour StockEventColourOf(double value)
{
    return value > 0 ? TStockEventColour::Green : TStockEventColour::Red;
}

Velmocommons::TDateTime EventTime(Velmocommons::TDateTime chosenDay, Velmocommons::TDateTime now)
{
    // The whole part comes from the chosen day and the fraction from now: 45000.75 chosen at
    // 45010.25 gives 45000.25.
    return std::floor(chosenDay) + (now - std::floor(now));
}

} // namespace Clientwarehouse
