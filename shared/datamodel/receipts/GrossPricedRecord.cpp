/*
 * Values one row from its product copy, its quantity and the terms of its document. The terms are
 * fetched anew on each call, so a change in the document shows at once. Without a product the
 * getters answer zero and the setters do nothing.
 */
#include "shared/datamodel/receipts/GrossPricedRecord.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/invoices/CurrencyRecalculation.h"
#include "shared/datamodel/products/Product.h"

namespace Gxdataspace {

using Velmocommons::Currency;

TVatRowTerms TGrossPricedRecord::GetTerms() const
{
    return VatRowTermsOf(GetDocument());
}

unsigned TGrossPricedRecord::GetPriceDecimals() const
{
    // Only the resolution is filled in, because PriceDecimals needs a line to turn 0 into 2
    // decimals.
    TVatLine line;
    line.priceResolution = m_product == nullptr ? 0 : m_product->Prop<"price_resolution">().GetValue();
    return PriceDecimals(line);
}

double TGrossPricedRecord::GetDiscount() const
{
    return RowDiscount(GetTerms(), m_product);
}

void TGrossPricedRecord::SetProductDiscount(double discount)
{
    if (m_product != nullptr)
        m_product->Prop<"discount">().SetValue(discount);
}

void TGrossPricedRecord::SetGrossPrice(Currency price)
{
    if (m_product == nullptr)
        return;
    // Must come before the recalculation, which reads calc_by to decide which price leads. A gross
    // price of 123 at 23 percent then gives a net price of 100.
    m_product->Prop<"calc_by">().SetValue(CalcByGross);
    m_product->Prop<"gross_price">().SetValue(price);
    m_product->RecalculateDependentPrice();
}

Currency TGrossPricedRecord::GetGrossPrice() const
{
    return m_product == nullptr ? Currency() : m_product->Prop<"gross_price">().GetValue();
}

Currency TGrossPricedRecord::GetConvertedGrossPrice() const
{
    return ConvertedAmount(GetGrossPrice(), GetPriceDecimals(), GetTerms().recalculation);
}

Currency TGrossPricedRecord::GetGrossValue() const
{
    if (m_product == nullptr)
        return {};
    TVatLine line;
    line.grossPrice = GetGrossPrice();
    line.calcBy = CalcByGross;
    line.priceResolution = GetPriceDecimals();
    line.quantity = GetQuantity();
    line.discount = GetDiscount();
    // Only the gross part is used. Two pieces at 10.00 with a discount of 0.1 give 2 * 9.00 =
    // 18.00.
    return LineAmounts(line, TCalculationMode::FromGrossPerRate).gross;
}

Currency TGrossPricedRecord::GetConvertedGrossValue() const
{
    return ConvertedAmount(GetGrossValue(), GetPriceDecimals(), GetTerms().recalculation);
}

bool TGrossPricedRecord::IsComplete() const
{
    return IsProductComplete(m_product);
}

double TGrossPricedRecord::GetTaxRate() const
{
    return m_product == nullptr ? 0.0 : m_product->Prop<"tax_rate">().GetValue();
}

} // namespace Gxdataspace
