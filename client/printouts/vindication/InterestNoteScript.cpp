#include "client/printouts/vindication/InterestNoteScript.h"

#include "client/printouts/designed/DocumentLanguageGuard.h"
#include "client/printouts/designed/RenderTexts.h"
#include "client/printouts/parties/PartyBlocks.h"
#include "client/printouts/vindication/VindicationBlocks.h"
#include "client/render/scripts/ColorText.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/interestnotes/InterestNoteRecordsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/printouts/markup/StrForRender.h"

namespace Docoutput {

namespace {

using Velmocommons::Currency;

// A note settled otherwise names no form.
constexpr unsigned NoSettlement = 7;

} // namespace

TInterestNoteScript::TInterestNoteScript(const TSheetSizeSource& sheets, int guiLanguage, bool timingAsDate)
    : TDesignedDocumentScript(sheets), FGuiLanguage(guiLanguage), FTimingAsDate(timingAsDate)
{
}

void TInterestNoteScript::Make(std::vector<std::string>& output)
{
    FTemplate = FLayout;
    FDocument = FNote;
    if (FNote == nullptr || FLayout == nullptr || !MakeSpacing())
        return;
    output.clear();
    FOutput = &output;
    SetMetrics();
    FTitle = FNote->Header<"serial_no">().GetValue();
    TDocumentLanguageGuard language(FGuiLanguage);
    language.Activate(int(FNote->Header<"language">().GetValue()));
    GenerateHeader();
    GenerateBody();
    if (FNote->Header<"use_language_2">().GetValue()) {
        FOutput->push_back("<pagebreak />");
        language.Activate(int(FNote->Header<"language_2">().GetValue()));
        GenerateBody();
    }
    GenerateFooter();
}

void TInterestNoteScript::GenerateBody()
{
    MakeTwoColumnTable();
    GenerateBodyTable();
    MakeTwoColumnTableWithPadding();
}

std::string TInterestNoteScript::GetTitle(int) const
{
    // Third parties' captions come from "COMMONS".
    return "";
}

std::string TInterestNoteScript::GenerateDocHeader()
{
    return "<text fontsize=\"" + std::to_string(FBigFontSize) + "pt\" " + FOuterHeaderTextFont + ">" +
           StrForRender("NOTA ODSETKOWA nr " + FNote->Header<"serial_no">().GetValue()) + "</text>";
}

std::string TInterestNoteScript::GenerateIssuer()
{
    const Gxdataspace::TCustomer& issuer = *FNote->GetIssuer();
    const std::string details =
        Velmocommons::AnsiTrimText(PartyBlocksText(issuer, PartyContext(issuer, *FNote, DrawerRole), FCountries));
    std::string text = "<p " + FOuterHeaderTextFont + " " + FParagraphMarginBottom + ">WYSTAWCA</p><text>" +
                       StrForRender(details) + "</text>";
    std::vector<TThirdPartyScriptParams> others;
    GenerateThirdAndAuthorizedParties(others);
    for (const TThirdPartyScriptParams& party : others) {
        text += "<p " + FOuterHeaderTextFont + " " + FParagraphMarginBottom + " " + FParagraphMarginTop + ">" +
                StrForRender(party.Role) + "</p><text>" + StrForRender(party.Text) + "</text>";
    }
    return text;
}

std::string TInterestNoteScript::GenerateRecipient()
{
    const Gxdataspace::TCustomer& recipient = *FNote->GetRecipient();
    return "<p " + FOuterHeaderTextFont + " " + FParagraphMarginBottom + ">ADRESAT</p><text>" +
           StrForRender(PartyBlocksTextEx(recipient, PartyContext(recipient, *FNote, RecipientRole), FCountries)) +
           "</text>";
}

std::string TInterestNoteScript::GenerateDateAndPlace()
{
    std::string text =
        "<text>" + StrForRender("Data wystawienia: " + DateText(FNote->Header<"date_of_issue">().GetValue())) + "</text>";
    const std::string place = FNote->Header<"place_of_issue">().GetValue();
    if (!Velmocommons::AnsiTrimText(place).empty())
        text += "<text>" + StrForRender("Miejsce wystawienia: " + place) + "</text>";
    return text;
}

std::string TInterestNoteScript::GenerateForeText()
{
    return TextParagraphs(FNote->GetVindicationData()->Prop<"fore_text">().GetValue(),
                          FOuterTextFont + " " + FParagraphMarginBottom);
}

std::string TInterestNoteScript::GenerateAfterText()
{
    return TextParagraphs(FNote->GetVindicationData()->Prop<"after_text">().GetValue(),
                          FOuterTextFont + " " + FParagraphMarginBottom);
}

bool TInterestNoteScript::IsCellPrintable(int column, int row) const
{
    const TDocItemType type = FTemplate->GetMatrix(column, row);
    if (type == diLogo) {
        const TDocumentTemplateItem* logo = FTemplate->FindItem(diLogo);
        return logo != nullptr && logo->Print;
    }
    return type != diNone;
}

bool TInterestNoteScript::IsItemPrintable(TDocItemType type) const
{
    if (type == diNone)
        return false;
    if (type == diIssuerSignature) {
        const TDocumentTemplateItem* block = FTemplate->FindItem(type);
        return block != nullptr && block->Print;
    }
    return true;
}

std::string TInterestNoteScript::GenerateIssuerSignature()
{
    const TDocumentTemplateItem* block = FTemplate->FindItem(diIssuerSignature);
    const TAlignment alignment = block != nullptr ? block->Align : TAlignment::taLeftJustify;
    if (block != nullptr && block->PrintAsImage) {
        return MakeImage(block->Image.GetPath(), unsigned(std::max(0, block->Image.Width)),
                         unsigned(std::max(0, block->Image.Height)), block->Image.Quality, alignment);
    }
    return IssuerSignatureLine(VCLColorToHTMLColorStr(FTemplate->DocumentColors().Lines),
                               AlignmentToRenderStr(alignment), FSignatureWidth);
}

std::string TInterestNoteScript::GenerateRecipientSignature()
{
    return "";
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
    const bool statutory = mode == Gxdataspace::InterestModeStatutory;
    using A = TAlignment;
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
    FOutput->push_back("<tcell textalign=\"center\" colspan=\"2\">" +
                       StrForRender(statutory ? "Kwota\r\nodsetek" : "Stawka (%) / kwota\r\nodsetek") + "</tcell>");
    FOutput->push_back("</trow>");
    const std::string rowOpen = "<trow transparent=\"off\" " + FCellTextFont + " bcgcolor=\"" +
                                VCLColorToHTMLColorStr(colors.CellBackground) + "\">";
    const Gxdataspace::TInterestNoteRecordsList& records = *FNote->GetRecords();
    int number = 0;
    for (int index = 0; const Gxdataspace::TInterestNoteRecord* record = records.GetVisibleItem(index); ++index) {
        FOutput->push_back(rowOpen + TextCell(std::to_string(++number)) + TextCell(record->Prop<"document_seq_no">().GetValue()) +
                           TextCell(DateText(record->Prop<"document_date">().GetValue())) +
                           TextCell(MoneyText(record->Prop<"amount">().GetValue())) +
                           TextCell(DateText(record->Prop<"payment_maturity">().GetValue())) +
                           TextCell(DateText(record->Prop<"payment_date">().GetValue())) +
                           TextCell(std::to_string(record->GetDaysLate())));
        if (statutory) {
            FOutput->push_back("<tcell textalign=\"right\" colspan=\"2\">" + StrForRender(MoneyText(record->GetInterest())) +
                               "</tcell>");
        } else {
            const double rate = mode == Gxdataspace::InterestModeDocumentRate ? data.Prop<"interest_rate">().GetValue()
                                                                             : record->Prop<"interest_rate">().GetValue();
            FOutput->push_back(TextCell(Velmocommons::PercentToText(rate, false)) + TextCell(MoneyText(record->GetInterest())));
        }
        FOutput->push_back("</trow>");
    }
    FOutput->push_back("</table>");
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
    const Gxdataspace::TPaymentTerms* terms = FNote->GetPaymentTerms();
    if (terms == nullptr)
        return "";
    const unsigned mode = terms->Prop<"mode">().GetValue();
    if (mode == NoSettlement)
        return "";
    const std::string form = Gxdataspace::PaymentFormName(mode);
    if (mode == Gxdataspace::PaymentFormCash || mode == Gxdataspace::PaymentFormTransfer) {
        return "Sposób i termin rozliczenia noty: " + form + ", " +
               Gxdataspace::PaymentTermToText(*terms, FNote->Header<"date_of_issue">().GetValue(), FTimingAsDate);
    }
    return "Sposób rozliczenia noty: " + form;
}

} // namespace Docoutput
