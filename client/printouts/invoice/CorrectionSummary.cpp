// The totals of a correction invoice's differences: inside the items table in mixed mode and for
// exempt and margin corrections, else a separate table of the differences by VAT rate.

#include "client/printouts/invoice/CorrectionTablePlan.h"
#include "client/printouts/invoice/InvoiceScript.h"
#include "client/printouts/invoice/TableCells.h"
#include "shared/printouts/markup/StrForRender.h"
#include "client/render/scripts/ColorText.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/helpers/AmountTexts.h"

namespace Docoutput {

using TableCells::CaptionCell;
using TableCells::Cell;
using TableCells::Number;
using Velmocommons::Currency;

namespace {

// One amount of the totals: the document's own and recalculated.
struct TDifference
{
    // Both structs are filled by position: the own value before the recalculated one, and net,
    // VAT, gross in that order. Reordering the fields would swap amounts without an error.
    Currency Value;
    Currency Recalculated;
};

struct TDifferences
{
    TDifference Net, Vat, Gross;
};

TDifferences RateDifferences(const Gxdataspace::TCrtInvoiceRecordsList& records, double rate)
{
    return {{records.GetNetDifferenceForRate(rate), records.GetConvertedNetDifferenceForRate(rate)},
            {records.GetVatDifferenceForRate(rate), records.GetConvertedVatDifferenceForRate(rate)},
            {records.GetGrossDifferenceForRate(rate), records.GetConvertedGrossDifferenceForRate(rate)}};
}

// The totals are asked from the record list directly, not added up from the rows by rate.
TDifferences TotalDifferences(const Gxdataspace::TCrtInvoiceRecordsList& records)
{
    return {{records.GetNetDifferenceTotal(), records.GetConvertedNetDifferenceTotal()},
            {records.GetVatDifferenceTotal(), records.GetConvertedVatDifferenceTotal()},
            {records.GetGrossDifferenceTotal(), records.GetConvertedGrossDifferenceTotal()}};
}

} // namespace

// Expects the items table to be still open in FOutput and the widths already stored in the table
// parameter. Both paths write the tag that closes the items table, one after its total rows, the
// other before a new table.
void TInvoiceScript::GenerateCorrectionSummary(const Gxdataspace::TCrtInvoiceRecordsList& records,
                                               const TCorrectionTableParams& table)
{
    const TCorrectionShape& shape = table.Shape;
    const bool recalculatedOnly = FInvoice->RendersRecalculatedValuesOnly();
    const bool both = FInvoice->RendersBaseAndRecalculatedValues();
    // For a value of 100 recalculated to 25, the cell shows 25 when only recalculated values are
    // rendered, 100 above 25 when both are, and 100 otherwise.
    auto amount = [&](const TDifference& difference) {
        std::string text = StrForRender(Gxdataspace::FormatCurrencyAmount(
            recalculatedOnly ? difference.Recalculated : difference.Value, table.SummaryCurrency, false, 2));
        if (both) {
            text += "\r\n" + StrForRender(Gxdataspace::FormatCurrencyAmount(difference.Recalculated,
                                                                            table.RecalcCurrency, false, 2));
        }
        return Cell(text);
    };
    const TDocumentColors& colors = FTemplate->DocumentColors();
    const std::string headerBackground = VCLColorToHTMLColorStr(colors.HeaderBackground);
    const std::string rowStart = "<trow transparent=\"off\" bcgcolor=\"" +
                                 VCLColorToHTMLColorStr(colors.CellBackground) + "\" " + FCellTextFont + ">";
    // The result closes its cell and also the row, so callers open the row themselves and must not
    // close it again.
    auto caption = [&](const std::string& span, const char* key) {
        return "<tcell textalign=\"center\"" + span + " bcgcolor=\"" + headerBackground + "\" " +
               FHeaderTextFont + ">" + StrForRender(KindText(key)) + "</tcell></trow>";
    };
    const TDifferences totals = TotalDifferences(records);

    // Here the totals continue the items table. The borderless, transparent spacer fills the
    // leading columns, so its span from CorrectionTotalsOffset has to leave four columns in mode 3
    // and one column otherwise.
    if (shape.Mode == 3 || shape.Exempted || shape.Margin) {
        const std::string spacer = "<tcell border=\"0\" transparent=\"on\" colspan=\"" +
                                   std::to_string(CorrectionTotalsOffset(shape)) + "\"></tcell>";
        const std::string captionStart = "<trow transparent=\"off\">" + spacer;
        if (shape.Mode == 3) {
            FOutput->push_back(captionStart + caption(" colspan=\"4\"", "TotalDiff"));
            // The empty cell takes the place of the rate, since a total covers different rates. It
            // keeps VAT and gross under their own columns.
            FOutput->push_back(rowStart + spacer + amount(totals.Net) + Cell("") + amount(totals.Vat) +
                               amount(totals.Gross) + "</trow>");
        } else {
            FOutput->push_back(captionStart + caption("", "TotalDiff"));
            FOutput->push_back(rowStart + spacer + amount(totals.Gross) + "</trow>");
        }
        FOutput->push_back("</table>");
        return;
    }

    const bool simplified = shape.Simplified;
    // The caption spans the full table, so this number has to equal the columns defined below:
    // three when simplified, else four.
    const std::string span = std::string(" colspan=\"") + (simplified ? "3" : "4") + "\"";
    const std::string lines = VCLColorToHTMLColorStr(colors.Lines);
    // Converts a width relative to the printable area into one relative to the page. If 180 of 210
    // units are printable, a SummaryWidth of 0.5 becomes 0.5 * 100 * 180 / 210, about 42.9
    // percent. A page width of 0 gives 0 instead of a division by zero.
    const double share = FPageWidth == 0 ? 0 : double(PrintableWidth()) / double(FPageWidth);
    const std::vector<double>& widths = table.SummaryColumnWidths;
    // Widths are stored as fractions, so 0.25 is written as 25 percent. An index beyond the stored
    // widths gives 0 and avoids a read past the end.
    auto column = [&](std::size_t i, const char* align) {
        return "<col width=\"" + Number(i < widths.size() ? widths[i] * 100 : 0) + "%\" textalign=\"" +
               align + "\" />";
    };
    // The text begins by ending the items table; the new table for the rates is then aligned to
    // the right.
    std::string open = "</table><table width=\"" + Number(table.SummaryWidth * 100 * share) +
                       "%\" align=\"right\" transparent=\"on\" " + table.FontSizeAttr +
                       " border-top=\"0.1mm\" border-right=\"0.1mm\" cellborder-left=\"0.1mm\" "
                       "cellborder-bottom=\"0.1mm\" bordercolor=\"" +
                       lines + "\" cellbordercolor=\"" + lines +
                       "\" cellpadding=\"0.15ln\" margin-bottom=\"" +
                       Number(FTemplate->DocumentSpacing().VertSpacing) + "ln\"><columns>" +
                       column(0, "right") + column(1, "center") + column(2, "right");
    FOutput->push_back(open);
    if (!simplified) {
        FOutput->push_back(column(3, "right"));
    }
    FOutput->push_back("</columns><trow transparent=\"off\">" + caption(span, "RatesSummary"));
    const std::string captionRow =
        "<trow transparent=\"off\" bcgcolor=\"" + headerBackground + "\" " + FHeaderTextFont + ">";
    auto captionCell = [&](const char* key) { return CaptionCell(StrForRender(KindText(key))); };
    // The order of these captions has to match the order of the cells in the row lambda below:
    // mode 1 begins with net, mode 2 with gross, and a simplified correction in mode 2 has no net
    // column.
    if (shape.Mode == 1) {
        FOutput->push_back(captionRow + captionCell("SummaryNetAmount") + captionCell("SummaryTaxRate") +
                           captionCell("SummaryTaxAmount") + captionCell("SummaryGrossAmount") + "</trow>");
    } else if (shape.Mode == 2) {
        FOutput->push_back(captionRow + captionCell("SummaryGrossAmount") + captionCell("SummaryTaxRate") +
                           captionCell("SummaryTaxAmount") +
                           (simplified ? "" : captionCell("SummaryNetAmount")) + "</trow>");
    }
    // Serves the rows by rate and the total row alike, so both keep the same columns. The caller
    // passes the rate already prepared as text, or an empty string for the total.
    auto row = [&](const TDifferences& values, const std::string& rate) {
        if (shape.Mode == 2) {
            FOutput->push_back(rowStart + amount(values.Gross) + Cell(rate) + amount(values.Vat) +
                               (simplified ? "" : amount(values.Net)) + "</trow>");
        } else {
            FOutput->push_back(rowStart + amount(values.Net) + Cell(rate) + amount(values.Vat) +
                               amount(values.Gross) + "</trow>");
        }
    };
    // One row for each rate the list reports. With no rates, the caption is followed directly by
    // the total.
    for (int i = 0; i < records.GetVatRateCount(); ++i) {
        const double rate = records.GetVatRate(i);
        row(RateDifferences(records, rate), StrForRender(TaxByCustomerText(rate)));
    }
    FOutput->push_back("<trow transparent=\"off\">" + caption(span, "TotalDiff"));
    // The total follows all rates with an empty rate cell, and the tag after it closes the summary
    // table.
    row(totals, "");
    FOutput->push_back("</table>");
}

} // namespace Docoutput
