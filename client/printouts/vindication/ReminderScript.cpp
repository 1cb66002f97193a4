/*
 * Builds the title, party captions, table and closing lines of a payment reminder or a demand for
 * payment. Demand reads the document kind afresh on each call and decides the wording and whether
 * the table gets its two interest columns. SetDocument has to come before the base class's Make,
 * since the methods read FReminder unchecked. Make runs GenerateBodyTable once per printed
 * language, and that method ends by calling GenerateClosingLines, so the totals and the deadline
 * are repeated with each table. ReminderDeadlineTerm is a free function that works from its
 * arguments alone.
 */
#include "client/printouts/vindication/ReminderScript.h"

#include "client/printouts/vindication/VindicationBlocks.h"
#include "client/render/scripts/ColorText.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/vindication/ReminderRecordsList.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/printouts/markup/StrForRender.h"

namespace Docoutput {

namespace {

using Velmocommons::Currency;

// With this timing the counter plays no part and the date itself is printed. Other timings are
// relative and need a counter above zero.
constexpr unsigned TimingFixed = 0;
// The value of requested_payment_date_mode that counts a relative deadline from receipt of the
// document; every other value counts it from the date of issue.
constexpr std::uint32_t FromReceipt = 2;

// Needs static storage because the base class keeps a span over it. The stamp and the signature
// each print only if the template holds the block with Print set.
constexpr TDocItemType ReminderOptionalBlocks[] = {diStamp, diIssuerSignature};

// An exact, case-sensitive match: "PL" or "de-AT" would not pass, and the caller would then fall
// back to Polish.
bool IsWordingLanguage(const std::string& language)
{
    return language == "pl" || language == "en" || language == "de";
}

} // namespace

std::string ReminderDeadlineTerm(unsigned timing, int counter, const std::string& fixedDate,
                                 const std::string& wordingLanguage)
{
    if (timing == TimingFixed)
        return fixedDate;
    // The language falls back before the lookup: "fr" is looked up as "pl", so a relative term
    // still gets words.
    const std::string language = IsWordingLanguage(wordingLanguage) ? wordingLanguage : "pl";
    // If the lookup yields no words for this timing and counter, the date passed in is used, so
    // the result is not lost.
    return Gxdataspace::CounterInWords(language, timing, counter).value_or(fixedDate);
}

TReminderScript::TReminderScript(const TSheetSizeSource& sheets, int guiLanguage)
    : TVindicationDocumentScript(sheets, guiLanguage, ReminderOptionalBlocks)
{
}

void TReminderScript::SetDocument(const Gxdataspace::TReminder& reminder)
{
    // The same object is stored here with its own type and in the base class as a vindication
    // document. The two pointers must stay on one reminder, because the table reads this one and
    // the shared blocks read the other.
    FReminder = &reminder;
    SetVindicationDocument(reminder);
}

bool TReminderScript::Demand() const
{
    // Every kind except the demand takes the reminder's title, captions and eight-column table.
    return FReminder->Header<"document_type">().GetValue() == Gxdataspace::KindDemandForPayment;
}

std::string TReminderScript::GenerateDocHeader()
{
    std::string title = Demand() ? "WEZWANIE DO ZAPŁATY" : "PRZYPOMNIENIE";
    // The number is added only when it is not hidden, so a hidden one leaves the bare title with
    // no trailing "nr".
    if (!FReminder->Header<"hide_serial_no">().GetValue())
        title += " nr " + FReminder->Header<"serial_no">().GetValue();
    return "<text fontsize=\"" + std::to_string(FBigFontSize) + "pt\" " + FOuterHeaderTextFont + ">" +
           StrForRender(title) + "</text>";
}

std::string TReminderScript::GenerateIssuer()
{
    return IssuerBlock(Demand() ? "WIERZYCIEL" : "WYSTAWCA");
}

std::string TReminderScript::GenerateRecipient()
{
    return RecipientBlock(Demand() ? "DŁUŻNIK" : "ADRESAT");
}

std::string TReminderScript::GenerateDateAndPlace()
{
    const std::string place = FReminder->Header<"place_of_issue">().GetValue();
    const std::string date = DateText(FReminder->Header<"date_of_issue">().GetValue());
    // With a place this gives a line such as "Łódź, dn. 15.04.2012"; without one the date stands
    // alone, with no comma or "dn." before it.
    const std::string text = place.empty() ? date : place + ", dn. " + date;
    return "<text>" + StrForRender(Velmocommons::AnsiTrimText(text)) + "</text>";
}

void TReminderScript::GenerateBodyTable()
{
    const TDocumentColors& colors = FTemplate->DocumentColors();
    const std::string lines = VCLColorToHTMLColorStr(colors.Lines);
    FOutput->push_back("<table fontsize=\"" + std::to_string(FTableFontSize) +
                       "pt\" transparent=\"on\" border-top=\"0.1mm\" border-right=\"0.1mm\" cellborder-left=\"0.1mm\" "
                       "cellborder-bottom=\"0.1mm\" bordercolor=\"" +
                       lines + "\" cellbordercolor=\"" + lines + "\" cellpadding=\"0.15ln\" margin-bottom=\"1.0ln\">");
    const std::uint32_t mode = FReminder->GetVindicationData()->Prop<"interest_mode">().GetValue();
    const bool statutory = mode == Gxdataspace::InterestModeStatutory;
    const bool demand = Demand();
    using A = TAlignment;
    // The weights are shares of their sum. A reminder's eight columns add up to 0.70. A demand's
    // ten add up to 0.84 in either mode, because the statutory mode widens the document number by
    // 0.05 and narrows the interest column by the same amount. A reminder has no interest column
    // to trade with, so its number column stays at 0.11 even in the statutory mode.
    std::vector<TColumnDescription> columns{
        {0.05, A::taCenter}, {demand && statutory ? 0.16 : 0.11, A::taCenter},
        {0.11, A::taCenter}, {0.09, A::taRightJustify}, {0.09, A::taRightJustify}, {0.09, A::taRightJustify},
        {0.11, A::taCenter}, {0.05, A::taCenter},
    };
    // These two columns pair with the extra header cell and the extra row cells further down. All
    // three places test the same flag, and changing one alone would leave the rows out of step
    // with the columns.
    if (demand) {
        columns.push_back({0.05, A::taCenter});
        columns.push_back({statutory ? 0.04 : 0.09, A::taRightJustify});
    }
    FOutput->push_back("<columns>");
    // Has to run after the demand's columns are appended, since the width of each column depends
    // on the sum of all weights.
    MakeColumnsDefinition(columns);
    FOutput->push_back("</columns>");
    FOutput->push_back("<trow transparent=\"off\" " + FHeaderTextFont + " bcgcolor=\"" +
                       VCLColorToHTMLColorStr(colors.HeaderBackground) + "\">" + TextCell("Lp.") +
                       TextCell("Nr\r\ndokumentu") + TextCell("Data\r\nwystawienia") +
                       "<tcell textalign=\"center\">" + StrForRender("Wartość\r\nbrutto") + "</tcell>" +
                       "<tcell textalign=\"center\">Zapłacono</tcell><tcell textalign=\"center\">" +
                       StrForRender("Pozostało") + "</tcell><tcell colspan=\"2\">" +
                       StrForRender("Termin płatności\r\n/ zwłoka (dni)") + "</tcell>");
    if (demand) {
        FOutput->push_back("<tcell colspan=\"2\">" +
                           StrForRender(statutory ? "Kwota\r\nodsetek" : "Stawka (%) / kwota\r\nodsetek") +
                           "</tcell>");
    }
    FOutput->push_back("</trow>");
    const Gxdataspace::TReminderRecordsList& records = *FReminder->GetRecords();
    const std::string rowOpen = "<trow transparent=\"off\" " + FCellTextFont + " bcgcolor=\"" +
                                VCLColorToHTMLColorStr(colors.CellBackground) + "\">";
    int number = 0;
    // Stops at the first null record. The printed number and the index move together, so the
    // numbers run 1, 2, 3 without gaps.
    for (int index = 0; const Gxdataspace::TReminderRecord* record = records.GetVisibleItem(index); ++index) {
        FOutput->push_back(rowOpen + TextCell(std::to_string(++number)) +
                           TextCell(record->Prop<"document_seq_no">().GetValue()) +
                           TextCell(DateText(record->Prop<"document_date">().GetValue())) +
                           TextCell(MoneyText(record->Prop<"total_amount">().GetValue())) +
                           TextCell(MoneyText(record->Prop<"paid_amount">().GetValue())) + TextCell(MoneyText(record->GetOutstandingAmount())) +
                           TextCell(DateText(record->Prop<"payment_maturity">().GetValue())) +
                           TextCell(std::to_string(record->GetDaysOverdue())));
        if (demand) {
            // Eight cells are filled by now, and a demand must fill two more. The statutory mode
            // shows no rate, so its interest cell spans both.
            if (statutory) {
                FOutput->push_back("<tcell textalign=\"right\" colspan=\"2\">" +
                                   StrForRender(MoneyText(record->GetInterest())) +
                                   "</tcell>");
            } else {
                // The document's single rate is shown only in the document rate mode; otherwise
                // each row carries its own.
                const double rate = mode == Gxdataspace::InterestModeDocumentRate
                                        ? FReminder->GetVindicationData()->Prop<"interest_rate">().GetValue()
                                        : record->Prop<"interest_rate">().GetValue();
                FOutput->push_back(TextCell(Velmocommons::PercentToText(rate, false)) + TextCell(MoneyText(record->GetInterest())));
            }
        }
        FOutput->push_back("</trow>");
    }
    FOutput->push_back("</table>");
    // Called after the table is closed, so that the totals become paragraphs below it and not
    // content of the last row.
    GenerateClosingLines();
}

void TReminderScript::GenerateClosingLines()
{
    const std::uint32_t kind = FReminder->Header<"document_type">().GetValue();
    const Gxdataspace::TReminderRecordsList& records = *FReminder->GetRecords();
    const std::uint32_t currency = FReminder->Header<"base_currency">().GetValue();
    const std::string principal = AmountWithWords(records.GetOverdueTotal(), currency);
    // A reminder ends with the overdue total alone: the return skips the interest lines and the
    // deadline.
    if (kind == Gxdataspace::KindReminder) {
        FOutput->push_back("<p " + FOuterHeaderTextFont + " fontbold=\"on\">" +
                           StrForRender("Łączna kwota należna: " + principal) + "</p>");
        return;
    }
    // Kinds other than the two known ones get no closing lines at all.
    if (kind != Gxdataspace::KindDemandForPayment)
        return;
    // With interest at zero or below, one bold line states the principal. Above zero, three
    // paragraphs follow: principal, interest and their sum, the last in the header font. The sum
    // comes from GetClaimTotal and is not added up here.
    const Currency interest = records.GetInterestTotal();
    if (interest <= Currency()) {
        FOutput->push_back("<p " + FOuterHeaderTextFont + " fontbold=\"on\">" +
                           StrForRender("Łącznie zaległe należności główne: " + principal) + "</p>");
    } else {
        FOutput->push_back(
            "<p " + FOuterTextFont + ">" + StrForRender("Łącznie zaległe należności główne: " + principal) + "</p><p " +
            FOuterTextFont + ">" + StrForRender("Łącznie odsetki za zwłokę: " + AmountWithWords(interest, currency)) +
            "</p><p " + FOuterHeaderTextFont + ">" +
            StrForRender("Łącznie należności główne + odsetki: " + AmountWithWords(records.GetClaimTotal(), currency)) +
            "</p>");
    }
    // Reached by both branches above, so a demand without interest states its deadline too. An
    // empty sentence leaves no empty paragraph behind.
    const std::string deadline = DeadlineSentence();
    if (!deadline.empty())
        FOutput->push_back("<p " + FOuterTextFont + ">" + StrForRender(deadline) + "</p>");
}

std::string TReminderScript::DeadlineSentence() const
{
    const Gxdataspace::TAppointedDate* appointed = FReminder->GetAppointedDate();
    if (appointed == nullptr)
        return "";
    const unsigned timing = appointed->Prop<"timing">().GetValue();
    const int counter = appointed->Prop<"counter">().GetValue();
    // A relative term of zero or fewer units says nothing useful, so the sentence is dropped. A
    // fixed date passes whatever its counter holds.
    if (timing != TimingFixed && counter <= 0)
        return "";
    // The date is computed from the date of issue for every timing, because it is both the text of
    // a fixed deadline and the fallback when a relative one has no words.
    const std::string term =
        ReminderDeadlineTerm(timing, counter, DateText(appointed->ComputeDate(FReminder->Header<"date_of_issue">().GetValue())),
                             Gxdataspace::PaymentDateWordingLanguage());
    std::string sentence = "Ostateczny termin uregulowania należności wraz z odsetkami: " + term;
    // Only a relative term needs a starting day. A fixed date is complete, so its sentence ends
    // right after the date.
    if (timing != TimingFixed) {
        sentence += FReminder->GetReminderData()->Prop<"requested_payment_date_mode">().GetValue() == FromReceipt
                        ? " od dnia otrzymania niniejszego dokumentu."
                        : " od dnia wystawienia niniejszego dokumentu.";
    }
    return sentence;
}

} // namespace Docoutput
