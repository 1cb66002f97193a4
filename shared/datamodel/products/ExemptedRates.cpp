/*
 * Keeps a snapshot of each product under its address and writes it back on request. Restore leaves
 * the snapshot in place; only Clear drops it.
 */
#include "shared/datamodel/products/ExemptedRates.h"

#include "shared/datamodel/products/Product.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

namespace Gxdataspace {

void TExemptedRates::Remember(const TProduct& product)
{
    // A second call for the same product replaces its snapshot, so calling it once the rate is
    // exempt would lose the former rate.
    m_formers.insert_or_assign(&product, TFormer{product.Prop<"tax_rate">().GetValue(),
                                                 product.Prop<"calc_by">().GetValue(),
                                                 product.Prop<"net_price">().GetValue(),
                                                 product.Prop<"gross_price">().GetValue()});
}

bool TExemptedRates::Restore(TProduct& product, bool withPriceBasis) const
{
    const auto found = m_formers.find(&product);
    if (found == m_formers.end() || product.Prop<"tax_rate">().GetValue() != Velmocommons::VatRateExempt)
        return false;
    const TFormer& former = found->second;
    // Set before the recalculation below, which reads the rate from the product.
    product.Prop<"tax_rate">().SetValue(former.rate);
    if (!withPriceBasis || product.Prop<"gross_price">().GetValue() != former.gross) {
        product.RecalculateDependentPrice();
        return true;
    }
    // The gross price already equals the former one, so only the basis and the net price are
    // written.
    product.Prop<"calc_by">().SetValue(former.calcBy);
    product.Prop<"net_price">().SetValue(former.net);
    return true;
}

void TExemptedRates::Clear()
{
    m_formers.clear();
    m_mode.reset();
}

} // namespace Gxdataspace
