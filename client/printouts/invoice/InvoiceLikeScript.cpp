/*
 * Writes the items table and the VAT summary of invoice-like documents as markup lines appended to
 * FOutput. GenerateRecordsTable runs the steps in a fixed order, and they share one params object:
 * early steps store the currencies, font size and summary widths that later ones read. In modes 1
 * and 2 the summary is a separate table aligned to the right, while in mode 3 it continues the
 * items table under the same columns. The last methods decide whether the customer settles the tax
 * and supply the texts for that case.
 */
#include "client/printouts/invoice/InvoiceLikeScript.h"

#include "client/printouts/invoice/ItemsTablePlan.h"
#include "client/printouts/invoice/TableCells.h"
#include "client/render/scripts/ColorText.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/invoices/OrderSpecificationItemsList.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsListBase.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderData.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/printouts/markup/StrForRender.h"

namespace Docoutput {

using TableCells::CaptionCell;
using TableCells::Cell;
using TableCells::Number;

namespace {

using Velmocommons::Currency;

// Gives null when the list has no document or one of another type, so the callers test the result
// before they read settings from it.
const Gxdataspace::TBasicDocument* DocumentOf(const TInvoiceLikeScript::TRecords& list)
{
    return dynamic_cast<const Gxdataspace::TBasicDocument*>(list.GetDocument());
}

// A null document counts as printing no recalculation, which lets a caller that got true use the
// document without another test.
bool PrintsRecalculation(const Gxdataspace::TBasicDocument* document)
{
    return document != nullptr && document->RendersCurrencyRecalculation();
}

// One amount of the summary in the document currency and recalculated.
struct TSummaryAmount
{
    Currency Value;
    Currency Recalculated;
};

// The three amounts of one summary row: net, VAT, gross.
struct TSummaryAmounts
{
    TSummaryAmount Net;
    TSummaryAmount Vat;
    TSummaryAmount Gross;
};

// Reads both the document currency and the recalculated value of each amount; AmountText decides
// later which of them are printed.
TSummaryAmounts RateAmounts(const TInvoiceLikeScript::TRecords& list, double rate)
{
    return {{list.GetNetTotalForRate(rate), list.GetConvertedNetTotalForRate(rate)},
            {list.GetVatTotalForRate(rate), list.GetConvertedVatTotalForRate(rate)},
            {list.GetGrossTotalForRate(rate), list.GetConvertedGrossTotalForRate(rate)}};
}

TSummaryAmounts TotalAmounts(const TInvoiceLikeScript::TRecords& list)
{
    return {{list.GetNetTotal(), list.GetConvertedNetTotal()},
            {list.GetVatTotal(), list.GetConvertedVatTotal()},
            {list.GetGrossTotal(), list.GetConvertedGrossTotal()}};
}

// An amount cell's text: the main value, and with both currencies printed a second line.
std::string AmountText(const TSummaryAmount& amount, const Gxdataspace::TBasicDocument* document,
                       const TRegularRecordsTableParams& params)
{
    const bool recalculatedOnly = document != nullptr && document->RendersRecalculatedValuesOnly();
    // SummaryCurrency is 0 when only one currency prints, so the main value then carries no
    // currency of its own.
    std::string text = StrForRender(Gxdataspace::FormatCurrencyAmount(
        recalculatedOnly ? amount.Recalculated : amount.Value, params.SummaryCurrency, false, 2));
    if (document != nullptr && document->RendersBaseAndRecalculatedValues()) {
        // The line break is joined outside StrForRender and separates the two currencies within
        // one cell.
        text += "\r\n" + StrForRender(Gxdataspace::FormatCurrencyAmount(amount.Recalculated,
                                                                        params.RecalcCurrency, false, 2));
    }
    return text;
}

// The money texts of one item row: the main values and, with both currencies in mode 3, second lines.
struct TItemMoney
{
    std::string Price, Amount, Vat, Gross;
};

// Mode 2 takes the gross price and amount, the other modes the net ones. VAT and gross are
// formatted in every mode, although GenerateItemRow prints them in mode 3 only.
TItemMoney ItemMoney(const Gxdataspace::TRegInvoiceRecordBase& record, unsigned mode, unsigned priceDecimals,
                     std::uint32_t currency, bool recalculatedOnly)
{
    using namespace Gxdataspace;
    const bool gross = mode == 2;
    const Currency price =
        recalculatedOnly ? (gross ? record.GetConvertedGrossUnitPrice() : record.GetConvertedNetUnitPrice())
                         : (gross ? record.GetGrossPriceAfterDiscount() : record.GetNetPriceAfterDiscount());
    const Currency amount = recalculatedOnly
                                ? (gross ? record.GetConvertedGrossValue() : record.GetConvertedNetValue())
                                : (gross ? record.GetGrossValue() : record.GetNetValue());
    const Currency vat = recalculatedOnly ? record.GetConvertedVatValue() : record.GetVatValue();
    const Currency grossAmount = recalculatedOnly ? record.GetConvertedGrossValue() : record.GetGrossValue();
    return {StrForRender(FormatCurrencyAmountDigits(price, priceDecimals, currency, false)),
            StrForRender(FormatCurrencyAmount(amount, currency, false, 2)),
            StrForRender(FormatCurrencyAmount(vat, currency, false, 2)),
            StrForRender(FormatCurrencyAmount(grossAmount, currency, false, 2))};
}

// Takes net prices and amounts without asking for the mode, because second lines are written in
// mode 3 only. Each text starts with its own line break, so it can be appended to the main value
// as it is.
TItemMoney SecondLines(const Gxdataspace::TRegInvoiceRecordBase& record, unsigned priceDecimals,
                       std::uint32_t currency)
{
    using namespace Gxdataspace;
    return {"\r\n" + StrForRender(FormatCurrencyAmountDigits(record.GetConvertedNetUnitPrice(), priceDecimals,
                                                             currency, false)),
            "\r\n" + StrForRender(FormatCurrencyAmount(record.GetConvertedNetValue(), currency, false, 2)),
            "\r\n" + StrForRender(FormatCurrencyAmount(record.GetConvertedVatValue(), currency, false, 2)),
            "\r\n" + StrForRender(FormatCurrencyAmount(record.GetConvertedGrossValue(), currency, false, 2))};
}

} // namespace

// The column plan, the header, the item rows and the blank cell of the summary all ask this one
// test, which keeps their column counts equal.
bool TInvoiceLikeScript::HasDiscountColumn(const TRegularRecordsTableParams& params) const
{
    return GetDiscountType() != 0 && params.ShowDiscount;
}

std::string TInvoiceLikeScript::Text(const char* key) const
{
    return StrForRender(Velmocommons::GTL_LngStrW(TextSection(), key));
}

// The order of the steps matters. PrepareCurrencies must run before any amount is written,
// GenerateItemsTable sets the widths and font size that GenerateVatTable uses, and
// GenerateTotalSummary closes whichever table is still open.
void TInvoiceLikeScript::GenerateRecordsTable(const TRecords& list, TRegularRecordsTableParams& params)
{
    // The simplified form exists in gross mode only. Clearing the flag in params here lets the
    // later steps test it without looking at the mode again.
    if (GetCalculationMode() != 2) {
        params.Simplified = false;
    }
    PrepareCurrencies(list, params);
    GenerateItemsTable(list, params);
    GenerateHeaderRow(list, params);
    GenerateItemRow(list, params);
    GenerateVatTable(list, params);
    GenerateVatTableRow(list, params);
    GenerateTotalSummary(list, params);
}

void TInvoiceLikeScript::PrepareCurrencies(const TRecords& list, TRegularRecordsTableParams& params)
{
    const Gxdataspace::TBasicDocument* document = DocumentOf(list);
    // The first test also covers a missing document, so the reads through the pointer are reached
    // only when there is one.
    if (!PrintsRecalculation(document) || document->RendersRecalculatedValuesOnly()) {
        params.ItemsCurrency = params.SummaryCurrency = params.RecalcCurrency = 0;
    } else {
        params.ItemsCurrency = params.SummaryCurrency = document->Header<"base_currency">().GetValue();
        params.RecalcCurrency = document->Header<"recalc_currency">().GetValue();
    }
    // In modes 1 and 2 the item rows show no currency even when both currencies print. With both
    // printed in mode 1, ItemsCurrency is 0 while SummaryCurrency and RecalcCurrency stay set.
    if (GetCalculationMode() != 3) {
        params.ItemsCurrency = 0;
    }
}

void TInvoiceLikeScript::GenerateItemsTable(const TRecords& list, TRegularRecordsTableParams& params)
{
    const bool recalcPrinted = PrintsRecalculation(DocumentOf(list));
    const Currency largest = list.GetLargestTotal();
    // The reduced size is kept in params because the separate summary table repeats it; when the
    // font is not reduced, the attribute stays as the caller left it.
    if (UsesReducedTableFont(recalcPrinted, largest)) {
        params.FontSizeAttr = "fontsize=\"" + std::to_string(FTableFontSize) + "pt\"";
    }
    const unsigned mode = GetCalculationMode();
    // In mode 3 this table also holds the totals, so the spacing to the next block belongs here.
    // In the other modes a gap of 1 line parts the items from the summary table, which takes the
    // template spacing itself.
    const double bottom =
        mode == 3 ? (params.UseTemplateSpacing ? FTemplate->DocumentSpacing().VertSpacing : 0) : 1;
    FOutput->push_back("<table transparent=\"on\" " + params.FontSizeAttr +
                       " border-top=\"0.1mm\" border-right=\"0.1mm\" cellborder-left=\"0.1mm\" "
                       "cellborder-bottom=\"0.1mm\" bordercolor=\"" +
                       VCLColorToHTMLColorStr(FTemplate->DocumentColors().Lines) + "\" cellbordercolor=\"" +
                       VCLColorToHTMLColorStr(FTemplate->DocumentColors().Lines) +
                       "\" cellpadding=\"0.15ln\" margin-bottom=\"" + Number(bottom) + "ln\">");
    FOutput->push_back("<columns>");
    // AlignSummaryColumns adds to this sum, so it has to start from zero.
    params.SummaryWidth = 0;
    TItemsColumnPlan plan = MakeItemsColumnPlan(
        ChooseItemsLayout(params.Simplified, mode, recalcPrinted, largest), HasDiscountColumn(params), mode);
    // The plan's widths are appended to those already in params, so the plan's placeholder comes
    // first only if the list arrives empty.
    params.SummaryColumnWidths.insert(params.SummaryColumnWidths.end(), plan.SummaryWidths.begin(),
                                      plan.SummaryWidths.end());
    AlignSummaryColumns(plan.Columns, params.SummaryColumnWidths, params.SummaryWidth);
    MakeColumnsDefinition(plan.Columns);
    FOutput->push_back("</columns>");
}

// The cells must follow the same order and conditions as those in GenerateItemRow. Simplified
// writes four: number, name, amount and rate. Mode 3 writes nine, or ten with a discount.
void TInvoiceLikeScript::GenerateHeaderRow(const TRecords&, TRegularRecordsTableParams& params)
{
    if (!params.ShowHeaderRow) {
        return;
    }
    const unsigned mode = GetCalculationMode();
    FOutput->push_back("<trow transparent=\"off\" " + FHeaderTextFont + " bcgcolor=\"" +
                       VCLColorToHTMLColorStr(FTemplate->DocumentColors().HeaderBackground) + "\">" +
                       Cell(Text("Itemno")) +
                       CaptionCell(Text(params.StatisticalCaption ? "ProductName" : "ProductName2")));
    if (!params.Simplified) {
        FOutput->push_back(Cell(Text("Measurement")) + Cell(Text("Quantity")));
    }
    if (HasDiscountColumn(params) && !params.Simplified) {
        FOutput->push_back(Cell(Text("Discount")));
    }
    if (!params.Simplified) {
        FOutput->push_back(CaptionCell(Text(mode == 2 ? "GrossPrice" : "NetPrice")));
    }
    FOutput->push_back(CaptionCell(Text(mode == 2 ? "GrossAmount" : "NetAmount")) + Cell(Text("TaxRate")));
    if (mode == 3) {
        FOutput->push_back(CaptionCell(Text("TaxAmount")) + CaptionCell(Text("GrossAmount")));
    }
    FOutput->push_back("</trow>");
}

void TInvoiceLikeScript::GenerateItemRow(const TRecords& list, TRegularRecordsTableParams& params)
{
    const Gxdataspace::TBasicDocument* document = DocumentOf(list);
    const bool recalculatedOnly = document != nullptr && document->RendersRecalculatedValuesOnly();
    // Second lines need mode 3 as well as both currencies; in modes 1 and 2 the recalculated
    // values appear in the summary only.
    const bool secondLines =
        GetCalculationMode() == 3 && document != nullptr && document->RendersBaseAndRecalculatedValues();
    // Localized names, symbols and units are used for these document types alone; other documents
    // print the product's plain properties.
    const bool translated = document != nullptr &&
                            Gxdataspace::IsSaleInternalOrDispatchDocumentType(
                                Gxdataspace::TDocumentType(document->Header<"document_type">().GetValue()));
    const unsigned mode = GetCalculationMode();
    const std::string rowStart = "<trow transparent=\"off\" " + FCellTextFont + " bcgcolor=\"" +
                                 VCLColorToHTMLColorStr(FTemplate->DocumentColors().CellBackground) + "\">";
    // Counted inside the callback, so the printed numbers run on without gaps when inactive
    // records are skipped.
    int number = 0;
    list.ForEachActiveRecord([&](const Gxdataspace::TRegInvoiceRecordBase& record) {
        const Gxdataspace::TProduct& product = *record.GetProduct();
        const unsigned resolution = product.Prop<"price_resolution">().GetValue();
        // A resolution of 0 means that none was set and falls back to two decimals; a value of 4
        // prints prices with four.
        const unsigned priceDecimals = resolution == 0 ? 2 : resolution;
        const TItemMoney money =
            ItemMoney(record, mode, priceDecimals, params.ItemsCurrency, recalculatedOnly);
        // Without second lines the four texts are empty, so the cells below can append them in
        // either case.
        const TItemMoney second =
            secondLines ? SecondLines(record, priceDecimals, params.RecalcCurrency) : TItemMoney{};
        std::string name = translated ? product.GetLocalizedName() : product.Prop<"name">().GetValue();
        const std::string symbol =
            translated ? product.GetLocalizedSymbol() : product.Prop<"symbol">().GetValue();
        // A name "Bolt" with the symbol "M8" prints as "Bolt | M8"; without a symbol the separator
        // is left out too.
        if (!symbol.empty()) {
            name += " | " + symbol;
        }
        const std::string unit =
            translated ? product.GetLocalizedUnitType() : product.Prop<"unit_type">().GetValue();
        FOutput->push_back(rowStart + Cell(std::to_string(++number)) + Cell(StrForRender(name)));
        // A simplified row has no unit, quantity, discount or price, so the name is followed
        // directly by the amount.
        if (!params.Simplified) {
            FOutput->push_back(Cell(StrForRender(unit)) +
                               Cell(StrForRender(record.GetQuantityObject()->GetDocumentText())));
            if (HasDiscountColumn(params)) {
                FOutput->push_back(
                    Cell(StrForRender(Velmocommons::PercentToText(record.GetDiscount(), false)) + "%"));
            }
            FOutput->push_back(Cell(money.Price + second.Price));
        }
        FOutput->push_back(Cell(money.Amount + second.Amount) +
                           Cell(StrForRender(TaxByCustomerText(product.Prop<"tax_rate">().GetValue()))));
        if (mode == 3) {
            FOutput->push_back(Cell(money.Vat + second.Vat) + Cell(money.Gross + second.Gross));
        }
        FOutput->push_back("</trow>");
    });
}

// Puts the summary's widths on the same scale as the items table and returns their total in sum.
// The first entry is a placeholder of 0 for the blank space left of the summary, and sum must come
// in as 0.
void TInvoiceLikeScript::AlignSummaryColumns(const std::vector<TColumnDescription>& columns,
                                             std::vector<double>& widths, double& sum) const
{
    // An empty list means that the totals stay in the items table, so there is nothing to align.
    if (widths.empty()) {
        return;
    }
    for (const double width : widths) {
        sum += width;
    }
    double total = 0;
    for (const TColumnDescription& column : columns) {
        total += column.Width;
    }
    // With columns totalling 1.00 and widths of 0, 0.15, 0.12 and 0.15, the sum is 0.42 and the
    // placeholder becomes 0.58. The list now totals the same as the columns, so it is normalized
    // from the same base as theirs.
    widths.front() = total - sum;
    NormalizeWeights(widths);
    // The placeholder may go only after the normalization, because its share has to count there.
    // The sum is then taken again from the widths that remain.
    widths.erase(widths.begin());
    sum = 0;
    for (const double width : widths) {
        sum += width;
    }
}

void TInvoiceLikeScript::GenerateVatTable(const TRecords&, TRegularRecordsTableParams& params)
{
    const unsigned mode = GetCalculationMode();
    const std::string lines = VCLColorToHTMLColorStr(FTemplate->DocumentColors().Lines);
    const std::string headerBackground = VCLColorToHTMLColorStr(FTemplate->DocumentColors().HeaderBackground);
    if (mode != 3) {
        // The summary's width is a share of the printable width, while the table is sized in
        // percent of the page. With 190 printable of 210, a SummaryWidth of 0.42 becomes 42 * 190
        // / 210, or 38 percent. The casts avoid an integer division, and a page width of 0 gives 0
        // instead of dividing by it.
        const double share = FPageWidth == 0 ? 0 : double(PrintableWidth()) / double(FPageWidth);
        const std::vector<double>& c = params.SummaryColumnWidths;
        auto column = [&](std::size_t i, const char* align) {
            // An index past the stored widths gives a column of width 0 instead of reading beyond
            // the list.
            return "<col width=\"" + Number(i < c.size() ? c[i] * 100 : 0) + "%\" textalign=\"" + align +
                   "\" />";
        };
        // Outside mode 3 the items table ends here, so no item row may be written after this step.
        FOutput->push_back("</table><table width=\"" + Number(params.SummaryWidth * 100 * share) +
                           "%\" align=\"right\" transparent=\"on\" " + params.FontSizeAttr +
                           " border-top=\"0.1mm\" border-right=\"0.1mm\" cellborder-left=\"0.1mm\" "
                           "cellborder-bottom=\"0.1mm\" bordercolor=\"" +
                           lines + "\" cellbordercolor=\"" + lines +
                           "\" cellpadding=\"0.15ln\" margin-bottom=\"" +
                           Number(params.UseTemplateSpacing ? FTemplate->DocumentSpacing().VertSpacing : 0) +
                           "ln\"><columns>" + column(0, "right") + column(1, "center") + column(2, "right"));
        // The fourth column holds the net amount, which the simplified form does not print.
        if (!params.Simplified) {
            FOutput->push_back(column(3, "right"));
        }
        FOutput->push_back("</columns>");
    }
    const std::string title = "<tcell textalign=\"center\" colspan=\"";
    const std::string titleEnd = "\" bcgcolor=\"" + headerBackground + "\" " + FHeaderTextFont + ">";
    // In mode 3 these rows belong to the items table, so a blank cell first fills the columns left
    // of the four summary columns.
    if (params.ShowRatesSummary && mode == 3) {
        FOutput->push_back("<trow transparent=\"off\">" + SpacerCell(params) + title + "4" + titleEnd +
                           Text("RatesSummary") + "</tcell></trow>");
    } else if (mode != 3) {
        const char* span = params.ShowRatesSummary && params.Simplified ? "3" : "4";
        // Without the rates the separate table is titled as the total right away, and
        // GenerateTotalSummary then writes no second title.
        FOutput->push_back("<trow transparent=\"off\">" + title + span + titleEnd +
                           Text(params.ShowRatesSummary ? "RatesSummary" : "TotalSummary") +
                           "</tcell></trow>");
    }
    const std::string captionRow =
        "<trow transparent=\"off\" bcgcolor=\"" + headerBackground + "\" " + FHeaderTextFont + ">";
    // The captions must keep the cell order of WriteSummaryRow: net, rate, VAT, gross in mode 1
    // and gross, rate, VAT, net in mode 2. Mode 3 needs none, as its summary stands under the
    // captions of the items.
    if (mode == 1) {
        FOutput->push_back(captionRow + CaptionCell(Text("SummaryNetAmount")) +
                           CaptionCell(Text("SummaryTaxRate")) + CaptionCell(Text("SummaryTaxAmount")) +
                           CaptionCell(Text("SummaryGrossAmount")) + "</trow>");
    } else if (mode == 2) {
        FOutput->push_back(captionRow + CaptionCell(Text("SummaryGrossAmount")) +
                           CaptionCell(Text("SummaryTaxRate")) + CaptionCell(Text("SummaryTaxAmount")));
        if (!params.Simplified) {
            FOutput->push_back(CaptionCell(Text("SummaryNetAmount")));
        }
        FOutput->push_back("</trow>");
    }
}

void TInvoiceLikeScript::GenerateVatTableRow(const TRecords& list, TRegularRecordsTableParams& params)
{
    if (!params.ShowRatesSummary) {
        return;
    }
    for (int i = 0; i < list.GetVatRateCount(); ++i) {
        // One row for each rate, in the order the list gives them; with the rates switched off the
        // summary has the total row only.
        WriteSummaryRow(list, params, list.GetVatRate(i), false);
    }
}

void TInvoiceLikeScript::GenerateTotalSummary(const TRecords& list, TRegularRecordsTableParams& params)
{
    const unsigned mode = GetCalculationMode();
    const std::string titleStart = "<tcell textalign=\"center\" colspan=\"";
    const std::string titleEnd = "\" bcgcolor=\"" +
                                 VCLColorToHTMLColorStr(FTemplate->DocumentColors().HeaderBackground) +
                                 "\" " + FHeaderTextFont + ">" + Text("TotalSummary") + "</tcell></trow>";
    // Mode 3 writes its total title in any case, since GenerateVatTable writes one there only for
    // the rates.
    if (mode == 3) {
        FOutput->push_back("<trow transparent=\"off\">" + SpacerCell(params) + titleStart + "4" + titleEnd);
    } else if (params.ShowRatesSummary) {
        FOutput->push_back("<trow transparent=\"off\">" + titleStart + (params.Simplified ? "3" : "4") +
                           titleEnd);
    }
    // The rate of 0 is a filler: with the last argument true, WriteSummaryRow takes the list
    // totals and does not use the rate.
    WriteSummaryRow(list, params, 0, true);
    // Closes the items table in mode 3 and the separate summary table otherwise.
    FOutput->push_back("</table>");
}

// Spans the columns before the net amount: number, name, unit, quantity and price make 5, and a
// discount makes 6. With the four summary cells that fills the nine or ten columns of mode 3.
std::string TInvoiceLikeScript::SpacerCell(const TRegularRecordsTableParams& params) const
{
    return std::string("<tcell border=\"0\" transparent=\"on\" colspan=\"") +
           (HasDiscountColumn(params) ? "6" : "5") + "\"></tcell>";
}

void TInvoiceLikeScript::WriteSummaryRow(const TRecords& list, const TRegularRecordsTableParams& params,
                                         double rate, bool total)
{
    const Gxdataspace::TBasicDocument* document = DocumentOf(list);
    const TSummaryAmounts amounts = total ? TotalAmounts(list) : RateAmounts(list, rate);
    const std::string net = Cell(AmountText(amounts.Net, document, params));
    const std::string vat = Cell(AmountText(amounts.Vat, document, params));
    const std::string gross = Cell(AmountText(amounts.Gross, document, params));
    // The total row keeps its rate cell but leaves it blank, so the VAT amount stays under its own
    // column.
    const std::string rateText = total ? std::string() : StrForRender(TaxByCustomerText(rate));
    const unsigned mode = GetCalculationMode();
    FOutput->push_back("<trow transparent=\"off\" bcgcolor=\"" +
                       VCLColorToHTMLColorStr(FTemplate->DocumentColors().CellBackground) + "\" " +
                       FCellTextFont + ">");
    if (mode == 3) {
        FOutput->push_back(SpacerCell(params));
    }
    // Gross mode starts with the gross amount and ends with the net one, which the simplified form
    // drops together with its column.
    if (mode == 2) {
        FOutput->push_back(gross + Cell(rateText) + vat);
        if (!params.Simplified) {
            FOutput->push_back(net);
        }
        FOutput->push_back("</trow>");
    } else {
        FOutput->push_back(net + Cell(rateText) + vat + gross + "</trow>");
    }
}

// True only for a document type that has territoriality and whose own data carries the flag.
// Invoices and orders keep the flag in different classes, so each is tried in turn; any other
// document gives false.
bool TInvoiceLikeScript::IsTaxedByCustomer() const
{
    if (FDocument == nullptr ||
        !Gxdataspace::DocumentTypeHasTerritoriality(Gxdataspace::TDocumentType(DocumentType()))) {
        return false;
    }
    if (const auto* invoice = dynamic_cast<const Gxdataspace::TBasicInvoice*>(FDocument)) {
        return invoice->GetBasicInvoiceData() != nullptr &&
               invoice->InvoiceData<"taxated_by_customer">().GetValue();
    }
    if (const auto* order = dynamic_cast<const Gxdataspace::TOrder*>(FDocument)) {
        return order->GetOrderData() != nullptr &&
               order->GetOrderData()->Prop<"taxated_by_customer">().GetValue();
    }
    return false;
}

std::string TInvoiceLikeScript::TaxByCustomerText(double rate) const
{
    // The exact comparison is meant for the marker value itself, so ordinary rates, 0 included, go
    // on to the general formatter. Without the customer's flag the marker is formatted there too.
    if (rate == Velmocommons::VatRateNotApplicable && IsTaxedByCustomer()) {
        return Velmocommons::GTL_LngStrW(TextSection(), "TaxByCustomer");
    }
    return Velmocommons::VatRateToText(rate, false, true);
}

// The notice needs both the flag and at least one item at the not applicable rate. An empty result
// tells GenerateRemarks to leave the paragraph out.
std::string TInvoiceLikeScript::TaxByCustomerNotice() const
{
    if (!IsTaxedByCustomer()) {
        return {};
    }
    constexpr double rate = Velmocommons::VatRateNotApplicable;
    bool found = false;
    if (const auto* invoice = dynamic_cast<const Gxdataspace::TRegularInvoice*>(FDocument)) {
        // A regular invoice can hold such items in its records or in its order specification, and
        // a hit in either is enough. Both lists may be null, so each is tested before use.
        found = (invoice->GetRecords() != nullptr && invoice->GetRecords()->HasVatRate(rate)) ||
                (invoice->GetOrderSpecificationItems() != nullptr &&
                 invoice->GetOrderSpecificationItems()->HasVatRate(rate));
    } else if (const auto* order = dynamic_cast<const Gxdataspace::TOrder*>(FDocument)) {
        found = order->GetItems() != nullptr && order->GetItems()->HasVatRate(rate);
    } else if (const auto* correction = dynamic_cast<const Gxdataspace::TCrtInvoice*>(FDocument)) {
        found = correction->GetRecords() != nullptr && correction->GetRecords()->HasVatRate(rate);
    }
    // Trimming makes a translation of blanks count as no notice.
    return found ? Velmocommons::AnsiTrimText(Velmocommons::GTL_LngStrW(TextSection(), "TaxByCustomerNotice"))
                 : std::string();
}

} // namespace Docoutput
