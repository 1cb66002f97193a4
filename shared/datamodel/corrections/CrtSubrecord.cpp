/*
 * Gives one side of a correction item its discount, prices and converted values, and recomputes
 * its stored amounts. The calculation mode, discount type and exchange rate are not held here:
 * Terms reads them through the owning item's document on each call, so a change there shows at
 * once. GetVatLine gathers product, quantity and discount into the line that the price getters and
 * Recalculate work from. The converted values start from the stored amounts instead, so after a
 * change of price or quantity Recalculate has to run before they are read.
 */
#include "shared/datamodel/corrections/CrtSubrecord.h"

#include "shared/datamodel/corrections/CrtDocument.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/numbers/ExactDecimal.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

namespace Gxdataspace {

namespace {

using Velmocommons::Currency;

// The converted value divided by the quantity, at the line's price decimals; 0 for no quantity.
Currency UnitPrice(Currency value, const TVatLine& line)
{
    if (line.quantity == 0)
        return {};
    using Velmocommons::ExactDecimalOf;
    // The quotient stays exact until this one rounding: 430.00 over a quantity of 3 becomes 143.33
    // at two decimals.
    return (ExactDecimalOf(value) / ExactDecimalOf(line.quantity)).RoundedMoney(PriceDecimals(line));
}

} // namespace

TCrtSubrecord::TCrtSubrecord(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                             bool referential)
    : TTableObject(owner, linkColumn, light, referential)
{
    // Both pointers stay null in a light side, which is why the methods below test them before
    // use.
    if (light)
        return;
    m_quantity = new TProductQuantity(this, ColumnId<"quantity">());
    m_product = new TProduct(this, ColumnId<"product">());
}

TCrtInvoiceRecord* TCrtSubrecord::GetCrtInvoiceRecord() const
{
    return dynamic_cast<TCrtInvoiceRecord*>(GetOwner());
}

const TCrtRecordBase* TCrtSubrecord::Item() const
{
    return dynamic_cast<const TCrtRecordBase*>(GetOwner());
}

TVatRowTerms TCrtSubrecord::Terms() const
{
    return VatRowTermsOf(Item() == nullptr ? nullptr : Item()->GetCrtDocument());
}

TCalculationMode TCrtSubrecord::Mode() const
{
    // A number that matches no case in Recalculate leaves the stored amounts as they are.
    return static_cast<TCalculationMode>(Terms().calculationMode);
}

double TCrtSubrecord::GetDiscount() const
{
    // The prices here are already reduced: 100.00 less 10 % is kept as 90.00, and a second
    // discount would make it 81.00.
    if (IsBeforeSide())
        return 0.0;
    return RowDiscount(Terms(), m_product);
}

void TCrtSubrecord::SetProductDiscount(double discount)
{
    if (m_product != nullptr)
        m_product->Prop<"discount">().SetValue(discount);
}

double TCrtSubrecord::GetQuantity() const
{
    return m_quantity == nullptr ? 0.0 : m_quantity->Prop<"value">().GetValue();
}

TVatLine TCrtSubrecord::GetVatLine() const
{
    return m_product == nullptr ? TVatLine() : VatLineOf(*m_product, GetQuantity(), GetDiscount());
}

TCorrectionSide TCrtSubrecord::GetSide() const
{
    return {
        m_product == nullptr ? 0.0 : m_product->Prop<"tax_rate">().GetValue(),
        {Prop<"net_value">().GetValue(), Prop<"tax_amount">().GetValue(), Prop<"gross_value">().GetValue()}};
}

Currency TCrtSubrecord::GetNetPriceAfterDiscount() const
{
    return NetPriceAfterDiscount(GetVatLine(), Mode());
}

Currency TCrtSubrecord::GetGrossPriceAfterDiscount() const
{
    return GrossPriceAfterDiscount(GetVatLine(), Mode());
}

Currency TCrtSubrecord::GetConvertedNetValue() const
{
    const TCalculationMode mode = Mode();
    const TCurrencyRecalculation recalculation = Terms().recalculation;
    const TCorrectionSide side = GetSide();
    // In this mode the net comes from a rate's gross sum, so a single line has none to show.
    if (mode == TCalculationMode::FromGrossPerRate)
        return {};
    if (!recalculation.active)
        return side.amounts.net;
    // The three amounts are converted together under the side's own rate, and the net is taken
    // from that result.
    if (mode == TCalculationMode::PerLine)
        return ConvertedTriple(side.amounts, side.rate, recalculation).net;
    if (mode == TCalculationMode::FromNetPerRate)
        return ConvertedAmount(side.amounts.net, 2, recalculation);
    return {};
}

Currency TCrtSubrecord::GetConvertedGrossValue() const
{
    const TCalculationMode mode = Mode();
    const TCurrencyRecalculation recalculation = Terms().recalculation;
    const TCorrectionSide side = GetSide();
    if (mode == TCalculationMode::FromNetPerRate)
        return {};
    if (!recalculation.active)
        return side.amounts.gross;
    if (mode == TCalculationMode::PerLine)
        return ConvertedTriple(side.amounts, side.rate, recalculation).gross;
    if (mode == TCalculationMode::FromGrossPerRate)
        return ConvertedAmount(side.amounts.gross, 2, recalculation);
    return {};
}

Currency TCrtSubrecord::GetConvertedNetUnitPrice() const
{
    if (Mode() == TCalculationMode::FromGrossPerRate)
        return {};
    if (!Terms().recalculation.active)
        return GetNetPriceAfterDiscount();
    // Dividing the converted value keeps the price in line with it: 100.00 for 3 pieces at 4.30
    // gives 430.00 / 3 = 143.33, while converting the rounded price 33.33 would give 143.32.
    return UnitPrice(GetConvertedNetValue(), GetVatLine());
}

Currency TCrtSubrecord::GetConvertedGrossUnitPrice() const
{
    // Per-line mode gets 0 here too, although GetConvertedGrossValue does return a value in that
    // mode.
    if (Mode() != TCalculationMode::FromGrossPerRate)
        return {};
    if (!Terms().recalculation.active)
        return GetGrossPriceAfterDiscount();
    return UnitPrice(GetConvertedGrossValue(), GetVatLine());
}

void TCrtSubrecord::StoreAmounts(const TLineAmounts& amounts)
{
    Prop<"net_value">().SetValue(amounts.net);
    Prop<"tax_amount">().SetValue(amounts.vat);
    Prop<"gross_value">().SetValue(amounts.gross);
}

// Does not check which side it works on; on a before side it would overwrite the corrected
// invoice's amounts, so callers use it for after sides.
void TCrtSubrecord::Recalculate()
{
    if (m_product == nullptr)
        return;
    const TCalculationMode mode = Mode();
    const TVatLine line = GetVatLine();
    switch (mode) {
    case TCalculationMode::PerLine: {
        if (line.calcBy != CalcByNet && line.calcBy != CalcByGross)
            return;
        // The other unit price is the undiscounted one; the amounts are discounted.
        TVatLine undiscounted = line;
        // With net 100.00, 23 % and a 10 % discount the product's gross price becomes 123.00, not
        // 110.70.
        undiscounted.discount = 0.0;
        if (line.calcBy == CalcByNet)
            m_product->Prop<"gross_price">().SetValue(GrossPriceAfterDiscount(undiscounted, mode));
        else
            m_product->Prop<"net_price">().SetValue(NetPriceAfterDiscount(undiscounted, mode));
        // The line is read again because the product's other price has just changed and the copy
        // taken above still has the old one.
        StoreAmounts(LineAmounts(GetVatLine(), mode));
        return;
    }
    case TCalculationMode::FromNetPerRate:
    case TCalculationMode::FromGrossPerRate:
        StoreAmounts(LineAmounts(line, mode));
        return;
    }
}

} // namespace Gxdataspace
