/*
 * Writes the body and signatures of a received note on top of the shared goods note script.
 * GeneratePage runs once for each page that Make walks through and appends to the output in print
 * order: the base's upper table, the goods table with the remarks, then the base's lower table.
 * The flag include_purchase_prices chooses between a four-column and a six-column goods table, and
 * the column definitions, heading, rows and totals must all follow the same choice.
 */
#include "client/printouts/warehouse/GoodsReceivedNoteScript.h"

#include "client/printouts/warehouse/NotePrintoutBlocks.h"
#include "client/render/scripts/ColorText.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/printouts/markup/StrForRender.h"

namespace Docoutput {

namespace {

// The text is escaped here, so callers pass it raw. attrs goes into the tag as it is and must
// begin with a space, as in " textalign=\"right\"", or it would run into the tag's name.
std::string ReceivedCell(const std::string& text, const char* attrs = "")
{
    return std::string("<tcell") + attrs + ">" + StrForRender(text) + "</tcell>";
}

std::string ReceivedValueText(Velmocommons::Currency value)
{
    return Velmocommons::CurrencyToLocalText(value, 2, false);
}

} // namespace

TGoodsReceivedNoteScript::TGoodsReceivedNoteScript(const TSheetSizeSource& sheets, int guiLanguage)
    : TGoodsNoteScript(sheets, guiLanguage, "GOODSRECEIVEDNOTE")
{
}

void TGoodsReceivedNoteScript::GeneratePage()
{
    MakeTwoColumnTable();
    GenerateBodyTable();
    MakeTwoColumnTableWithPadding();
}

// A picture replaces the whole line form, including the declaration and the caption under the
// line.
std::string TGoodsReceivedNoteScript::GenerateIssuerSignature()
{
    if (const std::optional<std::string> image = IssuerSignatureImage())
        return *image;
    return NoteSignatureMarkup(Signature(diIssuerSignature, "DrawerSignature", true, "DrawerDeclaration"));
}

std::string TGoodsReceivedNoteScript::GenerateRecipientSignature()
{
    // The supplier's caption is escaped like every other text.
    return NoteSignatureMarkup(Signature(diRecipientSignature, "RecipientSignature", false, nullptr));
}

// The table is appended in pieces: rows are opened by one push and closed by a later one, with the
// optional price cells between. A change to the columns has to be made in the definitions, the
// heading, the record rows and the totals together.
void TGoodsReceivedNoteScript::GenerateBodyTable()
{
    const bool prices = FNote->GetNoteData()->Prop<"include_purchase_prices">().GetValue();
    const std::string lines = VCLColorToHTMLColorStr(FTemplate->DocumentColors().Lines);
    const std::string header = VCLColorToHTMLColorStr(FTemplate->DocumentColors().HeaderBackground);
    const std::string cells = VCLColorToHTMLColorStr(FTemplate->DocumentColors().CellBackground);
    FOutput->push_back("<table transparent=\"on\" border-top=\"0.1mm\" border-right=\"0.1mm\" "
                       "cellborder-left=\"0.1mm\" cellborder-bottom=\"0.1mm\" bordercolor=\"" +
                       lines + "\" cellbordercolor=\"" + lines + "\" cellpadding=\"0.15ln\" margin-bottom=\"1.0ln\">");
    FOutput->push_back("<columns>");
    // Each set of widths adds up to 100: 5+45+12+12+12+14 with prices and 5+65+15+15 without. The
    // price and value columns take 26, of which the name column gives up 20 and the measurement
    // and quantity columns 3 each.
    std::vector<TColumnDescription> columns =
        prices ? std::vector<TColumnDescription>{{5, TAlignment::taCenter},
                                                 {45, TAlignment::taLeftJustify},
                                                 {12, TAlignment::taCenter},
                                                 {12, TAlignment::taCenter},
                                                 {12, TAlignment::taRightJustify},
                                                 {14, TAlignment::taRightJustify}}
               : std::vector<TColumnDescription>{{5, TAlignment::taCenter},
                                                 {65, TAlignment::taLeftJustify},
                                                 {15, TAlignment::taCenter},
                                                 {15, TAlignment::taCenter}};
    MakeColumnsDefinition(columns);
    FOutput->push_back("</columns>");
    const char* centred = " textalign=\"center\"";
    const char* right = " textalign=\"right\"";
    FOutput->push_back("<trow transparent=\"off\" " + FHeaderTextFont + " bcgcolor=\"" + header + "\">" +
                       ReceivedCell(NoteText("ItemNo")) + ReceivedCell(NoteText("ProductName"), centred) +
                       ReceivedCell(NoteText("Measurement"), centred) + ReceivedCell(NoteText("Quantity"), centred));
    // These two headings belong to the row opened above, which is closed after them in either
    // layout.
    if (prices)
        FOutput->push_back(ReceivedCell(NoteText("Price"), right) + ReceivedCell(NoteText("Value"), right));
    FOutput->push_back("</trow>");
    // The list is dereferenced at once, so the note must have its records, even if there are none
    // in the list.
    const Gxdataspace::TGoodsReceivedNoteSimpleRecordsList& records = *FNote->GetNoteRecords();
    int number = 0;
    // The loop has no separate count and ends at the first null record. An empty list leaves the
    // table with its heading and, with prices on, the totals.
    for (int i = 0; const Gxdataspace::TGoodsReceivedNoteSimpleRecord* record = records.GetNotDeletedItem(i); ++i) {
        // The name, unit and price are read from the record's product, which therefore must be
        // present. The quantity and the net value come from the record itself.
        const Gxdataspace::TProduct& product = *record->GetProduct();
        FOutput->push_back("<trow transparent=\"off\" " + FCellTextFont + " bcgcolor=\"" + cells + "\">" +
                           ReceivedCell(std::to_string(++number)) + ReceivedCell(product.Prop<"name">().GetValue()) +
                           ReceivedCell(product.Prop<"unit_type">().GetValue()) +
                           ReceivedCell(record->GetQuantityObject()->GetDocumentText()));
        // The unit price follows the product's own price_resolution, while the value goes through
        // the same formatting as the total below.
        if (prices)
            // The price with the shell's separators, as the value beside it.
            FOutput->push_back(ReceivedCell(Velmocommons::CurrencyToText(product.Prop<"net_price">().GetValue(),
                                                                         product.Prop<"price_resolution">().GetValue(),
                                                                         Velmocommons::TranslatedFormatSettings())) +
                               ReceivedCell(ReceivedValueText(record->GetNetValue())));
        FOutput->push_back("</trow>");
    }
    // The totals exist in the six-column layout alone: the spacer spans five columns and leaves
    // the sixth, under the values, for the caption and then the sum. Without borders and
    // background, the spacer makes the two cells look attached to the value column.
    if (prices) {
        const std::string spacer = "<tcell border=\"0\" transparent=\"on\" colspan=\"5\"></tcell>";
        FOutput->push_back("<trow transparent=\"off\">" + spacer + "<tcell textalign=\"center\" bcgcolor=\"" + header +
                           "\" " + FHeaderTextFont + ">" + StrForRender(NoteText("TotalValue")) + "</tcell></trow>");
        // The total is taken from the record list, not added up from the printed texts.
        FOutput->push_back("<trow transparent=\"off\" bcgcolor=\"" + cells + "\" " + FCellTextFont + ">" + spacer +
                           ReceivedCell(ReceivedValueText(records.GetTotalNetValue())) + "</trow>");
    }
    FOutput->push_back("</table>");
    // Called after the table is closed, because the remarks are a paragraph of their own and not a
    // row.
    GenerateRemarks();
}

} // namespace Docoutput
