// The body of a correction note: the invoice it refers to, that invoice's seller and purchaser,
// and the incorrect content beside the correct one.

#include "client/printouts/invoice/InvoiceScript.h"
#include "client/printouts/invoice/TableCells.h"
#include "client/printouts/parties/LanguageFilter.h"
#include "shared/printouts/markup/StrForRender.h"
#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/corrections/CrtNote.h"
#include "shared/datamodel/corrections/CrtNoteData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/dates/DateUtils.h"

namespace Docoutput {

using TableCells::Number;

// The whole body is one table with two equal columns: a reference row across both, a row for the
// parties, and a row for the contents. The note and its corrected document data must exist.
void TInvoiceScript::GenerateCorrectionNoteBody()
{
    const Gxdataspace::TCrtNote& note = *FCrtNote;
    const Gxdataspace::TCrtDocumentData& corrected = *note.GetCrtDocumentData();
    FOutput->push_back("<table transparent=\"on\" cellpadding-bottom=\"" +
                       Number(FTemplate->DocumentSpacing().VertSpacing) +
                       "ln\"><columns><col width=\"50%\" /><col width=\"50%\" /></columns>");
    // Opens a paragraph without closing it; each use adds the caption text and the closing tag.
    const std::string caption = "<p " + FOuterHeaderTextFont + " " + FParagraphMarginBottom + ">";
    // Collected as plain text and passed through StrForRender once as a whole, so the sale date
    // has to be added before the row is written.
    std::string reference =
        KindText("ReSequentialNo", {corrected.Prop<"ci_serial_no">().GetValue()}) + "\r\n" +
        KindText("ReIssueDate",
                 {Velmocommons::DateToLongText(corrected.Prop<"ci_date_of_issue">().GetValue(), false)});
    // The first test guards the two reads after it. A note without basic invoice data is treated
    // as not exempt, and the sale date then depends on the other test alone.
    const bool exemptDates = note.GetBasicInvoiceData() != nullptr &&
                             note.InvoiceData<"exempted">().GetValue() &&
                             note.InvoiceData<"legacy_exempted_dates">().GetValue();
    // This is the test without the layout rule, so legacy_layout has no influence on a note.
    if (!exemptDates && !IsCorrectedSaleDateOmitted(note)) {
        reference += "\r\n" + CorrectedSaleDateText(note);
    }
    FOutput->push_back("<trow><tcell colspan=\"2\">" + caption + StrForRender(KindText("RefersTo")) +
                       "</p><text>" + StrForRender(reference) + "</text>");
    FOutput->push_back("</tcell></trow>");
    // Text keys are built from prefix and suffix: Drawer and VatID give DrawerVatID. A missing
    // party still yields its three lines, with empty values, unlike the invoice layout, which
    // leaves out the whole section.
    auto party = [&](const Gxdataspace::TCustomer* customer, const char* prefix) {
        const std::string p(prefix);
        auto line = [&](const char* suffix, const std::string& value) {
            return SectionText("COMMONS", (p + suffix).c_str(), {value});
        };
        const bool known = customer != nullptr;
        return StrForRender(line("Name", known ? customer->Prop<"name">().GetValue() : "") + "\r\n" +
                            line("Address", known ? customer->Prop<"address">().GetValue() : "") + "\r\n" +
                            line("VatID", known ? customer->Prop<"nip">().GetValue() : ""));
    };
    // Each cell is padded on its inner side only, giving a gap of 1 cm between the columns while
    // the outer edges stay aligned with the table.
    const std::string left = "<tcell padding-right=\"0.5cm\">";
    const std::string right = "<tcell padding-left=\"0.5cm\">";
    FOutput->push_back("<trow>" + left + caption + StrForRender(KindText("Seller")) + "</p><text>" +
                       party(note.GetCorrectedSeller(), "Drawer") + "</text></tcell>" + right + caption +
                       StrForRender(KindText("Purchaser")) + "</p><text>" +
                       party(note.GetCorrectedPurchaser(), "Recipient") + "</text></tcell></trow>");
    // The language filter works on the raw text, before StrForRender prepares it for output. A
    // missing property gives an empty paragraph, so the cell keeps its structure.
    auto content = [&](const Datacore::TTextProperty* text) {
        return "<p>" +
               StrForRender(FilterTextForDocumentLanguage(Gxdataspace::TCrtNote::Kind,
                                                          text != nullptr ? text->GetValue() : std::string(),
                                                          FActiveLanguage)) +
               "</p>";
    };
    // This last row sets its bottom padding to 0, which replaces the vertical spacing that the
    // table gives to the rows above.
    FOutput->push_back("<trow cellpadding-bottom=\"0mm\">" + left + caption +
                       StrForRender(KindText("IncorrectContent")) + "</p>" +
                       content(note.GetIncorrectDataProperty()) + "</tcell>" + right + caption +
                       StrForRender(KindText("CorrectContent")) + "</p>" +
                       content(note.GetCorrectedDataProperty()) + "</tcell></trow>");
    FOutput->push_back("</table>");
}

} // namespace Docoutput
