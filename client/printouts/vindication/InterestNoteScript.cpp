/*
 * Builds the parts of the printed interest note that differ from the shared vindication printout.
 * The header, party and date methods return their markup as strings, while GenerateBodyTable
 * pushes its markup straight into FOutput, so the order of its pushes is the order on paper.
 * SetDocument has to come before the base class's Make, because every method here reads FNote
 * without a null check. Make runs GenerateBodyTable once for each printed language. Days late,
 * interest and the total are taken ready from the records; this code chooses just the rate to show
 * and the layout around it.
 */
#include "client/printouts/vindication/InterestNoteScript.h"

#include "client/printouts/vindication/VindicationBlocks.h"
#include "client/render/scripts/ColorText.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/interestnotes/InterestNoteRecordsList.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/printouts/markup/StrForRender.h"

namespace Docoutput {

namespace {

using Velmocommons::Currency;

// A note settled otherwise names no form.
constexpr unsigned NoSettlement = 7;

// The base class keeps a span over this array, not a copy, so it needs static storage. A block
// listed here prints only if the template holds it with Print set.
constexpr TDocItemType InterestNoteOptionalBlocks[] = {diIssuerSignature};

} // namespace

TInterestNoteScript::TInterestNoteScript(const TSheetSizeSource& sheets, int guiLanguage, bool timingAsDate)
    : TVindicationDocumentScript(sheets, guiLanguage, InterestNoteOptionalBlocks), FTimingAsDate(timingAsDate)
{
}

void TInterestNoteScript::SetDocument(const Gxdataspace::TInterestNote& note)
{
    // The note is kept twice: FNote gives this class the interest note's own data, and the base
    // class holds the same object for the parties, texts and languages. Both must point to one
    // note, so set them together.
    FNote = &note;
    SetVindicationDocument(note);
}

std::string TInterestNoteScript::GenerateDocHeader()
{
    // Reads serial_no without looking at hide_serial_no, unlike the reminder's title, which
    // honours that flag.
    return "<text fontsize=\"" + std::to_string(FBigFontSize) + "pt\" " + FOuterHeaderTextFont + ">" +
           StrForRender("NOTA ODSETKOWA nr " + FNote->Header<"serial_no">().GetValue()) + "</text>";
}

std::string TInterestNoteScript::GenerateIssuer()
{
    return IssuerBlock("WYSTAWCA");
}

std::string TInterestNoteScript::GenerateRecipient()
{
    return RecipientBlock("ADRESAT");
}

std::string TInterestNoteScript::GenerateDateAndPlace()
{
    std::string text =
        "<text>" + StrForRender("Data wystawienia: " + DateText(FNote->Header<"date_of_issue">().GetValue())) + "</text>";
    const std::string place = FNote->Header<"place_of_issue">().GetValue();
    // The trimmed text serves only for the test, so a place made of blanks prints no line, while a
    // real place prints as stored.
    if (!Velmocommons::AnsiTrimText(place).empty())
        text += "<text>" + StrForRender("Miejsce wystawienia: " + place) + "</text>";
    return text;
}

void TInterestNoteScript::GenerateBodyTable()
{
    const TDocumentColors& colors = FTemplate->DocumentColors();
    const std::string lines = VCLColorToHTMLColorStr(colors.Lines);
    FOutput->push_back("<table fontsize=\"" + std::to_string(FTableFontSize) +
                       "pt\" transparent=\"on\" border-top=\"0.1mm\" border-right=\"0.1mm\" cellborder-left=\"0.1mm\" "
                       "cellborder-bottom=\"0.1mm\" bordercolor=\"" +
                       lines + "\" cellbordercolor=\"" + lines + "\" cellpadding=\"0.15ln\" margin-bottom=\"1.0ln\">");
    const Gxdataspace::TVindicationDocumentData& data = *FNote->GetVindicationData();
    const std::uint32_t mode = data.Prop<"interest_mode">().GetValue();
    // This one flag drives the column weights, the header cell and the row cells below. They have
    // to agree, or the cells no longer match the nine columns.
    const bool statutory = mode == Gxdataspace::InterestModeStatutory;
    using A = TAlignment;
    // The weights are shares of their sum, not of 1. Both modes add up to 0.77: the statutory mode
    // moves 0.05 from the last column to the document number (0.11 to 0.16, 0.09 to 0.04), so the
    // other columns keep their widths. The first one gets 0.05 / 0.77, about 6.49 %.
    std::vector<TColumnDescription> columns{
        {0.05, A::taCenter}, {statutory ? 0.16 : 0.11, A::taCenter}, {0.11, A::taCenter},
        {0.09, A::taRightJustify}, {0.11, A::taCenter}, {0.11, A::taCenter}, {0.05, A::taCenter},
        {0.05, A::taCenter}, {statutory ? 0.04 : 0.09, A::taRightJustify},
    };
    FOutput->push_back("<columns>");
    MakeColumnsDefinition(columns);
    FOutput->push_back("</columns>");
    FOutput->push_back("<trow transparent=\"off\" " + FHeaderTextFont + " bcgcolor=\"" +
                       VCLColorToHTMLColorStr(colors.HeaderBackground) + "\">" + TextCell("Lp.") +
                       TextCell("Nr\r\ndokumentu") + TextCell("Data\r\nwystawienia") + "<tcell textalign=\"center\">" +
                       StrForRender("Kwota\r\nwpłaty") + "</tcell><tcell textalign=\"center\">" +
                       StrForRender("Termin\r\npłatności") + "</tcell><tcell textalign=\"center\" colspan=\"2\">" +
                       StrForRender("Data wpłaty\r\n/ zwłoka (dni)") + "</tcell>");
    // Spans the last two columns in both modes. With the five single cells and the payment cell of
    // two columns before it, the header fills 5 + 2 + 2 = 9 columns.
    FOutput->push_back("<tcell textalign=\"center\" colspan=\"2\">" +
                       StrForRender(statutory ? "Kwota\r\nodsetek" : "Stawka (%) / kwota\r\nodsetek") + "</tcell>");
    FOutput->push_back("</trow>");
    const std::string rowOpen = "<trow transparent=\"off\" " + FCellTextFont + " bcgcolor=\"" +
                                VCLColorToHTMLColorStr(colors.CellBackground) + "\">";
    const Gxdataspace::TInterestNoteRecordsList& records = *FNote->GetRecords();
    // Local to the call, so the numbering starts again at 1 when the body is repeated in a second
    // language.
    int number = 0;
    // A null record ends the loop. With no records the table holds its header row alone, and the
    // total below is still printed.
    for (int index = 0; const Gxdataspace::TInterestNoteRecord* record = records.GetVisibleItem(index); ++index) {
        FOutput->push_back(rowOpen + TextCell(std::to_string(++number)) + TextCell(record->Prop<"document_seq_no">().GetValue()) +
                           TextCell(DateText(record->Prop<"document_date">().GetValue())) +
                           TextCell(MoneyText(record->Prop<"amount">().GetValue())) +
                           TextCell(DateText(record->Prop<"payment_maturity">().GetValue())) +
                           TextCell(DateText(record->Prop<"payment_date">().GetValue())) +
                           TextCell(std::to_string(record->GetDaysLate())));
        // Seven cells are already written, so either branch must fill exactly two columns: one
        // cell with colspan 2, or a rate cell and an interest cell.
        if (statutory) {
            FOutput->push_back("<tcell textalign=\"right\" colspan=\"2\">" + StrForRender(MoneyText(record->GetInterest())) +
                               "</tcell>");
        } else {
            // In the document rate mode every row shows the note's one rate; in the remaining
            // modes each row shows its own. The rate is a fraction: 0.13 prints as 13.
            const double rate = mode == Gxdataspace::InterestModeDocumentRate ? data.Prop<"interest_rate">().GetValue()
                                                                             : record->Prop<"interest_rate">().GetValue();
            FOutput->push_back(TextCell(Velmocommons::PercentToText(rate, false)) + TextCell(MoneyText(record->GetInterest())));
        }
        FOutput->push_back("</trow>");
    }
    FOutput->push_back("</table>");
    // The total is the list's own figure, not a sum of the printed cells. AmountWithWords does not
    // escape, so StrForRender wraps the whole sentence.
    FOutput->push_back("<p " + FHeaderTextFont + ">" +
                       StrForRender("Łączna kwota odsetek: " +
                                    AmountWithWords(records.GetInterestTotal(), FNote->Header<"base_currency">().GetValue())) +
                       "</p>");
    const std::string settlement = SettlementLine();
    if (!settlement.empty())
        FOutput->push_back("<p " + FOuterTextFont + ">" + StrForRender(settlement) + "</p>");
}

std::string TInterestNoteScript::SettlementLine() const
{
    // Missing terms and NoSettlement both give an empty string, which makes GenerateBodyTable
    // leave the paragraph out altogether.
    const Gxdataspace::TPaymentTerms* terms = FNote->GetPaymentTerms();
    if (terms == nullptr)
        return "";
    const unsigned mode = terms->Prop<"mode">().GetValue();
    if (mode == NoSettlement)
        return "";
    const std::string form = Gxdataspace::PaymentFormName(mode);
    // Just cash and transfer carry a term, for example "Płatność przelewem, 7 dni". Other forms,
    // such as a card payment, are named without one. The date of issue is passed so that a
    // relative term can be turned into a date when FTimingAsDate is set.
    if (mode == Gxdataspace::PaymentFormCash || mode == Gxdataspace::PaymentFormTransfer) {
        return "Sposób i termin rozliczenia noty: " + form + ", " +
               Gxdataspace::PaymentTermToText(*terms, FNote->Header<"date_of_issue">().GetValue(), FTimingAsDate);
    }
    return "Sposób rozliczenia noty: " + form;
}

} // namespace Docoutput
