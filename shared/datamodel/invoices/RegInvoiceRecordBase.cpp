/*
 * Works out a row's amounts on demand. The amount getters build a TVatLine from the product copy,
 * the row's quantity and GetDiscount, and pass it with the mode to the invoice arithmetic; the
 * converted ones add the document's recalculation terms. Discount and mode come from the derived
 * row. No amount is stored, so a changed product or quantity shows in the next call.
 */
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/numbers/VatRateTexts.h"

namespace Gxdataspace {

using Velmocommons::Currency;

void TRegInvoiceRecordBase::RefreshProductFromDictionary(bool) {}

// Writes the product copy only. Whether that discount counts is up to the derived GetDiscount; a
// specification row still answers 0.
void TRegInvoiceRecordBase::SetProductDiscount(double discount)
{
    if (m_product != nullptr)
        m_product->Prop<"discount">().SetValue(discount);
}

TVatRowTerms TRegInvoiceRecordBase::GetTerms() const
{
    return VatRowTermsOf(GetDocument());
}

// The product's own discount property is not read here: the caller passes the discount that
// applies to the row.
TVatLine VatLineOf(const TProduct& product, double quantity, double discount)
{
    TVatLine line;
    line.netPrice = product.Prop<"net_price">().GetValue();
    line.grossPrice = product.Prop<"gross_price">().GetValue();
    line.rate = product.Prop<"tax_rate">().GetValue();
    line.calcBy = product.Prop<"calc_by">().GetValue();
    line.priceResolution = product.Prop<"price_resolution">().GetValue();
    line.quantity = quantity;
    line.discount = discount;
    return line;
}

TVatLine TRegInvoiceRecordBase::GetVatLine() const
{
    // The default line spares the amount getters a null check of their own.
    return m_product == nullptr ? TVatLine() : VatLineOf(*m_product, GetRowQuantity(), GetDiscount());
}

TRowAmounts TRegInvoiceRecordBase::GetRowAmounts() const
{
    // One line and one mode feed all three results, so prices and values cannot come from
    // different states of the row.
    const TVatLine line = GetVatLine();
    const TCalculationMode mode = Mode();
    return {NetPriceAfterDiscount(line, mode), GrossPriceAfterDiscount(line, mode), LineAmounts(line, mode)};
}

// Each value getter rebuilds the line, so asking for net, VAT and gross one by one does the work
// three times; GetRowAmounts does it once.
Currency TRegInvoiceRecordBase::GetNetValue() const
{
    return LineAmounts(GetVatLine(), Mode()).net;
}

Currency TRegInvoiceRecordBase::GetGrossValue() const
{
    return LineAmounts(GetVatLine(), Mode()).gross;
}

Currency TRegInvoiceRecordBase::GetVatValue() const
{
    return LineAmounts(GetVatLine(), Mode()).vat;
}

Currency TRegInvoiceRecordBase::GetConvertedNetValue() const
{
    return ConvertedLineAmounts(GetVatLine(), Mode(), GetTerms().recalculation).net;
}

Currency TRegInvoiceRecordBase::GetConvertedGrossValue() const
{
    return ConvertedLineAmounts(GetVatLine(), Mode(), GetTerms().recalculation).gross;
}

Currency TRegInvoiceRecordBase::GetConvertedVatValue() const
{
    return ConvertedLineAmounts(GetVatLine(), Mode(), GetTerms().recalculation).vat;
}

bool TRegInvoiceRecordBase::IsComplete() const
{
    // The null test has to stay first, since the other two tests go through the product.
    return m_product != nullptr && !m_product->Prop<"unit_type">().IsBlank() && m_product->HasName();
}

Currency TRegInvoiceRecordBase::GetNetPriceAfterDiscount() const
{
    return NetPriceAfterDiscount(GetVatLine(), Mode());
}

Currency TRegInvoiceRecordBase::GetGrossPriceAfterDiscount() const
{
    return GrossPriceAfterDiscount(GetVatLine(), Mode());
}

Currency TRegInvoiceRecordBase::GetConvertedNetPrice() const
{
    return ConvertedNetPrice(GetVatLine(), Mode(), GetTerms().recalculation);
}

Currency TRegInvoiceRecordBase::GetConvertedNetUnitPrice() const
{
    return ConvertedNetUnitPrice(GetVatLine(), Mode(), GetTerms().recalculation);
}

Currency TRegInvoiceRecordBase::GetConvertedGrossPrice() const
{
    return ConvertedGrossPrice(GetVatLine(), Mode(), GetTerms().recalculation);
}

Currency TRegInvoiceRecordBase::GetConvertedGrossUnitPrice() const
{
    return ConvertedGrossUnitPrice(GetVatLine(), Mode(), GetTerms().recalculation);
}

// A row without a product ignores the call. Otherwise calc_by is written before the recalculation,
// which needs to know which price is the given one.
void TRegInvoiceRecordBase::SetCalcBy(unsigned calcBy)
{
    if (m_product == nullptr)
        return;
    m_product->Prop<"calc_by">().SetValue(calcBy);
    m_product->RecalculateDependentPrice();
}

} // namespace Gxdataspace
