#include "client/printouts/accounting/AccountingNoteScript.h"

#include "client/printouts/designed/DocumentLanguageGuard.h"
#include "client/printouts/designed/RenderTexts.h"
#include "client/printouts/parties/LanguageFilter.h"
#include "client/printouts/parties/PartyBlocks.h"
#include "client/render/scripts/ColorText.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/printouts/markup/StrForRender.h"

namespace Docoutput {

namespace {

using Velmocommons::Currency;

constexpr const char* NoteSection = "ACCOUNTINGNOTE";
constexpr std::uint32_t Zloty = 1;

bool IsBlankText(const std::string& text)
{
    return Velmocommons::AnsiTrimText(text).empty();
}

std::string IsoCode(std::uint32_t currencyId)
{
    const auto* currency = dynamic_cast<const Gxdataspace::TCurrency*>(Gxdataspace::Currencies().FindById(currencyId));
    return currency == nullptr ? std::string() : currency->Prop<"iso">().GetValue();
}

std::string NoteTextOf(const char* key, const std::vector<std::string>& args)
{
    if (args.empty()) {
        return Velmocommons::GTL_LngStrW(NoteSection, key);
    }
    const auto at = [&](std::size_t i) { return i < args.size() ? std::string_view(args[i]) : std::string_view(); };
    return Velmocommons::GTL_LngStrW(NoteSection, key, Velmocommons::GTL_StrArgsW(at(0), at(1), at(2)),
                                     static_cast<int>(args.size()));
}

// A table row of the note's colours: the header's or the cells'.
std::string RowStart(const std::string& attrs, TColor background)
{
    return "<trow transparent=\"off\" " + attrs + " bcgcolor=\"" + VCLColorToHTMLColorStr(background) + "\">";
}

std::string Cell(const std::string& text, const char* attrs = "")
{
    return std::string("<tcell") + attrs + ">" + StrForRender(text) + "</tcell>";
}

// A note's parties have their roles by their place: the issuer draws it, the recipient receives it.
constexpr int IssuerRole = 1;
constexpr int AccountingRecipientRole = 2;

TPartyBlockContext PartyContext(const Gxdataspace::TCustomer& party, const Gxdataspace::TAccountingNote& note, int role)
{
    TPartyBlockContext context = PartyBlockContext(party, note);
    context.Role = role;
    return context;
}

} // namespace

TAccountingNoteScript::TAccountingNoteScript(const TSheetSizeSource& sheets, int guiLanguage, bool paymentTimingAsDate)
    : TDesignedDocumentScript(sheets), FGuiLanguage(guiLanguage), FPaymentTimingAsDate(paymentTimingAsDate)
{
}

std::string TAccountingNoteScript::NoteText(const char* key, const std::vector<std::string>& args) const
{
    return NoteTextOf(key, args);
}

std::uint32_t TAccountingNoteScript::OtherCurrency() const
{
    const std::uint32_t base = FNote->Header<"base_currency">().GetValue();
    return base != Zloty ? Zloty : FNote->Header<"recalc_currency">().GetValue();
}

bool TAccountingNoteScript::MakeSpacing()
{
    return FNote != nullptr && FNoteTemplate != nullptr && TDesignedDocumentScript::MakeSpacing();
}

void TAccountingNoteScript::Make(std::vector<std::string>& output)
{
    FTemplate = FNoteTemplate;
    FDocument = FNote;
    if (!MakeSpacing()) {
        return;
    }
    output.clear();
    FOutput = &output;
    SetMetrics();
    FTitle = FNote->Header<"serial_no">().GetValue();
    TDocumentLanguageGuard language(FGuiLanguage);
    const auto activate = [&](int code) {
        FActiveLanguage = code;
        language.Activate(code);
    };
    activate(static_cast<int>(FNote->Header<"language">().GetValue()));
    const bool secondLanguage = FNote->Header<"use_language_2">().GetValue();
    const int second = static_cast<int>(FNote->Header<"language_2">().GetValue());
    GenerateHeader();
    if (FPrintMode == 1 || FPrintMode == 2) {
        FCopy = FPrintMode;
        GenerateBody();
        if (secondLanguage) {
            FOutput->push_back("<pagebreak />");
            activate(second);
            GenerateBody();
        }
    } else {
        const auto bothCopies = [&] {
            FCopy = 1;
            GenerateBody();
            FOutput->push_back("<pagebreak />");
            FCopy = 2;
            GenerateBody();
        };
        bothCopies();
        if (secondLanguage) {
            FOutput->push_back("<pagebreak />");
            activate(second);
            bothCopies();
        }
    }
    GenerateFooter();
}

std::string TAccountingNoteScript::GetTitle(int) const
{
    return NoteSection;
}

void TAccountingNoteScript::GenerateBody()
{
    MakeTwoColumnTable();
    GenerateBodyTable();
    MakeTwoColumnTableWithPadding();
}

std::string TAccountingNoteScript::GenerateDocHeader()
{
    const std::string open = "<text fontsize=\"" + std::to_string(FBigFontSize) + "pt\" " + FOuterHeaderTextFont + ">";
    std::string text = open + StrForRender(NoteText("Header", {FNote->Header<"serial_no">().GetValue()})) + "</text>";
    const char* caption = FCopy == 1 ? "Original" : FCopy == 2 ? "Copy" : nullptr;
    if (caption != nullptr) {
        if (const std::string shown = Velmocommons::GTL_LngStrW("COMMONS", caption); !shown.empty()) {
            text += open + StrForRender(shown) + "</text>";
        }
    }
    return text;
}

std::string TAccountingNoteScript::GenerateIssuer()
{
    std::string details;
    if (const Gxdataspace::TCustomer* party = FNote->GetIssuer()) {
        details = Velmocommons::AnsiTrimText(PartyBlocksText(*party, PartyContext(*party, *FNote, IssuerRole), FCountries));
    }
    std::string text = "<p " + FOuterHeaderTextFont + " " + FParagraphMarginBottom + ">" +
                       StrForRender(NoteText("Drawer")) + "</p><text>" + StrForRender(details) + "</text>";
    std::vector<TThirdPartyScriptParams> others;
    GenerateThirdAndAuthorizedParties(others);
    for (const TThirdPartyScriptParams& party : others) {
        text += "<p " + FParagraphMarginBottom + " " + FBlockMarginTop + ">" + StrForRender(party.Text) + "</p>";
    }
    return text;
}

std::string TAccountingNoteScript::GenerateRecipient()
{
    std::string details;
    if (const Gxdataspace::TCustomer* party = FNote->GetRecipient()) {
        details = PartyBlocksTextEx(*party, PartyContext(*party, *FNote, AccountingRecipientRole), FCountries);
    }
    return "<p " + FOuterHeaderTextFont + " " + FParagraphMarginBottom + ">" + StrForRender(NoteText("Recipient")) +
           "</p><text>" + StrForRender(details) + "</text>";
}

std::string TAccountingNoteScript::GenerateDateAndPlace()
{
    std::string text = "<text>" +
                       StrForRender(NoteText("IssueDate", {Velmocommons::DateToLongText(
                                                              FNote->Header<"date_of_issue">().GetValue())})) +
                       "</text>";
    const std::string place = FNote->Header<"place_of_issue">().GetValue();
    if (!IsBlankText(place)) {
        text += "<text>" + StrForRender(NoteText("IssuePlace", {place})) + "</text>";
    }
    return text;
}

bool TAccountingNoteScript::IsCellPrintable(int column, int row) const
{
    const TDocItemType type = FTemplate->GetMatrix(column, row);
    if (type == diNone) {
        return false;
    }
    if (type == diLogo) {
        const TDocumentTemplateItem* logo = FTemplate->FindItem(diLogo);
        return logo != nullptr && logo->Print;
    }
    return true;
}

bool TAccountingNoteScript::IsItemPrintable(TDocItemType type) const
{
    if (type == diNone) {
        return false;
    }
    if (type == diIssuerSignature) {
        const TDocumentTemplateItem* signature = FTemplate->FindItem(diIssuerSignature);
        return signature != nullptr && signature->Print;
    }
    return true;
}

std::string TAccountingNoteScript::GenerateIssuerSignature()
{
    const TDocumentTemplateItem* block = FTemplate->FindItem(diIssuerSignature);
    const TAlignment alignment = block != nullptr ? block->Align : TAlignment::taLeftJustify;
    if (block != nullptr && block->PrintAsImage) {
        return MakeImage(block->Image.GetPath(), unsigned(std::max(0, block->Image.Width)),
                         unsigned(std::max(0, block->Image.Height)), block->Image.Quality, alignment);
    }
    const std::string align = AlignmentToRenderStr(alignment);
    const std::string width = std::to_string(FSignatureWidth) + "mm";
    // The caption is escaped like every text: a user's language cannot break the markup.
    return "<table><columns><col width=\"100%\" /></columns><trow><tcell height=\"21mm\"><div "
           "position=\"absolute\" top=\"20mm\" height=\"1mm\"><line pencolor=\"" +
           VCLColorToHTMLColorStr(FTemplate->DocumentColors().Lines) + "\" align=\"" + align + "\" width=\"" + width +
           "\" height=\"1mm\" x1=\"0mm\" y1=\"0mm\" x2=\"" + width +
           "\" y2=\"0mm\" /></div></tcell></trow><trow><tcell><text textalign=\"center\" width=\"" + width +
           "\" align=\"" + align + "\">" + StrForRender(NoteText("DrawerSignature")) +
           "</text></tcell></trow></table>";
}

std::string TAccountingNoteScript::AmountText(Currency amount, Currency recalculated) const
{
    if (FNote->RendersBaseAndRecalculatedValues()) {
        return Gxdataspace::FormatCurrencyAmount(amount, FNote->Header<"base_currency">().GetValue(), false, 2) +
               "\r\n" + Gxdataspace::FormatCurrencyAmount(recalculated, OtherCurrency(), false, 2);
    }
    return Gxdataspace::FormatCurrencyAmount(FNote->RendersRecalculatedValuesOnly() ? recalculated : amount, 0,
                                             false, 2);
}

void TAccountingNoteScript::GenerateCurrencyLine()
{
    const std::uint32_t base = FNote->Header<"base_currency">().GetValue();
    const std::string rate =
        Gxdataspace::FormatCurrencyAmount(Currency::FromDouble(FNote->Header<"exchange_rate">().GetValue()), 0,
                                          false, 4) +
        " : " + std::to_string(FNote->Header<"denominator">().GetValue());
    const std::string table = Velmocommons::AnsiTrimText(FNote->Header<"exchange_rate_table_no">().GetValue());
    const bool foreign = base != Zloty;
    std::string text;
    if (FNote->RendersBaseAndRecalculatedValues()) {
        const std::string code = IsoCode(foreign ? base : OtherCurrency());
        const char* key = foreign ? (table.empty() ? "CurrencyPLNExchangeNoTbl" : "CurrencyPLNExchangeTbl")
                                  : (table.empty() ? "PLNCurrencyExchangeNoTbl" : "PLNCurrencyExchangeTbl");
        text = table.empty() ? NoteText(key, {code, rate}) : NoteText(key, {code, rate, table});
    } else if (FNote->RendersRecalculatedValuesOnly()) {
        if (!foreign) {
            text = NoteText("Currency", {IsoCode(OtherCurrency())});
        }
    } else if (foreign) {
        text = NoteText("Currency", {IsoCode(base)});
    }
    if (!text.empty()) {
        FOutput->push_back("<p>" + StrForRender(text) + "</p>");
    }
}

void TAccountingNoteScript::GenerateBodyTable()
{
    GenerateCurrencyLine();
    const std::string lines = VCLColorToHTMLColorStr(FTemplate->DocumentColors().Lines);
    const TColor header = FTemplate->DocumentColors().HeaderBackground;
    const TColor cell = FTemplate->DocumentColors().CellBackground;
    FOutput->push_back("<table transparent=\"on\" border-top=\"0.1mm\" border-right=\"0.1mm\" "
                       "cellborder-left=\"0.1mm\" cellborder-bottom=\"0.1mm\" bordercolor=\"" +
                       lines + "\" cellbordercolor=\"" + lines + "\" cellpadding=\"0.15ln\" margin-bottom=\"1.0ln\">");
    FOutput->push_back("<columns>");
    std::vector<TColumnDescription> columns = {{5, TAlignment::taCenter},
                                               {65, TAlignment::taLeftJustify},
                                               {15, TAlignment::taRightJustify},
                                               {15, TAlignment::taRightJustify}};
    MakeColumnsDefinition(columns);
    FOutput->push_back("</columns>");
    const char* centred = " textalign=\"center\"";
    FOutput->push_back(RowStart(FHeaderTextFont, header) + Cell(NoteText("ItemNo")) + Cell(NoteText("Title"), centred) +
                       Cell(NoteText("Debit"), centred) + Cell(NoteText("Credit"), centred));
    FOutput->push_back("</trow>");
    const Gxdataspace::TAccountingNoteRecordsList& records = *FNote->GetRecords();
    int number = 0;
    for (int i = 0; i < records.GetItemCount(); ++i) {
        const Gxdataspace::TAccountingNoteRecord& record = *records.GetItem(i);
        if (record.IsDeleted()) {
            continue;
        }
        FOutput->push_back(RowStart(FCellTextFont, cell) + Cell(std::to_string(++number)) +
                           Cell(record.Prop<"title">().GetValue()) +
                           Cell(AmountText(record.Prop<"debit">().GetValue(), record.GetConvertedDebit())) +
                           Cell(AmountText(record.Prop<"credit">().GetValue(), record.GetConvertedCredit())));
        FOutput->push_back("</trow>");
    }
    const std::string spacer = "<tcell transparent=\"on\" colspan=\"2\" border-left=\"0pt\" border-bottom=\"0pt\" />";
    FOutput->push_back(RowStart(FHeaderTextFont, header) + spacer + Cell(NoteText("TotalSummary"), " colspan=\"2\" textalign=\"center\"") +
                       "</trow>" + RowStart(FCellTextFont, cell) + spacer +
                       Cell(AmountText(records.GetDebitTotal(), records.GetConvertedDebitTotal())) +
                       Cell(AmountText(records.GetCreditTotal(), records.GetConvertedCreditTotal())) + "</trow>");
    FOutput->push_back("</table>");
    GenerateTotalsInWords();
    GenerateSettlement();
    GenerateRemarks();
}

void TAccountingNoteScript::GenerateTotalsInWords()
{
    const Gxdataspace::TAccountingNoteRecordsList& records = *FNote->GetRecords();
    const bool recalculated = FNote->RendersRecalculatedValuesOnly();
    const std::uint32_t currency = recalculated ? OtherCurrency() : FNote->Header<"base_currency">().GetValue();
    const auto sentence = [&](const char* key, Currency total) {
        return NoteText(key, {Gxdataspace::FormatCurrencyAmount(total, currency, true, 2),
                              AmountInWordsStr(total.ToDouble(), 2, currency, -1)});
    };
    const Currency debit = recalculated ? records.GetConvertedDebitTotal() : records.GetDebitTotal();
    const Currency credit = recalculated ? records.GetConvertedCreditTotal() : records.GetCreditTotal();
    FOutput->push_back("<p transparent=\"on\" " + FOuterHeaderTextFont + " " + FParagraphMarginBottom + ">" +
                       StrForRender(sentence("TotalDebitInWords", debit)) + "\r\n" +
                       StrForRender(sentence("TotalCreditInWords", credit)) + "</p>");
}

void TAccountingNoteScript::GenerateSettlement()
{
    const Gxdataspace::TPaymentTerms* terms = FNote->GetPaymentTerms();
    if (terms == nullptr) {
        return;
    }
    const unsigned mode = terms->Prop<"mode">().GetValue();
    if (mode == Gxdataspace::PaymentFormNone) {
        return;
    }
    const std::string form = Gxdataspace::PaymentFormName(mode);
    const std::string text =
        mode == Gxdataspace::PaymentFormCash || mode == Gxdataspace::PaymentFormTransfer
            ? NoteText("ModeAndDateOfSettlement",
                       {form, Gxdataspace::PaymentTermToText(*terms, FNote->Header<"date_of_issue">().GetValue(),
                                                             FPaymentTimingAsDate)})
            : NoteText("ModeOfSettlement", {form});
    FOutput->push_back("<p " + FOuterTextFont + ">" + StrForRender(text) + "</p>");
}

void TAccountingNoteScript::GenerateRemarks()
{
    const std::string remarks = FNote->Header<"remarks">().GetValue();
    if (IsBlankText(remarks)) {
        return;
    }
    const std::string filtered = FilterTextForDocumentLanguage(static_cast<int>(Gxdataspace::KindAccountingNote),
                                                               remarks, FActiveLanguage);
    FOutput->push_back("<p transparent=\"on\" " + FParagraphMarginBottom + ">" +
                       StrForRender(NoteText("Remarks", {filtered})) + "</p>");
}

} // namespace Docoutput
