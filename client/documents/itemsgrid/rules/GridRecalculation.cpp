/*
 * Brings a row up to date after one of its cells was edited. RecalculateRow picks the calculation
 * for the mode, which first updates the product's prices in the data model, then reads the item's
 * amounts and collects them as cell texts. The model is changed directly, but the grid is not: the
 * caller gets a list of positions and texts to put into it. The prices must be settled before the
 * amounts are read, since the amounts depend on them.
 */
#include "client/documents/itemsgrid/rules/GridRecalculation.h"

#include "client/documents/itemsgrid/rules/GridRowObjects.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/receipts/GrossPricedRecord.h"

namespace Clientdocuments {

using namespace Gxdataspace;
using C = TGridColumn;
using M = TProductsGridMode;

namespace {

// Collects the cell texts of one recalculation. It keeps references to the columns and the
// product, so it must not outlive the call that made it.
class TWrites
{
public:
    TWrites(const TGridColumnSet& columns, const TProduct& product) : m_columns(columns), m_product(product) {}

    void Price(C column, Velmocommons::Currency price)
    {
        Write(column, PriceText(price, m_product.Prop<"price_resolution">().GetValue()));
    }
    void GrossPrice() { Price(C::GrossPrice, m_product.Prop<"gross_price">().GetValue()); }
    void NetPrice() { Price(C::NetPrice, m_product.Prop<"net_price">().GetValue()); }
    void Amount(C column, Velmocommons::Currency amount) { Write(column, AmountText(amount)); }

    std::vector<TCellWrite> written;

private:
    void Write(C column, std::string text)
    {
        // Columns the layout lacks are dropped here, which lets the calculations write every value
        // they know. With the net method, for example, the gross price is still computed but
        // yields no write.
        if (m_columns.Has(column))
            written.push_back({m_columns.IndexOf(column), std::move(text)});
    }

    const TGridColumnSet& m_columns;
    const TProduct& m_product;
};

// The edited price becomes the base price and the other one follows; a rate or discount edit
// recomputes the following price only.
void FollowPrices(TProduct& product, C edited, TWrites& writes)
{
    switch (edited) {
    case C::NetPrice:
        // The base has to be set before the recalculation, which derives the other price from it.
        // The edited cell itself is not written back.
        product.Prop<"calc_by">().SetValue(CalcByNet);
        product.RecalculateDependentPrice();
        writes.GrossPrice();
        break;
    case C::GrossPrice:
        product.Prop<"calc_by">().SetValue(CalcByGross);
        product.RecalculateDependentPrice();
        writes.NetPrice();
        break;
    case C::Rate:
    case C::Discount:
        product.RecalculateDependentPrice();
        // Either price may be the one that followed, depending on the calc_by set earlier, so both
        // are written.
        writes.GrossPrice();
        writes.NetPrice();
        break;
    default:
        break;
    }
}

// The amounts are written for any edited column, so a quantity edit, which FollowPrices ignores,
// still refreshes them. A row without a VAT item gets only the price texts.
void RecalculateVatRow(const TGridRow& row, TProduct& product, C edited, TWrites& writes)
{
    FollowPrices(product, edited, writes);
    if (const TRegInvoiceRecordBase* item = row.VatRow()) {
        writes.Amount(C::GrossValue, item->GetGrossValue());
        writes.Amount(C::NetValue, item->GetNetValue());
    }
}

// Receipts and margin invoices: the single price is the gross one.
void RecalculateGrossRow(const TGridRow& row, TProduct& product, C edited, C priceColumn, TWrites& writes)
{
    // The price column is GrossPrice for a receipt and NetPrice for a margin invoice; in both the
    // typed price becomes the gross base.
    const bool priceEdited = edited == priceColumn;
    if (priceEdited) {
        product.Prop<"calc_by">().SetValue(CalcByGross);
        product.RecalculateDependentPrice();
    } else if (edited == C::Discount || edited == C::Rate) {
        product.RecalculateDependentPrice();
    }
    // The product has already been updated at this point, so a row without such an item keeps the
    // new price but returns no cell texts.
    TGrossPricedRecord* item = row.GrossRow();
    if (item == nullptr)
        return;
    // After a price edit the cell already shows what was typed; only a discount or rate edit needs
    // the price written again.
    if (!priceEdited && (edited == C::Discount || edited == C::Rate))
        writes.Price(priceColumn, item->GetGrossPrice());
    writes.Amount(C::GrossValue, item->GetGrossValue());
}

void RecalculateCorrectionRow(const TGridRow& row, TProduct& product, C edited, TWrites& writes)
{
    TCrtSubrecord& side = *row.Side();
    // The before side of a pair shows the state being corrected, so an edit there changes no price
    // and writes nothing.
    if (side.IsBeforeSide())
        return;
    FollowPrices(product, edited, writes);
    // Has to run after the prices are settled and before the three amounts are read, as they are
    // stored properties of the side.
    side.Recalculate();
    writes.Amount(C::NetValue, side.Prop<"net_value">().GetValue());
    writes.Amount(C::TaxValue, side.Prop<"tax_amount">().GetValue());
    writes.Amount(C::GrossValue, side.Prop<"gross_value">().GetValue());
}

} // namespace

std::vector<TCellWrite> RecalculateRow(const TGridRow& row, TGridColumn edited, TProductsGridMode mode,
                                       const TGridColumnSet& columns)
{
    TProduct* product = row.Product();
    if (product == nullptr)
        return {};
    TWrites writes(columns, *product);
    switch (mode) {
    case M::Receipt:
        RecalculateGrossRow(row, *product, edited, C::GrossPrice, writes);
        break;
    case M::Margin:
        RecalculateGrossRow(row, *product, edited, C::NetPrice, writes);
        break;
    case M::Correction:
        RecalculateCorrectionRow(row, *product, edited, writes);
        break;
    default:
        RecalculateVatRow(row, *product, edited, writes);
        break;
    }
    return writes.written;
}

// Tells whether a cell holds the price from which the other one is derived. After an edit of the
// gross price, FollowPrices leaves calc_by at CalcByGross, so the GrossPrice cell gives true and
// the NetPrice cell false. Receipts and margin invoices show a single price and have no such
// choice.
bool IsCalculationBasis(const TGridRow& row, TGridColumn column, TProductsGridMode mode)
{
    if (mode == M::Receipt || mode == M::Margin)
        return false;
    if (mode == M::Correction && row.Side() == nullptr)
        return false;
    if (mode == M::Correction && row.IsBefore())
        return false;
    const TProduct* product = row.Product();
    if (product == nullptr)
        return false;
    const unsigned calcBy = product->Prop<"calc_by">().GetValue();
    return (column == C::NetPrice && calcBy == CalcByNet) || (column == C::GrossPrice && calcBy == CalcByGross);
}

} // namespace Clientdocuments
