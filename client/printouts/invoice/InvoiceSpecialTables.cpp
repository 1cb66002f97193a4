// The invoice's own item tables: the VAT-style items section, the tables without VAT columns
// (exempt invoices, receipts, margin invoices and the exempt and margin order specifications) and
// the daily report's body.

#include "client/printouts/invoice/InvoiceScript.h"
#include "client/printouts/invoice/TableCells.h"
#include "client/render/scripts/ColorText.h"
#include "shared/datamodel/dailyreports/DailyRecordsList.h"
#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/invoices/OrderSpecificationItemsList.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/margin/MarginInvoiceRecordsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/receipts/GrossPricedRecord.h"
#include "shared/datamodel/receipts/GrossPricedRecordsList.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/printouts/markup/StrForRender.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Docoutput {

using TableCells::CaptionCell;
using TableCells::Cell;
using TableCells::Number;

using Velmocommons::Currency;

// One row ready for printing. Whoever fills it has already chosen between net and gross, so
// WriteAmountsTable prints the values without knowing which they are.
struct TInvoiceScript::TAmountRow
{
    std::string Name, Unit, Quantity;
    double Discount = 0;
    // Applies to the unit price only; amounts are printed with two decimals.
    unsigned PriceDecimals = 2;
    Currency Price, RecalculatedPrice, Amount, RecalculatedAmount;
};

// The columns' weights (normalised when written) and caption keys; no discount or price column
// where its key is empty.
struct TInvoiceScript::TAmountTable
{
    // The weights are meant to total about 100 together with the fixed 9 each for unit and
    // quantity. The defaults with a price column give 6 + 46 + 9 + 9 + 15 + 15 = 100; a discount
    // column adds another 9, which the normalisation absorbs.
    double NameWidth = 46;
    double NumberWidth = 6;
    double AmountWidth = 15;
    const char* NameKey = "ProductName";
    const char* DiscountKey = nullptr;
    const char* PriceKey = nullptr;
    const char* AmountKey = "Amount";
    std::string MarginBottom; // the attribute, or empty
};

namespace {

// Fills the part of a row that comes from the product, shared by both RowsOf overloads. The texts
// stay unescaped here; WriteAmountsTable escapes them.
void FillProductTexts(const Gxdataspace::TProduct& product, bool withSymbol, TInvoiceScript::TAmountRow& row)
{
    row.Name = product.GetLocalizedName();
    // The symbol follows the name after a bar, as in "Chair | K12"; an empty symbol leaves the
    // name without a trailing bar.
    if (const std::string symbol = product.GetLocalizedSymbol(); withSymbol && !symbol.empty()) {
        row.Name += " | " + symbol;
    }
    row.Unit = product.GetLocalizedUnitType();
    const unsigned resolution = product.Prop<"price_resolution">().GetValue();
    // A resolution of 0 stands for "not set" and gives two decimals, so a price is not printed
    // without its hundredths.
    row.PriceDecimals = resolution == 0 ? 2 : resolution;
}

// Rows of regular-priced lists, which include the order specification. Mode 2 takes the gross
// values and any other mode the net ones; the caller has to pass totals of the same kind, or the
// sum would not match the rows.
std::vector<TInvoiceScript::TAmountRow> RowsOf(const Gxdataspace::TRegularInvoiceRecordsListBase& list,
                                               unsigned mode, bool withSymbol)
{
    std::vector<TInvoiceScript::TAmountRow> rows;
    list.ForEachActiveRecord([&](const Gxdataspace::TRegInvoiceRecordBase& record) {
        TInvoiceScript::TAmountRow row;
        // The product and the quantity object are dereferenced directly, so each active record
        // must have both.
        FillProductTexts(*record.GetProduct(), withSymbol, row);
        row.Quantity = record.GetQuantityObject()->GetDocumentText();
        row.Discount = record.GetDiscount();
        const bool gross = mode == 2;
        row.Price = gross ? record.GetGrossPriceAfterDiscount() : record.GetNetPriceAfterDiscount();
        row.RecalculatedPrice =
            gross ? record.GetConvertedGrossUnitPrice() : record.GetConvertedNetUnitPrice();
        row.Amount = gross ? record.GetGrossValue() : record.GetNetValue();
        row.RecalculatedAmount = gross ? record.GetConvertedGrossValue() : record.GetConvertedNetValue();
        rows.push_back(std::move(row));
    });
    return rows;
}

// Rows of gross-priced lists, used for receipts and margin invoices. There is no mode parameter
// because the prices and amounts are gross in every case.
std::vector<TInvoiceScript::TAmountRow> RowsOf(const Gxdataspace::TGrossPricedRecordsList& list,
                                               bool withSymbol)
{
    std::vector<TInvoiceScript::TAmountRow> rows;
    list.ForEachActiveRecord([&](const Gxdataspace::TGrossPricedRecord& record) {
        TInvoiceScript::TAmountRow row;
        FillProductTexts(*record.GetProduct(), withSymbol, row);
        row.Quantity = record.GetQuantityObject()->GetDocumentText();
        row.Discount = record.GetDiscount();
        row.Price = record.GetGrossPrice();
        row.RecalculatedPrice = record.GetConvertedGrossPrice();
        row.Amount = record.GetGrossValue();
        row.RecalculatedAmount = record.GetConvertedGrossValue();
        rows.push_back(std::move(row));
    });
    return rows;
}

} // namespace

// Returns only the opening tag with the header font and background; the caller adds the cells and
// the closing trow. The settlements table uses it too, so a change here shows in both.
std::string TInvoiceScript::HeaderRowStart() const
{
    return "<trow transparent=\"off\" " + FHeaderTextFont + " bcgcolor=\"" +
           VCLColorToHTMLColorStr(FTemplate->DocumentColors().HeaderBackground) + "\">";
}

// The counterpart for item rows, in the cell font and background, likewise left open for the
// caller.
std::string TInvoiceScript::ItemRowStart() const
{
    return "<trow transparent=\"off\" " + FCellTextFont + " bcgcolor=\"" +
           VCLColorToHTMLColorStr(FTemplate->DocumentColors().CellBackground) + "\">";
}

std::string TInvoiceScript::AmountWithRecalculation(Currency amount, Currency recalculated,
                                                    unsigned decimals) const
{
    const bool both = FInvoice->RendersBaseAndRecalculatedValues();
    // Currencies are given only when two amounts share the cell; a single amount is formatted with
    // currency 0.
    const std::uint32_t base = both ? FInvoice->Header<"base_currency">().GetValue() : 0;
    const std::uint32_t recalc = both ? FInvoice->Header<"recalc_currency">().GetValue() : 0;
    auto format = [&](Currency value, std::uint32_t currency) {
        // Two decimals take the ordinary formatter. Other counts, such as a unit price with a
        // resolution of 4, go through the one that accepts a number of digits.
        return StrForRender(decimals == 2
                                ? Gxdataspace::FormatCurrencyAmount(value, currency, false, 2)
                                : Gxdataspace::FormatCurrencyAmountDigits(value, decimals, currency, false));
    };
    // The first line is the base amount, unless the document prints recalculated values only, in
    // which case that value replaces it.
    std::string text = format(FInvoice->RendersRecalculatedValuesOnly() ? recalculated : amount, base);
    if (both) {
        text += "\r\n" + format(recalculated, recalc);
    }
    return text;
}

// Writes the complete table: columns, captions, numbered rows and the total under the last column.
// The total comes from the caller and is not summed from the rows, so both have to come from the
// same list and the same net or gross side.
void TInvoiceScript::WriteAmountsTable(const TAmountTable& table, const std::vector<TAmountRow>& rows,
                                       Currency total, Currency recalculatedTotal)
{
    const std::string lines = VCLColorToHTMLColorStr(FTemplate->DocumentColors().Lines);
    FOutput->push_back("<table transparent=\"on\" border-top=\"0.1mm\" border-right=\"0.1mm\" "
                       "cellborder-left=\"0.1mm\" cellborder-bottom=\"0.1mm\" bordercolor=\"" +
                       lines + "\" cellbordercolor=\"" + lines + "\" cellpadding=\"0.15ln\"" +
                       (table.MarginBottom.empty() ? std::string() : " " + table.MarginBottom) + ">");
    FOutput->push_back("<columns>");
    // Weights that do not add up to the whole width are normalised, so that the table fits the page.
    std::vector<TColumnDescription> columns{{table.NumberWidth, TAlignment::taCenter},
                                            {table.NameWidth, TAlignment::taLeftJustify},
                                            {9, TAlignment::taCenter},
                                            {9, TAlignment::taCenter}};
    // The optional columns are tested by the same keys in three places: here, in the captions and
    // in each row. The three must agree in condition and order, or cells would end up under the
    // wrong caption.
    if (table.DiscountKey != nullptr) {
        columns.push_back({9, TAlignment::taCenter});
    }
    if (table.PriceKey != nullptr) {
        columns.push_back({table.AmountWidth, TAlignment::taRightJustify});
    }
    columns.push_back({table.AmountWidth, TAlignment::taRightJustify});
    MakeColumnsDefinition(columns);
    FOutput->push_back("</columns>");
    std::string header = HeaderRowStart() + Cell(Text("Itemno")) + CaptionCell(Text(table.NameKey)) +
                         Cell(Text("Measurement")) + Cell(Text("Quantity"));
    if (table.DiscountKey != nullptr) {
        header += Cell(Text(table.DiscountKey));
    }
    if (table.PriceKey != nullptr) {
        header += CaptionCell(Text(table.PriceKey));
    }
    FOutput->push_back(header + CaptionCell(Text(table.AmountKey)) + "</trow>");
    int number = 0;
    for (const TAmountRow& row : rows) {
        std::string line = ItemRowStart() + Cell(std::to_string(++number)) + Cell(StrForRender(row.Name)) +
                           Cell(StrForRender(row.Unit)) + Cell(StrForRender(row.Quantity));
        if (table.DiscountKey != nullptr) {
            // PercentToText supplies the number and the sign is added here, so a row without a
            // discount still fills its cell.
            line += Cell(StrForRender(Velmocommons::PercentToText(row.Discount, false)) + "%");
        }
        if (table.PriceKey != nullptr) {
            line += Cell(AmountWithRecalculation(row.Price, row.RecalculatedPrice, row.PriceDecimals));
        }
        // The amount leaves the decimals at their default of 2, even where the price beside it
        // prints more.
        FOutput->push_back(line + Cell(AmountWithRecalculation(row.Amount, row.RecalculatedAmount)) +
                           "</trow>");
    }
    // The spacer covers all columns but the last, which puts the total under the amounts. With
    // discount and price there are 7 columns and the span is 6; with neither there are 5 and the
    // span is 4.
    const int span = int(columns.size()) - 1;
    const std::string spacer =
        "<tcell border=\"0\" transparent=\"on\" colspan=\"" + std::to_string(span) + "\"></tcell>";
    // The summary takes two rows, the caption above and the total below, each starting with the
    // same borderless spacer so that only the last column looks like part of the table.
    FOutput->push_back("<trow transparent=\"off\">" + spacer + "<tcell textalign=\"center\" bcgcolor=\"" +
                       VCLColorToHTMLColorStr(FTemplate->DocumentColors().HeaderBackground) + "\" " +
                       FHeaderTextFont + ">" + Text("TotalSummary") + "</tcell></trow>");
    FOutput->push_back("<trow transparent=\"off\" bcgcolor=\"" +
                       VCLColorToHTMLColorStr(FTemplate->DocumentColors().CellBackground) + "\" " +
                       FCellTextFont + ">" + spacer +
                       Cell(AmountWithRecalculation(total, recalculatedTotal)) + "</trow>");
    FOutput->push_back("</table>");
}

namespace {

// Builds the whole attribute from the template's vertical spacing, in ln units. Tables that leave
// MarginBottom empty, as the exempt and margin order specifications do, are written without it.
std::string SpacingBottom(const TDocumentTemplate& layout)
{
    return "margin-bottom=\"" + Velmocommons::FloatToSqlText(layout.DocumentSpacing().VertSpacing, -1) +
           "ln\"";
}

// The wide amount columns when recalculated amounts print beside amounts above the threshold.
bool WideAmounts(const Gxdataspace::TBasicInvoice& invoice, Currency threshold)
{
    // The comparison is strict: with a threshold of 999.90 a largest total of 999.90 keeps the
    // narrow columns and 999.91 widens them. Without recalculation the size of the total does not
    // matter.
    return invoice.RendersCurrencyRecalculation() && invoice.GetLargestTotal() > threshold;
}

// Currency is scaled by 10000, so a hundredth is 100 units: Units(999, 90) gives 9990000 + 9000 =
// 9999000, which is 999.90.
constexpr Currency Units(std::int64_t units, std::int64_t hundredths)
{
    return Currency::FromScaled(units * 10000 + hundredths * 100);
}

} // namespace

void TInvoiceScript::GenerateExemptItemsTable(const TRecords& records)
{
    GenerateCurrencyParagraph();
    TAmountTable table;
    const bool wide = WideAmounts(*FInvoice, Units(999, 90));
    // The name gives up 4 so that the price and amount columns can gain 2 each. The sum stays at
    // 100: 6 + 42 + 9 + 9 + 17 + 17.
    table.NameWidth = wide ? 42 : 46;
    table.AmountWidth = wide ? 17 : 15;
    table.NameKey = "ProductName2";
    // The discount column appears only when the document has a discount type; a null key removes
    // its width, caption and cells together.
    table.DiscountKey = GetDiscountType() != 0 ? "Discount" : nullptr;
    table.PriceKey = "ExemptedUnitPrice";
    table.AmountKey = "ExemptedAmount";
    table.MarginBottom = SpacingBottom(*FTemplate);
    // The rows and the totals are chosen by the same calculation mode: gross for mode 2, net for
    // the others.
    const bool gross = GetCalculationMode() == 2;
    WriteAmountsTable(table, RowsOf(records, GetCalculationMode(), false),
                      gross ? records.GetGrossTotal() : records.GetNetTotal(),
                      gross ? records.GetConvertedGrossTotal() : records.GetConvertedNetTotal());
}

// Differs from the exempt table in its captions and in being gross throughout: the calculation
// mode is not consulted, and the name and amount keep the default caption keys.
void TInvoiceScript::GenerateReceiptItemsTable(const Gxdataspace::TGrossPricedRecordsList& records)
{
    GenerateCurrencyParagraph();
    TAmountTable table;
    const bool wide = WideAmounts(*FInvoice, Units(999, 90));
    table.NameWidth = wide ? 42 : 46;
    table.AmountWidth = wide ? 17 : 15;
    table.DiscountKey = GetDiscountType() != 0 ? "Discount" : nullptr;
    table.PriceKey = "UnitPrice";
    table.MarginBottom = SpacingBottom(*FTemplate);
    WriteAmountsTable(table, RowsOf(records, false), records.GetGrossTotal(),
                      records.GetConvertedGrossTotal());
}

void TInvoiceScript::GenerateMarginItemsTable()
{
    // Tested before the currency paragraph, so that nothing is left on the page when there are no
    // margin records.
    if (FMarginInvoice == nullptr || FMarginInvoice->GetRecords() == nullptr) {
        return;
    }
    GenerateCurrencyParagraph();
    const Gxdataspace::TMarginInvoiceRecordsList& records = *FMarginInvoice->GetRecords();
    TAmountTable table;
    // There is no price column, and its width goes to the name: 5 + 61 + 9 + 9 + 16 = 100. The
    // wide case takes 2 from the name and leaves the amount at 16, so the weights add up to 98 and
    // are stretched by the normalisation. The threshold is ten times higher than elsewhere because
    // this amount column has more room to begin with.
    table.NumberWidth = 5;
    table.NameWidth = WideAmounts(*FInvoice, Units(9999, 90)) ? 59 : 61;
    table.AmountWidth = 16;
    table.DiscountKey = GetDiscountType() != 0 ? "Discount" : nullptr;
    table.MarginBottom = SpacingBottom(*FTemplate);
    // The two-argument RowsOf takes the gross-priced records, and true adds the product symbol to
    // the name, unlike in the exempt and receipt tables.
    WriteAmountsTable(table, RowsOf(records, true), records.GetGrossTotal(),
                      records.GetConvertedGrossTotal());
}

void TInvoiceScript::GenerateDailyReportBody()
{
    // The heading is written before the report is checked, so it appears above the items and above
    // the plain totals alike.
    FOutput->push_back("<p transparent=\"on\" " + FOuterHeaderTextFont + " " + FParagraphMarginBottom + ">" +
                       Text("Sale") + "</p>");
    if (FDailyReport == nullptr) {
        return;
    }
    const Gxdataspace::TDailyRecordsList* records = FDailyReport->GetRecords();
    // Only report type 1 with a records list prints its items, through the same section as a VAT
    // invoice. Other reports fall through to the three totals below.
    if (FDailyReport->GetReportTypeProperty() != nullptr &&
        FDailyReport->GetReportTypeProperty()->GetValue() == 1 && records != nullptr) {
        GenerateItemsSection(*records);
        return;
    }
    const std::uint32_t base = FInvoice->Header<"base_currency">().GetValue();
    // The amount is put into the kind's text first and the result is escaped as a whole, because
    // KindText does not escape. The totals are always in the base currency.
    auto total = [&](const char* key, Currency amount) {
        return StrForRender(KindText(key, {Gxdataspace::FormatCurrencyAmount(amount, base, true, 2)}));
    };
    // The three totals form one text element, separated by CR LF.
    FOutput->push_back("<text>" + total("TotalNet", FInvoice->GetNetTotal()) + "\r\n" +
                       total("TotalTax", FInvoice->GetVatTotal()) + "\r\n" +
                       total("TotalGross", FInvoice->GetGrossTotal()) + "\r\n</text>");
}

// Decides whether the specification prints and in which form. The three table methods below
// dereference the items without a test of their own, so they rely on the null check made here.
void TInvoiceScript::GenerateOrderSpecification()
{
    const Gxdataspace::TOrderSpecificationItemsList* items = FInvoice->GetOrderSpecificationItems();
    const int kind = DocumentKind();
    if (items == nullptr || FInvoice->GetBasicInvoiceData() == nullptr ||
        !Gxdataspace::DocumentTypeAllowsOrderSpecification(Gxdataspace::TDocumentType(kind))) {
        return;
    }
    const unsigned scope = FInvoice->InvoiceData<"scope">().GetValue();
    // The list is walked only to learn whether it has an active record; without one, the heading
    // would stand above an empty table.
    bool any = false;
    items->ForEachActiveRecord([&](const auto&) { any = true; });
    // Only scopes 2 and 3 carry a specification, and mode 3 suppresses it even then.
    if ((scope != 2 && scope != 3) || FInvoice->InvoiceData<"order_specification_mode">().GetValue() == 3 ||
        !any) {
        return;
    }
    FOutput->push_back("<p " + FOuterHeaderTextFont + " " + FParagraphMarginBottom + " margin-top=\"" +
                       Velmocommons::FloatToSqlText(FTemplate->DocumentSpacing().VertSpacing, -1) + "ln\">" +
                       Text("OrderSpecification") + "</p>");
    // The margin kind is tested before the exempted flag, so a margin invoice keeps its own table
    // even when it is also marked as exempted.
    if (kind == Protocol::Code(Protocol::TDocumentKind::Margin)) {
        GenerateMarginOrderSpecificationTable();
    } else if (FInvoice->InvoiceData<"exempted">().GetValue()) {
        GenerateExemptOrderSpecificationTable();
    } else {
        GenerateOrderSpecificationTable();
    }
}

void TInvoiceScript::GenerateOrderSpecificationTable()
{
    TRegularRecordsTableParams params;
    // The specification stands apart from the invoice's items, so it asks for its own caption row.
    params.ShowHeaderRow = true;
    GenerateRecordsTable(*FInvoice->GetOrderSpecificationItems(), params);
}

// Same widths and captions as the exempt items table, but without a discount column or a bottom
// margin. The rows and totals again share one calculation mode.
void TInvoiceScript::GenerateExemptOrderSpecificationTable()
{
    const Gxdataspace::TOrderSpecificationItemsList& items = *FInvoice->GetOrderSpecificationItems();
    TAmountTable table;
    const bool wide = WideAmounts(*FInvoice, Units(999, 90));
    table.NameWidth = wide ? 42 : 46;
    table.AmountWidth = wide ? 17 : 15;
    table.NameKey = "ProductName2";
    table.PriceKey = "ExemptedUnitPrice";
    table.AmountKey = "ExemptedAmount";
    const bool gross = GetCalculationMode() == 2;
    WriteAmountsTable(table, RowsOf(items, GetCalculationMode(), false),
                      gross ? items.GetGrossTotal() : items.GetNetTotal(),
                      gross ? items.GetConvertedGrossTotal() : items.GetConvertedNetTotal());
}

// Follows the margin items table, also without a price column, but never shows a discount.
void TInvoiceScript::GenerateMarginOrderSpecificationTable()
{
    const Gxdataspace::TOrderSpecificationItemsList& items = *FInvoice->GetOrderSpecificationItems();
    TAmountTable table;
    table.NumberWidth = 5;
    table.NameWidth = WideAmounts(*FInvoice, Units(9999, 90)) ? 59 : 61;
    table.AmountWidth = 16;
    table.NameKey = "ProductName2";
    // The specification is a regular-priced list, so it goes through the overload with a mode. The
    // fixed 2 selects gross values, which match the gross totals passed beside it whatever the
    // document's calculation mode.
    WriteAmountsTable(table, RowsOf(items, 2, true), items.GetGrossTotal(), items.GetConvertedGrossTotal());
}

} // namespace Docoutput
