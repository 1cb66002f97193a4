/*
 * Prints a stock-taking sheet in one of two forms chosen by Mode: the report with the counted
 * quantities and differences, or a sheet that leaves those cells empty. Make sets the metrics and
 * title, then writes the header, the sheet and the footer into the caller's vector. The sheet is a
 * heading, one table and a signature block, and its columns are described once in SheetColumns.
 * The stock-taking must be set before Make, which reads it without a check.
 */
#include "client/printouts/warehouse/StockTakingScript.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/StockTaking.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/printouts/markup/StrForRender.h"

#include <cmath>

namespace Docoutput {

namespace {

using Gxdataspace::TProductQuantity;
using Gxdataspace::TStockTakingItem;

struct TSheetColumn
{
    const char* width;
    const char* alignment;
    const char* caption;
};

// The widths add up to 100 %. The order is shared with WriteRows, which writes the row number and
// then seven cells, so a column added or moved here must be added or moved there too.
constexpr TSheetColumn SheetColumns[] = {
    {"5%", "center", "Lp."},
    {"38%", "left", "Nazwa"},
    {"14%", "center", "EAN"},
    {"11%", "center", "Symbol"},
    {"8%", "center", "JM"},
    {"8%", "center", "Stan wg\r\nmagazynu"},
    {"8%", "center", "Stan\r\nrzeczywisty"},
    {"8%", "center", "Różnica"},
};

bool Accepted(const Gxdataspace::TStockTaking& stockTaking)
{
    return stockTaking.GetStockTakingData()->Prop<"accepted">().GetValue();
}

// The quantity the count is compared with: frozen at finalising, else the stock item's current one.
const TProductQuantity* BookQuantity(const TStockTakingItem& item, bool accepted)
{
    // An accepted sheet keeps showing the frozen quantity even if the stock changes afterwards.
    if (accepted)
        return item.GetAcceptedInventoryQuantity();
    // Without a stock item there is no quantity to compare with, and QuantityText turns the null
    // into an empty cell.
    return item.GetStockItem() != nullptr ? item.GetStockItem()->GetQuantity() : nullptr;
}

std::string QuantityText(const TProductQuantity* quantity)
{
    return quantity == nullptr ? std::string() : quantity->GetDocumentText();
}

// With the shell's separators; a difference of durations as hours and minutes.
std::string DifferenceText(const TStockTakingItem& item)
{
    const TProductQuantity* counted = item.GetActualQuantity();
    // The counted quantity decides the format. When nothing was counted, the difference is written
    // as a decimal number.
    if (counted != nullptr && !counted->Prop<"is_decimal">().GetValue())
        return Gxdataspace::FormatQuantityText(item.GetDifference(), -1, false, false);
    return Velmocommons::FloatToLocalText(item.GetDifference(), item.GetDifferenceResolution(), false);
}

} // namespace

TStockTakingScript::TStockTakingScript(const TSheetSizeSource& sheets) : TDocRendererScriptBase(sheets)
{
    FPageAutoDimensions = true;
    FPageAdjustPadding = true;
}

void TStockTakingScript::SetMetrics()
{
    // The base runs first, and the width below is worked out from the page width and margins as
    // they stand after it.
    TDocRendererScriptBase::SetMetrics();
    // The comparison guards the unsigned subtraction: margins wider than the page would otherwise
    // wrap round to a huge width instead of giving 0.
    const unsigned printable = FPageWidth > FMarginLeft + FMarginRight ? FPageWidth - FMarginLeft - FMarginRight : 0;
    // The signature takes 80 % of half the printable width, rounded up to whole millimetres. With
    // 190 mm printable, half is 95 and the result 76; with 185 mm the integer division gives 92,
    // and 73.6 becomes 74. The small subtraction keeps a product that lies a hair above a whole
    // number from being rounded up to the next one.
    FSignatureWidth = static_cast<unsigned>(std::ceil((printable / 2) * 0.8 - 1e-9));
}

void TStockTakingScript::Make(std::vector<std::string>& output)
{
    output.clear();
    FOutput = &output;
    SetMetrics();
    FTitle = StockTaking->Header<"serial_no">().GetValue();
    GenerateHeader();
    GenerateSheet();
    GenerateFooter();
}

void TStockTakingScript::GenerateSheet()
{
    const bool report = Mode == TMode::Report;
    FOutput->push_back("<p fontsize=\"" + std::to_string(FBigFontSize) + "pt\" fontbold=\"on\" >" +
                       StrForRenderW("Inwentaryzacja nr " + StockTaking->Header<"serial_no">().GetValue()) + "</p>");
    // The date of issue is printed on the report alone; in the other mode the label stands with
    // nothing after it.
    const std::string date =
        report ? Velmocommons::DateToLongText(StockTaking->Header<"date_of_issue">().GetValue()) : std::string();
    FOutput->push_back("<p>" + StrForRenderW("Sporządzono: " + date) + "</p>");
    WriteTableHead();
    WriteRows();
    // Closes the table that WriteTableHead opened, so the three calls must stay in this order.
    FOutput->push_back("</table>");
    WriteSignature();
}

void TStockTakingScript::WriteTableHead()
{
    std::string head = "<table transparent=\"on\" border-top=\"0.1mm\" border-right=\"0.1mm\" "
                       "cellborder-left=\"0.1mm\" cellborder-bottom=\"0.1mm\" bordercolor=\"black\" "
                       "cellbordercolor=\"black\" ";
    // Outside the report the rows get 0.5 instead of 0.15 lines of padding above and below, which
    // makes them taller.
    head += Mode == TMode::Report ? "cellpadding=\"0.15ln\""
                                  : "cellpadding-left=\"0.15ln\" cellpadding-right=\"0.15ln\" "
                                    "cellpadding-top=\"0.5ln\" cellpadding-bottom=\"0.5ln\"";
    head += " margin-bottom=\"1ln\" margin-top=\"1ln\" >";
    head += "<columns>";
    for (const TSheetColumn& column : SheetColumns)
        head += std::string("<col width=\"") + column.width + "\" textalign=\"" + column.alignment +
                "\" valign=\"middle\" />";
    head += "</columns>";
    head += "<trow fontbold=\"on\">";
    // The captions are centred whatever the alignment of their column, so the name column has a
    // centred heading over left-aligned text.
    for (const TSheetColumn& column : SheetColumns)
        head += "<tcell textalign=\"center\">" + StrForRenderW(column.caption) + "</tcell>";
    head += "</trow>";
    FOutput->push_back(head);
}

void TStockTakingScript::WriteRows()
{
    const bool report = Mode == TMode::Report;
    const bool accepted = Accepted(*StockTaking);
    const Gxdataspace::TStockTakingItemsList& items = *StockTaking->GetItems();
    int number = 0;
    for (int index = 0; index < items.GetItemCount(); ++index) {
        const TStockTakingItem* item = items.GetItem(index);
        // Skipped items take no number: with the second of three items deleted, the printed rows
        // are 1 and 2.
        if (item == nullptr || !item->IsNotDeleted())
            continue;
        // An item without a stock item or product keeps its row and number; its product cells are
        // empty.
        const Gxdataspace::TProduct* product =
            item->GetStockItem() != nullptr ? item->GetStockItem()->GetProduct() : nullptr;
        const auto productText = [product](auto read) { return product == nullptr ? std::string() : read(*product); };
        // The cells follow SheetColumns from its second entry on. Outside the report the last two
        // stay empty, even if a count is already stored.
        const std::string cells[] = {
            productText([](const Gxdataspace::TProduct& p) { return p.Prop<"name">().GetValue(); }),
            productText([](const Gxdataspace::TProduct& p) { return p.Prop<"ean">().GetValue(); }),
            productText([](const Gxdataspace::TProduct& p) { return p.Prop<"symbol">().GetValue(); }),
            productText([](const Gxdataspace::TProduct& p) { return p.Prop<"unit_type">().GetValue(); }),
            QuantityText(BookQuantity(*item, accepted)),
            report ? QuantityText(item->GetActualQuantity()) : std::string(),
            report ? DifferenceText(*item) : std::string(),
        };
        // The row starts with an open number cell. Each step of the loop closes the cell before it
        // and opens the next, and the last one is closed after the loop.
        std::string row = "<trow><tcell>" + std::to_string(++number);
        for (const std::string& cell : cells)
            row += "</tcell><tcell>" + StrForRenderW(cell);
        row += "</tcell></trow>";
        FOutput->push_back(row);
    }
}

// The block sits in the right half of a two-column table, with the left cells empty.
// FSignatureWidth is worked out from half the printable width, so a change to the 50 % columns
// calls for a change in SetMetrics as well.
void TStockTakingScript::WriteSignature()
{
    const std::string width = std::to_string(FSignatureWidth);
    FOutput->push_back("<table><columns><col width=\"50%\" /><col width=\"50%\" /></columns><trow><tcell /><tcell height=\"21"
                       "mm\"><div position=\"absolute\" top=\"20mm\" height=\"1mm\"><line pencolor=\"black\" "
                       "align=\"center\" width=\"" +
                       width + "mm\" height=\"1mm\" x1=\"0mm\" y1=\"0mm\" x2=\"" + width +
                       "mm\" y2=\"0mm\" /></div></tcell></trow><trow><tcell /><tcell><text textalign=\"center\" "
                       "width=\"" +
                       width + "mm\" align=\"center\">" + StrForRenderW("sporządził (podpis)") +
                       "</text></tcell></trow></table>");
}

} // namespace Docoutput
