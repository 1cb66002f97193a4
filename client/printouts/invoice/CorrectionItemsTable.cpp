// The items table of a correction invoice: its columns and caption row, and a before, an after
// and a difference row for every item. The table stays open for the totals.

#include "client/printouts/invoice/CorrectionTablePlan.h"
#include "client/printouts/invoice/InvoiceScript.h"
#include "client/printouts/invoice/TableCells.h"
#include "shared/printouts/markup/StrForRender.h"
#include "client/render/scripts/ColorText.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"
#include "shared/foundation/numbers/VatRateTexts.h"

namespace Docoutput {

using TableCells::CaptionCell;
using TableCells::Number;
using Velmocommons::Currency;

namespace {

// The money of one row, before formatting.
struct TRowAmounts
{
    // The order of the fields matters, because rows are filled by position with braces. The
    // difference row passes {} for Price, since the price cell stays blank there.
    Currency Price, Net, Vat, Gross;
};

// A value in the recalculation currency: divided by the rate from the home currency, multiplied
// otherwise. A rate of 0 or below, or a denominator of 0 or below, leaves it as it is.
Currency Recalculated(Currency value, unsigned decimals, const Gxdataspace::TBasicDocument& document)
{
    // Testing both numbers first keeps a zero or negative rate or denominator out of the
    // conversion, so a document without usable values prints its amounts unconverted.
    const double rate = document.Header<"exchange_rate">().GetValue();
    const int denominator = int(document.Header<"denominator">().GetValue());
    if (rate <= 0 || denominator <= 0) {
        return value;
    }
    return document.Header<"base_currency">().GetValue() == 1
               ? Velmocommons::ProportionalAmount(value, decimals, rate, denominator)
               : Velmocommons::ScaledAmount(value, decimals, rate, denominator);
}

// A price resolution of 0 is taken as not set and gives 2, so prices are not cut to whole units. A
// resolution of 4 is returned as it is.
unsigned PriceDecimals(const Gxdataspace::TCrtSubrecord& side)
{
    const unsigned resolution = side.GetProduct()->Prop<"price_resolution">().GetValue();
    return resolution == 0 ? 2 : resolution;
}

// The flag gross selects only the price; net, VAT and gross values come from the record on both
// sides. The before side takes its price from the product's stored fields, while the after side
// asks the record for a price that already includes the discount. The record must have a product.
TRowAmounts SideAmounts(const Gxdataspace::TCrtSubrecord& side, bool gross)
{
    const Gxdataspace::TProduct& product = *side.GetProduct();
    TRowAmounts amounts;
    if (side.IsBeforeSide()) {
        amounts.Price =
            gross ? product.Prop<"gross_price">().GetValue() : product.Prop<"net_price">().GetValue();
    } else {
        amounts.Price = gross ? side.GetGrossPriceAfterDiscount() : side.GetNetPriceAfterDiscount();
    }
    amounts.Net = side.Prop<"net_value">().GetValue();
    amounts.Vat = side.Prop<"tax_amount">().GetValue();
    amounts.Gross = side.Prop<"gross_value">().GetValue();
    return amounts;
}

} // namespace

// Writes the opening tag, the columns and all item rows, but no closing table tag:
// GenerateCorrectionSummary closes the table. It also fills SummaryColumnWidths and SummaryWidth
// in the table parameter, which the summary reads, so it has to run first. With no active records
// only the caption row is written.
void TInvoiceScript::GenerateCorrectionItemsTable(const Gxdataspace::TCrtInvoiceRecordsList& records,
                                                  TCorrectionTableParams& table)
{
    const TCorrectionShape& shape = table.Shape;
    const TDocumentColors& colors = FTemplate->DocumentColors();
    const std::string lines = VCLColorToHTMLColorStr(colors.Lines);
    // In mode 3 the totals are rows of this same table, so it ends the block and takes the
    // document's vertical spacing below it. Other modes use a margin of 1 line.
    const double bottom = shape.Mode == 3 ? FTemplate->DocumentSpacing().VertSpacing : 1;
    FOutput->push_back("<table transparent=\"on\" " + table.FontSizeAttr +
                       " border-top=\"0.1mm\" border-right=\"0.1mm\" cellborder-left=\"0.1mm\" "
                       "cellborder-bottom=\"0.1mm\" bordercolor=\"" +
                       lines + "\" cellbordercolor=\"" + lines +
                       "\" cellpadding=\"0.15ln\" margin-bottom=\"" + Number(bottom) + "ln\"><columns>");
    // The summary widths are stored in the table parameter because the plan is local and gone by
    // the time the summary is written. SummaryWidth starts from 0 so that no earlier value is
    // carried in.
    TCorrectionColumnPlan plan = MakeCorrectionColumnPlan(shape);
    table.SummaryColumnWidths = plan.SummaryWidths;
    table.SummaryWidth = 0;
    AlignSummaryColumns(plan.Columns, table.SummaryColumnWidths, table.SummaryWidth);
    MakeColumnsDefinition(plan.Columns);
    FOutput->push_back("</columns>");

    const std::string headerBackground = VCLColorToHTMLColorStr(colors.HeaderBackground);
    const std::string cellBackground = VCLColorToHTMLColorStr(colors.CellBackground);
    // The empty third cell stands above the column with the before, after and difference labels.
    // The captions from CorrectionHeaderKeys follow it and have to match the order and number of
    // the cells written for each row below.
    std::string header = "<trow transparent=\"off\" bcgcolor=\"" + headerBackground + "\" " +
                         FHeaderTextFont + ">" + CaptionCell(StrForRender(KindText("ItemNo"))) +
                         CaptionCell(StrForRender(KindText("ProductName"))) + "<tcell />";
    for (const std::string& key : CorrectionHeaderKeys(shape)) {
        header += CaptionCell(StrForRender(KindText(key.c_str())));
    }
    FOutput->push_back(header + "</trow>");

    const TCorrectionPlan kind = ChooseCorrectionPlan(shape);
    const bool gross = shape.Mode == 2;
    const bool recalculatedOnly = FInvoice->RendersRecalculatedValuesOnly();
    // A second line with the recalculated amount needs both conditions. In other modes the rows
    // show one amount even when the document renders both values.
    const bool secondLines = shape.Mode == 3 && FInvoice->RendersBaseAndRecalculatedValues();
    // Holds the attributes and the closing bracket but not the tag name, because it is appended
    // both to an item's first row tag and to the tag that opens its second and third rows.
    const std::string rowStart =
        "transparent=\"off\" bcgcolor=\"" + cellBackground + "\" " + FCellTextFont + ">";
    auto money = [&](Currency value) {
        return StrForRender(Gxdataspace::FormatCurrencyAmount(value, table.ItemsCurrency, false, 2));
    };
    // Returns an empty string when second lines are off, so callers can append it without a test.
    // The line break belongs to the result and disappears with it.
    auto second = [&](Currency value) {
        return secondLines ? "\r\n" + StrForRender(Gxdataspace::FormatCurrencyAmount(
                                          value, table.RecalcCurrency, false, 2))
                           : std::string();
    };
    // The printed number is the loop position plus one, so deleted records leave no gaps in the
    // numbering.
    for (int i = 0; i < records.CountNotDeleted(); ++i) {
        const Gxdataspace::TCrtInvoiceRecord& record = *records.GetActiveCrtRecord(i);
        // Number and name span the item's three rows, so they are written once, before the row
        // loop. The second and third rows therefore begin directly with their label cell.
        FOutput->push_back("<trow  " + rowStart + "<tcell rowspan=\"3\">" + std::to_string(i + 1) +
                           "</tcell><tcell rowspan=\"3\">" +
                           StrForRender(record.GetDocumentName() + "\r\n" + record.GetDocumentTitle()) +
                           "</tcell>");
        for (int row = 0; row < 3; ++row) {
            const bool difference = row == 2;
            // Dotted lines separate the rows of one item, and the solid line under the difference
            // row marks the end of the item.
            const std::string cell =
                std::string("<tcell borderstyle-bottom=\"") + (difference ? "solid" : "dot") + "\">";
            auto Cell = [&](const std::string& text) { return cell + text + "</tcell>"; };
            // In the difference row this points to the after side but is not read. The first two
            // rows dereference it, so both sides must exist.
            const Gxdataspace::TCrtSubrecord* side = row == 0 ? record.GetBefore() : record.GetAfter();
            // Whatever a branch leaves unset prints as an empty cell. The difference row relies on
            // this for unit, price and rate, which keeps its cell count equal to the rows above.
            std::string unit, quantity, discount, price, net, vat, grossText, rate;
            if (difference) {
                quantity = record.GetQuantityDifference()->GetDocumentText();
                // Converted differences come from the record itself; Recalculated is not applied
                // to them. Only this row of the three adds second lines.
                const TRowAmounts amounts = recalculatedOnly
                                                ? TRowAmounts{{},
                                                              record.GetConvertedNetDifference(),
                                                              record.GetConvertedVatDifference(),
                                                              record.GetConvertedGrossDifference()}
                                                : TRowAmounts{{},
                                                              record.GetNetDifference(),
                                                              record.GetVatDifference(),
                                                              record.GetGrossDifference()};
                net = money(amounts.Net) + second(record.GetConvertedNetDifference());
                vat = money(amounts.Vat) + second(record.GetConvertedVatDifference());
                grossText = money(amounts.Gross) + second(record.GetConvertedGrossDifference());
            } else {
                unit = row == 0 ? record.GetBeforeUnit() : record.GetAfterUnit();
                quantity = side->GetQuantityObject()->GetDocumentText();
                discount = StrForRender(Velmocommons::PercentToText(side->GetDiscount(), false)) + "%";
                TRowAmounts amounts = SideAmounts(*side, gross);
                const unsigned decimals = PriceDecimals(*side);
                if (recalculatedOnly) {
                    // The price is recalculated with its own number of decimals and the values
                    // with 2. With a price resolution of 4, the price is converted and printed
                    // with 4 decimals, while net, VAT and gross keep 2.
                    amounts = {Recalculated(amounts.Price, decimals, *FInvoice),
                               Recalculated(amounts.Net, 2, *FInvoice),
                               Recalculated(amounts.Vat, 2, *FInvoice),
                               Recalculated(amounts.Gross, 2, *FInvoice)};
                }
                price = StrForRender(Gxdataspace::FormatCurrencyAmountDigits(amounts.Price, decimals,
                                                                             table.ItemsCurrency, false));
                net = money(amounts.Net);
                vat = money(amounts.Vat);
                grossText = money(amounts.Gross);
                rate = StrForRender(TaxByCustomerText(side->GetProduct()->Prop<"tax_rate">().GetValue()));
            }
            std::string line = Cell(StrForRender(KindText(row == 0   ? "BeforeRow"
                                                          : row == 1 ? "AfterRow"
                                                                     : "DiffRow")));
            // Simplified corrections skip unit, quantity, discount and price; margin corrections
            // skip the price. These conditions have to agree with the column plan and the caption
            // keys, or the cells shift under the wrong captions.
            if (kind != TCorrectionPlan::Simplified) {
                line += Cell(StrForRender(unit)) + Cell(StrForRender(quantity));
                if (ShowsCorrectionDiscount(shape)) {
                    line += Cell(difference ? std::string() : discount);
                }
            }
            if (kind != TCorrectionPlan::Simplified && !shape.Margin) {
                line += Cell(price);
            }
            FOutput->push_back(line);
            // The mode is tested before the flags, so Exempted and Margin decide the cells only
            // when the mode is neither 3 nor 1. The gross value then stands alone, without a rate.
            if (shape.Mode == 3) {
                FOutput->push_back(Cell(net) + Cell(rate) + Cell(vat) + Cell(grossText));
            } else if (shape.Mode == 1) {
                FOutput->push_back(Cell(net) + Cell(rate));
            } else if (shape.Exempted || shape.Margin) {
                FOutput->push_back(Cell(grossText));
            } else if (shape.Mode == 2) {
                FOutput->push_back(Cell(grossText) + Cell(rate));
            }
            // Closes the current row and opens the next one for the same item. After the
            // difference row nothing is opened, and the single closing tag below the loop ends the
            // item.
            if (!difference) {
                FOutput->push_back("</trow><trow " + rowStart);
            }
        }
        FOutput->push_back("</trow>");
    }
}

} // namespace Docoutput
