#pragma once

#include "client/warehouse/rules/PurchasePrices.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <string>

// The cells of a warehouse row that carries a copy of its product and a quantity object, for any
// such row class: the product's name and unit, the quantity (typed as a decimal number or hours
// and minutes, with the decimals typed kept), the purchase price the product copy keeps (with the
// decimals it was typed with) and the row's net value; typed texts are taken trimmed. Free of Qt; GUI thread
// like the data objects.
namespace Clientwarehouse {

template <typename TRow> std::string ProductNameText(const TRow& row)
{
    return row.GetProduct()->template Prop<"name">().GetValue();
}

template <typename TRow> bool TakeProductName(TRow& row, const std::string& typed)
{
    row.GetProduct()->template Prop<"name">().SetValue(Velmocommons::AnsiTrimText(typed));
    return true;
}

template <typename TRow> std::string UnitText(const TRow& row)
{
    return row.GetProduct()->template Prop<"unit_type">().GetValue();
}

template <typename TRow> bool TakeUnit(TRow& row, const std::string& typed)
{
    row.GetProduct()->template Prop<"unit_type">().SetValue(Velmocommons::AnsiTrimText(typed));
    return true;
}

template <typename TRow> std::string QuantityText(const TRow& row)
{
    return row.GetQuantityObject()->FormatQuantityPropertyText();
}

template <typename TRow> bool TakeQuantity(TRow& row, const std::string& typed)
{
    row.GetQuantityObject()->SetFromText(Velmocommons::AnsiTrimText(typed), true);
    return true;
}

template <typename TRow> std::string ProductPriceText(const TRow& row)
{
    return PurchasePriceText(*row.GetProduct());
}

template <typename TRow> bool TakeProductPrice(TRow& row, const std::string& typed)
{
    ApplyTypedPrice(*row.GetProduct(), typed);
    return true;
}

template <typename TRow> std::string NetValueText(const TRow& row)
{
    return ValueText(row.GetNetValue());
}

} // namespace Clientwarehouse
