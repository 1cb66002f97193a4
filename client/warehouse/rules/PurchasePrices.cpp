/*
 * Reads typed prices into an amount with a count of decimals, and formats amounts back into the
 * user's notation. ReadTypedPrice does the parsing for both ReadWrittenPrice and ApplyTypedPrice,
 * which differ in what they do with the decimals.
 */
#include "client/warehouse/rules/PurchasePrices.h"

#include "shared/datamodel/products/Product.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <algorithm>

namespace Clientwarehouse {

TTypedPrice ReadTypedPrice(std::string_view text)
{
    TTypedPrice price;
    // Whatever count the parser leaves in decimals is replaced by the next statement.
    price.amount = Velmocommons::ParseAmountText(text, price.decimals);
    // The digits typed, not only "2 or 4": 12.345 is a price of three decimals.
    price.decimals = std::clamp(Velmocommons::CountDecimalDigits(text), 2u, 4u);
    return price;
}

TTypedPrice ReadWrittenPrice(std::string_view text)
{
    TTypedPrice price = ReadTypedPrice(text);
    // Counts from the text again, because ReadTypedPrice has already raised a low count to 2: a
    // price with one decimal gives 1 here.
    price.decimals = std::min(Velmocommons::CountDecimalDigits(text), 4u);
    return price;
}

// Amount and resolution are written together, since PurchasePriceText reads both to show the price
// as it was typed.
void ApplyTypedPrice(Gxdataspace::TProduct& product, std::string_view text)
{
    const TTypedPrice price = ReadTypedPrice(text);
    product.Prop<"net_price">().SetValue(price.amount);
    product.Prop<"price_resolution">().SetValue(price.decimals);
}

std::string PurchasePriceText(const Gxdataspace::TProduct& product)
{
    return Velmocommons::CurrencyToText(product.Prop<"net_price">().GetValue(),
                                        product.Prop<"price_resolution">().GetValue());
}

std::string PurchasePriceText(Velmocommons::Currency price, unsigned decimals)
{
    return Velmocommons::CurrencyToLocalText(price, static_cast<int>(decimals), true);
}

std::string ReceivedQuantityText(double quantity)
{
    return Velmocommons::FloatToLocalText(quantity, std::max(Velmocommons::CountDecimalPlaces(quantity), 0), true);
}

std::string ValueText(Velmocommons::Currency value)
{
    return Velmocommons::CurrencyToLocalText(value, 2, true);
}

} // namespace Clientwarehouse
