#include "client/warehouse/rules/InsertionRules.h"

#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/numbers/VatRateTexts.h"

namespace Clientwarehouse {

TTypedPrice ReadTypedPrice(std::string_view text)
{
    TTypedPrice price;
    price.amount = Velmocommons::ParseAmountText(text, price.decimals);
    // The digits typed, not only "2 or 4": 12.345 is a price of three decimals.
    const unsigned typed = Velmocommons::CountDecimalDigits(text);
    price.decimals = typed < 2 ? 2 : (typed > 4 ? 4 : typed);
    return price;
}

void ApplyTypedPrice(Gxdataspace::TInventoryInsertion& insertion, std::string_view text)
{
    const TTypedPrice price = ReadTypedPrice(text);
    Gxdataspace::TProduct& product = *insertion.GetProduct();
    product.Prop<"net_price">().SetValue(price.amount);
    product.Prop<"price_resolution">().SetValue(price.decimals);
}

std::string InsertionPriceText(const Gxdataspace::TInventoryInsertion& insertion)
{
    const Gxdataspace::TProduct& product = *insertion.GetProduct();
    return Velmocommons::CurrencyToText(product.Prop<"net_price">().GetValue(),
                                        product.Prop<"price_resolution">().GetValue());
}

std::string InsertionValueText(const Gxdataspace::TInventoryInsertion& insertion)
{
    return Velmocommons::CurrencyToLocalText(insertion.GetNetValue(), 2, true);
}

bool InsertionPriceAccepted(const Gxdataspace::TInventoryInsertion& insertion)
{
    return insertion.GetProduct()->Prop<"net_price">().GetValue() >= Velmocommons::Currency();
}

bool AddToInventoryEnabled(const Gxdataspace::TInventoryInsertionsList& insertions)
{
    return insertions.CountNotDeleted() > 0;
}

} // namespace Clientwarehouse
