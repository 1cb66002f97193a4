#include "client/printouts/paymentdocs/PaymentReceiptScript.h"

#include "client/printouts/designed/RenderTexts.h"
#include "shared/printouts/markup/StrForRender.h"
#include "client/render/scripts/PageDimensions.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <cmath>

namespace Docoutput {

namespace {

constexpr const char* LineBreak = "\r\n";
// The language of the amount in words, whatever the document language.
constexpr int PolishWords = 0;

std::string Mm(unsigned value)
{
    return std::to_string(value) + "mm";
}

std::string SignatureLine(unsigned left, unsigned width)
{
    return "<line position=\"absolute\" top=\"-2.75ln\" left=\"" + Mm(left) + "\" width=\"" + Mm(width) +
           "\" height=\"1mm\" x1=\"0mm\" y1=\"0mm\" x2=\"" + Mm(width) + "\" y2=\"0mm\" />";
}

std::string SignatureCaption(unsigned left, unsigned width, std::string_view caption)
{
    return "<text position=\"absolute\" top=\"-2.50ln\" left=\"" + Mm(left) + "\" width=\"" + Mm(width) +
           "\" textalign=\"center\">" + StrForRender(caption) + "</text>";
}

} // namespace

TPaymentReceiptScript::TPaymentReceiptScript(const TSheetSizeSource& sheets, int guiLanguage)
    : TPaymentDocScript(sheets, guiLanguage)
{
    FPageAutoDimensions = true;
    FPageAdjustPadding = true;
}

void TPaymentReceiptScript::Make(std::vector<std::string>& output)
{
    if (!PrepareLayout()) {
        return;
    }
    FTitle = FDocument->Header<"serial_no">().GetValue();
    WritePages(output, *FDocument, [this] { WriteBody(); });
}

bool TPaymentReceiptScript::PrepareLayout()
{
    if (!IsPaperA4(FSheets)) {
        return false;
    }
    const TDocumentFont& font = FTemplate->DocumentFont();
    const TDocumentColors& colors = FTemplate->DocumentColors();
    FHeadingFontAttrs = MakeFontStr(colors.OuterHeaderText, font.OuterHeaderTextStyle);
    FParagraphMarginAttr =
        "margin-bottom=\"" + Velmocommons::FloatToSqlText(FTemplate->DocumentSpacing().Interline, -1) + "ln\"";
    FFontColor = colors.OuterText;
    FFontStyles = font.OuterTextStyle;
    FFontName = font.Name;
    return true;
}

void TPaymentReceiptScript::SetMetrics()
{
    const TDocumentSpacing& spacing = FTemplate->DocumentSpacing();
    FInterline = static_cast<unsigned>(spacing.Interline * 100) + 100;
    FMarginLeft = static_cast<unsigned>(spacing.LeftMargin);
    FMarginTop = static_cast<unsigned>(spacing.TopMargin);
    FMarginBottom = static_cast<unsigned>(spacing.BottomMargin);
    FMarginRight = static_cast<unsigned>(spacing.RightMargin);
    TPaymentDocScript::SetMetrics();
    FBaseFontSize = static_cast<unsigned>(FTemplate->DocumentFont().BaseSize);
    FSmallFontSize = static_cast<int>(std::floor(0.9 * FBaseFontSize));
    FBigFontSize = static_cast<int>(std::ceil(1.15 * FBaseFontSize));
}

void TPaymentReceiptScript::WriteBody()
{
    const unsigned half = FPageHeight / 2;
    WriteSlip(true, half);
    WriteSlip(false, half);
    WriteCutLine(half);
}

void TPaymentReceiptScript::WriteSlip(bool upper, unsigned half)
{
    const std::uint32_t kind = FDocument->Header<"document_type">().GetValue();
    const unsigned width = FPageWidth - FMarginLeft - FMarginRight;
    const unsigned signature = static_cast<unsigned>(0.4 * width);
    const unsigned top = upper ? FMarginTop : half + FMarginTop;
    const unsigned bottom = upper ? half - FMarginBottom : FPageHeight - FMarginBottom;
    const std::string serialNo = StrForRender(FDocument->Header<"serial_no">().GetValue());
    std::string title = kind == Gxdataspace::KindCashReceived  ? "Dowód wpłaty nr " + serialNo + LineBreak
                        : kind == Gxdataspace::KindCashPaidOut ? "Dowód wypłaty nr " + serialNo + LineBreak
                                                               : std::string();
    title += upper ? "ORYGINAŁ" : "KOPIA";
    const std::uint32_t currency = FDocument->GetCurrency();
    const Velmocommons::Currency amount = FDocument->GetAmount();
    const std::string amountLine =
        "Kwota: " + StrForRender(Gxdataspace::FormatCurrencyAmount(amount, currency, true, 2)) + " (" +
        StrForRender(AmountInWordsStr(amount.ToDouble(), 2, currency, PolishWords)) + ")";
    const std::string heading = FHeadingFontAttrs + " " + FParagraphMarginAttr;
    const auto label = [&](const char* text) { return "<p " + heading + ">" + std::string(text) + "</p>"; };
    const auto value = [&](const std::string& text) {
        return "<p " + FParagraphMarginAttr + ">" + StrForRender(text) + LineBreak + "</p>";
    };
    std::vector<std::string>& out = *FOutput;
    out.push_back("<div position=\"absolute\" top=\"" + Mm(top) + "\" left=\"" + Mm(FMarginLeft) + "\" width=\"" +
                  Mm(width) + "\" height=\"" + Mm(bottom - top) + "\">");
    out.push_back("<p fontsize=\"" + std::to_string(FBigFontSize) + "pt\" " + heading + ">" + title + "</p>");
    out.push_back("<p>" +
                  StrForRender("Data wystawienia: " + Velmocommons::DateToLongText(FDocument->Header<"date_of_issue">().GetValue())) +
                  LineBreak + " </p>");
    out.push_back(label("Dla kogo:"));
    out.push_back(value(FDocument->GetRecipientText()));
    out.push_back(label("Od kogo:"));
    out.push_back(value(FDocument->GetRemitterText()));
    out.push_back(label("Za co:"));
    out.push_back(value(FDocument->Header<"agreement">().GetValue()));
    out.push_back("<p " + heading + ">" + amountLine + "</p>");
    out.push_back(SignatureLine(width - signature, signature));
    out.push_back(SignatureCaption(width - signature, signature, "podpis kasjera"));
    if (kind == Gxdataspace::KindCashReceived || kind == Gxdataspace::KindCashPaidOut) {
        out.push_back(SignatureLine(0, signature));
        out.push_back(SignatureCaption(0, signature,
                                       kind == Gxdataspace::KindCashReceived ? "podpis wpłacającego"
                                                                             : "podpis przyjmującego wypłatę"));
    }
    out.push_back("</div>");
    WritePageFooter(bottom);
}

void TPaymentReceiptScript::WriteCutLine(unsigned top)
{
    FOutput->push_back("<div position=\"absolute\" top=\"" + Mm(top) +
                       "\"><line pensize=\"1px\" penstyle=\"dot\" height=\"1mm\" x1=\"0mm\" y1=\"0mm\" x2=\"" +
                       Mm(FPageWidth) + "\" y2=\"0mm\" /></div>");
}

} // namespace Docoutput
