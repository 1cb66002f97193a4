/*
 * Turns a grid row's data object into cell texts and edit locks, and typed texts back into the
 * object. CellsOf and WriteBack choose by the same mode split between a VAT, a gross and a
 * correction variant, so each Fill method has a Read method that must agree with it on which
 * column shows which property. Cells are found by column kind through the column set, and a column
 * the set lacks is skipped in both directions. Write-back takes the whole row, not just the edited
 * cell, so the cells passed in must hold the row's current texts.
 */
#include "client/documents/itemsgrid/rules/GridRowMapping.h"

#include "client/documents/itemsgrid/rules/GridRowObjects.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/receipts/GrossPricedRecord.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <charconv>
#include <optional>

namespace Clientdocuments {

using namespace Gxdataspace;
using C = TGridColumn;
using M = TProductsGridMode;
using Velmocommons::Currency;

namespace {

const char* const Section = "PRODUCTSGRIDFRAME";

std::string RateText(double rate)
{
    return Velmocommons::VatRateToText(rate, true, false);
}

std::string DiscountText(double fraction)
{
    return Velmocommons::PercentToText(fraction, false);
}

std::string Trimmed(const std::string& text)
{
    return Velmocommons::AnsiTrimText(text);
}

// The price of a text and the decimals it was typed with.
struct TTypedPrice
{
    Currency price;
    unsigned decimals = 2;
};

// The parser reports the typed decimals through its second argument; callers store them as the
// product's price resolution, so typing more digits also changes how the price is shown next time.
TTypedPrice ReadPrice(const std::string& text)
{
    TTypedPrice typed;
    typed.price = Velmocommons::ParseAmountText(text, typed.decimals);
    return typed;
}

// Row amounts are shown with 2 decimals whatever was typed, so the reported decimals are dropped
// here.
Currency ReadAmount(const std::string& text)
{
    unsigned decimals = 0;
    return Velmocommons::ParseAmountText(text, decimals);
}

struct TOrderStatus
{
    std::uint32_t value;
    const char* key;
};
// The order of the entries is the order of the captions offered for choice. The values are single
// bits, but a status is compared as a whole, so a combination such as 3 matches no entry.
constexpr TOrderStatus OrderStatuses[] = {
    {1, "ORDERITEMSTATUS_AWAITING"}, {2, "ORDERITEMSTATUS_IN_PRODUCTION"}, {4, "ORDERITEMSTATUS_PRODUCED"},
    {8, "ORDERITEMSTATUS_IN_DISPATCH"}, {16, "ORDERITEMSTATUS_SENT"}, {32, "ORDERITEMSTATUS_RECEIVED"},
    {64, "ORDERITEMSTATUS_RETURNED"}, {128, "ORDERITEMSTATUS_FINISHED"},
};

std::string StatusText(std::uint32_t value)
{
    for (const TOrderStatus& status : OrderStatuses)
        if (status.value == value)
            return Velmocommons::GTL_LngStr("DBALIASES", status.key);
    // A value without a caption is shown as its number, which StatusOfText reads back to the same
    // value, so writing the row back does not lose it.
    return std::to_string(value);
}

// A caption of the list, or a number; any other text keeps the status as it was.
std::optional<std::uint32_t> StatusOfText(const std::string& text)
{
    const std::string trimmed = Trimmed(text);
    // Captions are compared in the translation in use now, exactly and with case; only blanks
    // around the typed text are forgiven.
    for (const TOrderStatus& status : OrderStatuses)
        if (Velmocommons::GTL_LngStr("DBALIASES", status.key) == trimmed)
            return status.value;
    std::uint32_t value = 0;
    // The number must fill the whole text: "12a" stops before the end, while an empty text, "-5"
    // and a value beyond 32 bits report an error. All of these give no status, and the caller then
    // leaves the old one.
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (error != std::errc() || end != trimmed.data() + trimmed.size())
        return std::nullopt;
    return value;
}

unsigned Resolution(const TProduct& product)
{
    return product.Prop<"price_resolution">().GetValue();
}

} // namespace

std::vector<std::string> OrderStatusCaptions()
{
    std::vector<std::string> captions;
    for (const TOrderStatus& status : OrderStatuses)
        captions.push_back(Velmocommons::GTL_LngStr("DBALIASES", status.key));
    return captions;
}

// The Fill methods get this overload because their cells are writable. Returning null for a column
// outside the scope is what limits a partial refresh, so each caller has to test the pointer
// before writing.
TGridCell* TGridRowMapping::Cell(std::vector<TGridCell>& cells, TGridColumn column) const
{
    if (!InCellScope(column, m_scope))
        return nullptr;
    const int index = m_columns.IndexOf(column);
    return index >= 0 && index < static_cast<int>(cells.size()) ? &cells[static_cast<std::size_t>(index)] : nullptr;
}

// The Read methods get this overload through their const cells. It does not look at the scope:
// write-back reads every column it knows, even on a mapping made for a partial refresh.
const TGridCell* TGridRowMapping::Cell(const std::vector<TGridCell>& cells, TGridColumn column) const
{
    const int index = m_columns.IndexOf(column);
    return index >= 0 && index < static_cast<int>(cells.size()) ? &cells[static_cast<std::size_t>(index)] : nullptr;
}

std::vector<TGridCell> TGridRowMapping::CellsOf(const TGridRow& row) const
{
    std::vector<TGridCell> cells;
    cells.reserve(m_columns.Columns().size());
    // One cell is pushed per column in the set's order, so that the index from IndexOf is also the
    // position in the vector. The defaults set here stay wherever a Fill method leaves a cell
    // alone.
    for (const TGridColumnPlan& plan : m_columns.Columns())
        cells.push_back({"", plan.editable, ""});
    // The Fill methods and FillMarker dereference the product without a test of their own, so a
    // row without one leaves here with empty texts.
    if (row.Product() == nullptr)
        return cells;
    switch (m_mode) {
    case M::Receipt:
    case M::Margin:
        FillGrossRow(row, cells);
        break;
    case M::Correction:
        FillCorrectionRow(row, cells);
        break;
    default:
        FillVatRow(row, cells);
        break;
    }
    FillMarker(row, cells);
    return cells;
}

// A product can be linked to stock and fiscal at once, and that case has its own abbreviation, so
// it is tested before the single ones. With neither, the cell keeps its empty text.
void TGridRowMapping::FillMarker(const TGridRow& row, std::vector<TGridCell>& cells) const
{
    TGridCell* marker = Cell(cells, C::Marker);
    if (marker == nullptr)
        return;
    const bool stock = row.StockLink() != 0;
    const bool fiscal = row.Product()->Prop<"fiscal">().GetValue();
    if (stock && fiscal)
        marker->text = Velmocommons::GTL_LngStr(Section, "InventoryFiscalAbbr");
    else if (stock)
        marker->text = Velmocommons::GTL_LngStr(Section, "InventoryAbbr");
    else if (fiscal)
        marker->text = Velmocommons::GTL_LngStr(Section, "FiscalAbbr");
}

// Serves the modes that are not receipt, margin or correction. The product gives names, prices and
// rate, the VAT record the values and discount, and the order item the status and dispatched
// quantity; cells whose source object is absent stay empty.
void TGridRowMapping::FillVatRow(const TGridRow& row, std::vector<TGridCell>& cells) const
{
    const TProduct& product = *row.Product();
    const TRegInvoiceRecordBase* item = row.VatRow();
    const bool fiscal = product.Prop<"fiscal">().GetValue();
    if (TGridCell* name = Cell(cells, C::Name)) {
        name->text = m_mode == M::FiscalReceipt ? product.Prop<"fiscal_name">().GetValue()
                                                : product.Prop<"name">().GetValue();
        // Combined with the column's own setting, so a column planned as read-only stays so in
        // every mode. The unit and rate below replace the column's setting instead.
        name->editable = name->editable && m_mode != M::FiscalReceipt;
    }
    if (TGridCell* unit = Cell(cells, C::Unit)) {
        unit->text = product.Prop<"unit_type">().GetValue();
        // A link to a stock item, or stocks already updated by the document, fixes the unit. An
        // order specification lifts both locks.
        unit->editable = (row.StockLink() == 0 && !m_facts.stocksUpdated) || m_mode == M::OrderSpecification;
    }
    if (TGridCell* quantity = Cell(cells, C::Quantity))
        quantity->text = row.Quantity()->FormatQuantityPropertyText();
    if (TGridCell* net = Cell(cells, C::NetPrice))
        net->text = PriceText(product.Prop<"net_price">().GetValue(), Resolution(product));
    if (TGridCell* gross = Cell(cells, C::GrossPrice))
        gross->text = PriceText(product.Prop<"gross_price">().GetValue(), Resolution(product));
    if (TGridCell* rate = Cell(cells, C::Rate)) {
        rate->text = RateText(product.Prop<"tax_rate">().GetValue());
        // An exemption locks the rate in each of the listed modes. A fiscal product locks it in
        // regular documents and orders but not in an order specification, and the remaining modes
        // never let it be typed.
        switch (m_mode) {
        case M::Regular:
        case M::Order:
            rate->editable = !m_facts.exempted && !fiscal;
            break;
        case M::OrderSpecification:
            rate->editable = !m_facts.exempted;
            break;
        default:
            rate->editable = false;
            break;
        }
    }
    if (item != nullptr) {
        if (TGridCell* netValue = Cell(cells, C::NetValue))
            netValue->text = AmountText(item->GetNetValue());
        if (TGridCell* grossValue = Cell(cells, C::GrossValue))
            grossValue->text = AmountText(item->GetGrossValue());
        if (TGridCell* discount = Cell(cells, C::Discount))
            discount->text = DiscountText(item->GetDiscount());
    }
    // Set outside the test for a VAT record, so the net value refuses typing on rows without one
    // too. The gross value is left with its column's setting.
    if (TGridCell* netValue = Cell(cells, C::NetValue))
        netValue->editable = false;
    if (const TOrderItem* order = row.OrderItem()) {
        if (TGridCell* status = Cell(cells, C::Status))
            status->text = StatusText(order->Prop<"status">().GetValue());
        if (TGridCell* dispatched = Cell(cells, C::DispatchedQty)) {
            // The order item holds the dispatched quantity as a bare number; whether it is written
            // as a decimal is taken from the row's own quantity, so both cells read alike.
            const bool isDecimal = row.Quantity()->Prop<"is_decimal">().GetValue();
            dispatched->text = FormatQuantityText(order->Prop<"dispatched_qty">().GetValue(), -1, true, isDecimal);
        }
    }
}

// Counterpart of FillVatRow for receipts and margin invoices, which carry a single price.
// ReadGrossRow has to pick the price column by the same test.
void TGridRowMapping::FillGrossRow(const TGridRow& row, std::vector<TGridCell>& cells) const
{
    const TProduct& product = *row.Product();
    const TGrossPricedRecord* item = row.GrossRow();
    if (TGridCell* name = Cell(cells, C::Name))
        name->text = product.Prop<"name">().GetValue();
    if (TGridCell* unit = Cell(cells, C::Unit)) {
        unit->text = product.Prop<"unit_type">().GetValue();
        unit->editable = row.StockLink() == 0 && !m_facts.stocksUpdated;
    }
    if (TGridCell* quantity = Cell(cells, C::Quantity))
        quantity->text = row.Quantity()->FormatQuantityPropertyText();
    // The one price cell: the gross price column of a receipt, the net price column (titled as the
    // unit price) of a margin invoice; either shows the gross price.
    if (TGridCell* price = Cell(cells, m_mode == M::Receipt ? C::GrossPrice : C::NetPrice))
        price->text = PriceText(product.Prop<"gross_price">().GetValue(), Resolution(product));
    if (TGridCell* rate = Cell(cells, C::Rate)) {
        rate->text = RateText(product.Prop<"tax_rate">().GetValue());
        // Only the product's fiscal flag decides here; the document's exemption is not consulted
        // in these two modes.
        rate->editable = !product.Prop<"fiscal">().GetValue();
    }
    if (item != nullptr) {
        if (TGridCell* value = Cell(cells, C::GrossValue))
            value->text = AmountText(item->GetGrossValue());
        if (TGridCell* discount = Cell(cells, C::Discount))
            discount->text = DiscountText(item->GetDiscount());
    }
}

// Fills one side of a before/after pair. Both the quantity and the product come from that side,
// while the name texts come from the correction record it belongs to.
void TGridRowMapping::FillCorrectionRow(const TGridRow& row, std::vector<TGridCell>& cells) const
{
    const TCrtSubrecord& side = *row.Side();
    const TCrtInvoiceRecord* correction = side.GetCrtInvoiceRecord();
    const TProduct& product = *side.GetProduct();
    const bool before = side.IsBeforeSide();
    const bool grossMethod = m_facts.calculationMode == CalculationGross;
    if (TGridCell* name = Cell(cells, C::Name)) {
        // The before row shows the record's name and the after row its title, so the two rows of a
        // pair edit different properties. ReadCorrectionRow makes the same choice.
        if (correction != nullptr)
            name->text = before ? correction->Prop<"name">().GetValue() : correction->Prop<"title">().GetValue();
        if (!before)
            name->placeholder = Velmocommons::GTL_LngStr(Section, "CrtTitle");
    }
    if (TGridCell* stage = Cell(cells, C::CrtStage))
        stage->text = Velmocommons::GTL_LngStr(Section, before ? "CrtAnte" : "CrtPost");
    if (TGridCell* gross = Cell(cells, C::GrossPrice)) {
        // Only the gross method shows a gross price on the before row. The blank is a display
        // choice, not a price of zero, and write-back has to leave the stored price alone.
        gross->text = before && !grossMethod ? std::string()
                                             : PriceText(product.Prop<"gross_price">().GetValue(), Resolution(product));
        // Opened for both sides here; the loop at the end of the method closes it again for the
        // before row, so that loop has to stay after this line.
        gross->editable = true;
    }
    if (TGridCell* unit = Cell(cells, C::Unit))
        unit->text = product.Prop<"unit_type">().GetValue();
    if (TGridCell* quantity = Cell(cells, C::Quantity))
        quantity->text = side.GetQuantityObject()->FormatQuantityPropertyText();
    if (TGridCell* net = Cell(cells, C::NetPrice))
        net->text = PriceText(product.Prop<"net_price">().GetValue(), Resolution(product));
    if (TGridCell* rate = Cell(cells, C::Rate)) {
        rate->text = RateText(product.Prop<"tax_rate">().GetValue());
        rate->editable = !m_facts.exempted;
    }
    const std::pair<C, Currency> amounts[] = {{C::NetValue, side.Prop<"net_value">().GetValue()},
                                              {C::TaxValue, side.Prop<"tax_amount">().GetValue()},
                                              {C::GrossValue, side.Prop<"gross_value">().GetValue()}};
    for (const auto& [column, amount] : amounts) {
        if (TGridCell* cell = Cell(cells, column)) {
            cell->text = AmountText(amount);
            // The amounts are typed on the before row and locked on the after row, where
            // write-back has the side recalculate instead of reading them.
            cell->editable = before;
        }
    }
    if (TGridCell* discount = Cell(cells, C::Discount))
        discount->text = DiscountText(side.GetDiscount());
    // The before row is the corrected invoice as it was: its amounts are typed, never worked out, so
    // a typed unit, quantity, price, rate or discount would change nothing the row shows. Only its
    // name and amounts take typing.
    if (before)
        for (const C column : {C::Unit, C::Quantity, C::NetPrice, C::GrossPrice, C::Rate, C::Discount})
            if (TGridCell* cell = Cell(cells, column))
                cell->editable = false;
}

// The mode split matches CellsOf, so texts are read by the counterpart of the method that filled
// them. A row without a product is left untouched, since the Read methods dereference it.
void TGridRowMapping::WriteBack(const TGridRow& row, const std::vector<TGridCell>& cells,
                                int editedPriceColumn) const
{
    if (row.Product() == nullptr)
        return;
    switch (m_mode) {
    case M::Receipt:
    case M::Margin:
        ReadGrossRow(row, cells);
        break;
    case M::Correction:
        ReadCorrectionRow(row, cells, editedPriceColumn);
        break;
    default:
        ReadVatRow(row, cells, editedPriceColumn);
        break;
    }
}

void TGridRowMapping::ReadVatRow(const TGridRow& row, const std::vector<TGridCell>& cells,
                                 int editedPriceColumn) const
{
    TProduct& product = *row.Product();
    // A fiscal receipt shows the fiscal name in the name cell, so writing that text back would
    // replace the product's ordinary name. Its unit is not written either.
    if (m_mode != M::FiscalReceipt) {
        if (const TGridCell* name = Cell(cells, C::Name))
            product.Prop<"name">().SetValue(Trimmed(name->text));
        if (const TGridCell* unit = Cell(cells, C::Unit))
            product.Prop<"unit_type">().SetValue(Trimmed(unit->text));
    }
    if (const TGridCell* quantity = Cell(cells, C::Quantity))
        row.Quantity()->SetFromText(quantity->text, m_mode != M::FiscalReceipt);
    // Stays empty when no price cell qualifies, and the product then keeps its price resolution.
    std::optional<unsigned> decimals;
    const std::pair<C, const char*> prices[] = {{C::NetPrice, "net_price"}, {C::GrossPrice, "gross_price"}};
    for (const auto& [column, property] : prices) {
        const TGridCell* cell = Cell(cells, column);
        if (cell == nullptr)
            continue;
        const TTypedPrice typed = ReadPrice(cell->text);
        if (column == C::NetPrice)
            product.Prop<"net_price">().SetValue(typed.price);
        else
            product.Prop<"gross_price">().SetValue(typed.price);
        // With -1 both prices qualify and the gross price, read last, wins: a net price typed with
        // 4 decimals beside a gross price with 2 gives 2. When the net price column is named, only
        // its digits count and the result is 4. Both prices are stored either way.
        if (editedPriceColumn < 0 || editedPriceColumn == m_columns.IndexOf(column))
            decimals = typed.decimals;
    }
    if (decimals)
        product.Prop<"price_resolution">().SetValue(static_cast<std::uint8_t>(*decimals));
    // A fiscal receipt does not take the rate from its cell, which FillVatRow locks in that mode.
    if (m_mode != M::FiscalReceipt)
        if (const TGridCell* rate = Cell(cells, C::Rate))
            product.Prop<"tax_rate">().SetValue(Velmocommons::VatRateFromText(rate->text));
    // A locked discount cell is skipped, so the record's discount is not replaced by what its
    // shown text parses to.
    if (const TGridCell* discount = Cell(cells, C::Discount); discount != nullptr && discount->editable)
        if (TRegInvoiceRecordBase* item = row.VatRow())
            item->SetProductDiscount(Velmocommons::PercentTextToFraction(discount->text));
    if (const TGridCell* status = Cell(cells, C::Status))
        if (TOrderItem* order = row.OrderItem())
            if (const std::optional<std::uint32_t> value = StatusOfText(status->text))
                order->Prop<"status">().SetValue(*value);
}

// There is one price cell in these modes, so no edited column has to be named and its digits
// always give the price resolution.
void TGridRowMapping::ReadGrossRow(const TGridRow& row, const std::vector<TGridCell>& cells) const
{
    TProduct& product = *row.Product();
    TGrossPricedRecord* item = row.GrossRow();
    if (const TGridCell* name = Cell(cells, C::Name))
        product.Prop<"name">().SetValue(Trimmed(name->text));
    if (const TGridCell* unit = Cell(cells, C::Unit))
        product.Prop<"unit_type">().SetValue(Trimmed(unit->text));
    if (const TGridCell* quantity = Cell(cells, C::Quantity))
        row.Quantity()->SetFromText(quantity->text, true);
    if (const TGridCell* price = Cell(cells, m_mode == M::Receipt ? C::GrossPrice : C::NetPrice);
        price != nullptr && item != nullptr) {
        const TTypedPrice typed = ReadPrice(price->text);
        // The price goes in through the gross record, not straight into the product as in
        // ReadVatRow. Without such a record neither the price nor its decimals are written.
        item->SetGrossPrice(typed.price);
        product.Prop<"price_resolution">().SetValue(static_cast<std::uint8_t>(typed.decimals));
    }
    if (const TGridCell* rate = Cell(cells, C::Rate))
        product.Prop<"tax_rate">().SetValue(Velmocommons::VatRateFromText(rate->text));
    if (const TGridCell* discount = Cell(cells, C::Discount); discount != nullptr && discount->editable && item)
        item->SetProductDiscount(Velmocommons::PercentTextToFraction(discount->text));
}

// The order matters: texts, quantity, discount, prices and rate go in first, and the amounts come
// last, typed for a before row and recalculated from the new values for an after row.
void TGridRowMapping::ReadCorrectionRow(const TGridRow& row, const std::vector<TGridCell>& cells,
                                        int editedPriceColumn) const
{
    TCrtSubrecord& side = *row.Side();
    TCrtInvoiceRecord* correction = side.GetCrtInvoiceRecord();
    TProduct& product = *side.GetProduct();
    const bool before = side.IsBeforeSide();
    // Starts from the product's present resolution, because the value is stored below in any case;
    // when no price cell gives decimals, the same number goes back.
    unsigned decimals = Resolution(product);
    if (const TGridCell* name = Cell(cells, C::Name); name != nullptr && correction != nullptr)
        (before ? correction->Prop<"name">() : correction->Prop<"title">()).SetValue(Trimmed(name->text));
    if (const TGridCell* unit = Cell(cells, C::Unit))
        product.Prop<"unit_type">().SetValue(Trimmed(unit->text));
    if (const TGridCell* quantity = Cell(cells, C::Quantity))
        side.GetQuantityObject()->SetFromText(quantity->text, true);
    // CellsOf locks the discount on before rows, so with its cells only the after side takes a
    // discount here.
    if (const TGridCell* discount = Cell(cells, C::Discount); discount != nullptr && discount->editable)
        side.SetProductDiscount(Velmocommons::PercentTextToFraction(discount->text));
    // Any method other than pure net or pure gross counts as mixed.
    const bool mixed = m_facts.calculationMode != CalculationNet && m_facts.calculationMode != CalculationGross;
    if (const TGridCell* net = Cell(cells, C::NetPrice)) {
        const TTypedPrice typed = ReadPrice(net->text);
        product.Prop<"net_price">().SetValue(typed.price);
        // If the edited column is the gross price, the net price is still stored, but its digits
        // do not touch the resolution.
        if (editedPriceColumn < 0 || editedPriceColumn == m_columns.IndexOf(C::NetPrice))
            decimals = typed.decimals;
    }
    // A before row under the mixed method shows no gross price: its empty cell must not zero it.
    if (const TGridCell* gross = Cell(cells, C::GrossPrice); gross != nullptr && !(before && !gross->editable)) {
        const TTypedPrice typed = ReadPrice(gross->text);
        product.Prop<"gross_price">().SetValue(typed.price);
        const bool givesDecimals = editedPriceColumn < 0 || editedPriceColumn == m_columns.IndexOf(C::GrossPrice);
        // Read after the net price, so with no edited column named the gross digits win. A before
        // row under the mixed method is held back from this.
        if (givesDecimals && !(before && mixed))
            decimals = typed.decimals;
    }
    product.Prop<"price_resolution">().SetValue(static_cast<std::uint8_t>(decimals));
    if (const TGridCell* rate = Cell(cells, C::Rate))
        product.Prop<"tax_rate">().SetValue(Velmocommons::VatRateFromText(rate->text));
    // The before side keeps the three amounts exactly as typed, with no check that net and tax add
    // up to gross.
    if (before) {
        if (const TGridCell* cell = Cell(cells, C::NetValue))
            side.Prop<"net_value">().SetValue(ReadAmount(cell->text));
        if (const TGridCell* cell = Cell(cells, C::TaxValue))
            side.Prop<"tax_amount">().SetValue(ReadAmount(cell->text));
        if (const TGridCell* cell = Cell(cells, C::GrossValue))
            side.Prop<"gross_value">().SetValue(ReadAmount(cell->text));
    } else {
        // Has to follow the setters above, or the amounts would still reflect the old quantity,
        // price, discount or rate.
        side.Recalculate();
    }
}

} // namespace Clientdocuments
