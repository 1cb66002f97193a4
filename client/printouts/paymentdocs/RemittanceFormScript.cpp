#include "client/printouts/paymentdocs/RemittanceFormScript.h"

#include "client/printouts/designed/RenderTexts.h"
#include "shared/printouts/markup/StrForRender.h"
#include "client/render/scripts/PageDimensions.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace Docoutput {

namespace {

// The language of the amount in words, whatever the document language.
constexpr int AmountWordsLanguage = 0;
// The slip's size and the offset of the form's outer frame inside it, mm.
constexpr int SlipWidth = 150;
constexpr int SlipHeight = 106;
constexpr double FrameLeft = 7.5;
constexpr double FrameTop = 2;
constexpr std::size_t AccountBoxes = 26;
constexpr std::size_t CurrencyBoxes = 3;

std::string Millimetres(long long value)
{
    return std::to_string(value) + "mm";
}

std::string MillimetresOf(double value)
{
    return Velmocommons::FloatToSqlText(value, -1) + "mm";
}

// The form's lines joined, each ending in CR LF; read once per run.
const std::string& FormTemplate(bool overlay)
{
    static const auto joined = [](std::string_view name) {
        std::vector<std::string> lines;
        Velmocommons::LoadResourceLines(lines, name);
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        return text;
    };
    static const std::string full = joined("RemittanceFullForm");
    static const std::string prepared = joined("RemittanceOverlayForm");
    return overlay ? prepared : full;
}

// Every "#NAME#" whose name (letter case aside) the values hold becomes its value; the rest of the
// text, the values included, is copied as it stands.
std::string FillPlaceholders(const std::string& text, const std::map<std::string, std::string>& values)
{
    std::string filled;
    filled.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('#', at);
        const std::size_t close = open == std::string::npos ? std::string::npos : text.find('#', open + 1);
        if (close == std::string::npos) {
            filled.append(text, at, std::string::npos);
            break;
        }
        std::string name = text.substr(open + 1, close - open - 1);
        for (char& c : name) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        const auto found = values.find(name);
        if (found == values.end()) {
            // The closing mark may open the next placeholder.
            filled.append(text, at, close - at);
            at = close;
            continue;
        }
        filled.append(text, at, open - at);
        filled += found->second;
        at = close + 1;
    }
    return filled;
}

// Character i of the text into the placeholders prefix1 .. prefixN.
void PutBoxes(std::map<std::string, std::string>& values, const std::string& prefix, std::size_t count,
              const std::string& characters)
{
    for (std::size_t i = 0; i < count; ++i) {
        values[prefix + std::to_string(i + 1)] = i < characters.size() ? characters.substr(i, 1) : std::string();
    }
}

std::string CurrencyIso(std::uint32_t id)
{
    const auto* currency = dynamic_cast<const Gxdataspace::TCurrency*>(Gxdataspace::Currencies().FindById(id));
    std::string iso = currency == nullptr ? std::string() : currency->Prop<"iso">().GetValue();
    for (char& c : iso) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return iso;
}

} // namespace

TRemittanceFormScript::TRemittanceFormScript(const TSheetSizeSource& sheets, int guiLanguage)
    : TPaymentDocScript(sheets, guiLanguage)
{
}

TRemittancePlacement RemittancePlacement(const Companysettings::TMySettings& settings)
{
    return {settings.RemittancePrintOnForm, settings.RemittanceLeft, static_cast<int>(settings.RemittanceTop),
            settings.RemittanceCopyCount};
}

void TRemittanceFormScript::SetPlacement(const TRemittancePlacement& placement)
{
    FPrintOnForm = placement.printOnForm;
    FFormLeft = placement.left;
    FFormTop = placement.top;
    FCopies = std::clamp(placement.copies, 1u, 100u);
}

std::string TRemittanceFormScript::DigitsOnly(std::string_view text)
{
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits;
}

void TRemittanceFormScript::Make(std::vector<std::string>& output)
{
    if (!IsPaperA4(FSheets)) {
        return;
    }
    const std::string agreement = FDocument->Header<"agreement">().GetValue();
    const bool blank = std::all_of(agreement.begin(), agreement.end(),
                                   [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    FTitle = blank ? "Przelew" : "Przelew [" + agreement + "]";
    WritePages(output, *FDocument, [this] {
        for (unsigned copy = 0; copy < FCopies; ++copy) {
            if (copy > 0) {
                FOutput->push_back("<pagebreak />");
            }
            WriteBody();
        }
    });
}

void TRemittanceFormScript::GenerateHeader()
{
    // Every element of the body is placed absolutely: the page needs no margins or interline.
    std::vector<std::string>& out = *FOutput;
    out.push_back("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    out.push_back("<document>");
    out.push_back("<head><title>" + StrForRenderW(FTitle) + "</title></head>");
    out.push_back("<page autodimensions=\"on\" adjustpadding=\"on\" fontface=\"Arial\" fontsize=\"2mm\" width=\"" +
                  Millimetres(FPageWidth) + "\" height=\"" + Millimetres(FPageHeight) + "\" padding=\"0px\" bordercolor=\"gray\">");
    out.push_back("</page>");
    out.push_back("<body>");
}

void TRemittanceFormScript::WriteBody()
{
    FPageMiddle = FPageHeight / 2;
    FUpperSlipTop = static_cast<int>(FPageMiddle) - SlipHeight;
    FLowerSlipBottom = FPageMiddle + SlipHeight;
    FSlipLeft = (FPageWidth - SlipWidth) / 2;
    FSlipRight = FSlipLeft + SlipWidth;
    WriteSlip(FUpperSlipTop, false);
    if (!FPrintOnForm) {
        WriteSlip(static_cast<int>(FPageMiddle), true);
    }
    WriteCutLines();
}

std::string TRemittanceFormScript::FilledForm(bool lower) const
{
    const Gxdataspace::TRemittanceForm& form = *FDocument;
    const bool forCustomer = form.GetPurpose() != Gxdataspace::TRemittanceForm::ForPostOffice;
    const bool transfer = form.GetPaymentMode() == Gxdataspace::TRemittanceForm::BankTransfer;
    const Velmocommons::Currency amount = form.GetAmount();
    std::map<std::string, std::string> values;
    values["SLIPFOR"] = lower ? "Odcinek dla banku zleceniodawcy" : "Odcinek dla banku zleceniobiorcy";
    values["PAYEE"] = StrForRender(form.GetRecipientText());
    values["PAYER"] = forCustomer ? StrForRender(form.GetRemitterText()) : std::string();
    values["AGREEMENT"] = StrForRender(form.Header<"agreement">().GetValue());
    values["AMOUNT"] = StrForRender(Gxdataspace::FormatCurrencyAmount(amount, 0, true, 2));
    if (transfer && forCustomer) {
        values["AMOUNTINWORDS"] = std::string();
        PutBoxes(values, "AR", AccountBoxes, DigitsOnly(form.GetRemittersAccount()));
    } else {
        values["AMOUNTINWORDS"] =
            StrForRender(AmountInWordsStr(amount.ToDouble(), 2, form.GetCurrency(), AmountWordsLanguage));
        PutBoxes(values, "AR", AccountBoxes, std::string());
    }
    PutBoxes(values, "AE", AccountBoxes, DigitsOnly(form.GetRecipientsAccount()));
    PutBoxes(values, "CUR", CurrencyBoxes, StrForRender(CurrencyIso(form.GetCurrency())));
    return FillPlaceholders(FormTemplate(FPrintOnForm), values);
}

void TRemittanceFormScript::WriteSlip(int top, bool lower)
{
    std::vector<std::string>& out = *FOutput;
    if (FPrintOnForm) {
        out.push_back("<div position=\"absolute\" left=\"" + MillimetresOf(FFormLeft - FrameLeft) + "\" top=\"" +
                      MillimetresOf(FFormTop - FrameTop) +
                      "\" width=\"150mm\" height=\"106mm\" negativecoordinatesmode=\"crossing\">");
    } else {
        out.push_back("<div position=\"absolute\" left=\"" + Millimetres(FSlipLeft) + "\" top=\"" + Millimetres(top) +
                      "\" width=\"150mm\" height=\"106mm\">");
    }
    out.push_back(FilledForm(lower));
    if (FDocument->GetPurpose() != Gxdataspace::TRemittanceForm::ForPostOffice) {
        // The way of payment that is not used is crossed out.
        const std::string x =
            MillimetresOf(FDocument->GetPaymentMode() == Gxdataspace::TRemittanceForm::BankTransfer ? 46.5 : 52.5);
        for (const char* diagonal : {"x1=\"0.5mm\" y1=\"0.5mm\" x2=\"4.5mm\" y2=\"4.5mm\"",
                                     "x1=\"0.5mm\" y1=\"4.5mm\" x2=\"4.5mm\" y2=\"0.5mm\""}) {
            out.push_back("<line position=\"absolute\" pensize=\"1pt\" left=\"" + x +
                          "\" top=\"28.5mm\" width=\"5mm\" height=\"5mm\" " + diagonal + "/>");
        }
    }
    out.push_back("</div>");
}

void TRemittanceFormScript::WriteCutLines()
{
    if (FPrintOnForm) {
        return;
    }
    std::vector<std::string>& out = *FOutput;
    for (const long long top : {static_cast<long long>(FUpperSlipTop), static_cast<long long>(FPageMiddle),
                                static_cast<long long>(FLowerSlipBottom)}) {
        out.push_back("<line penstyle=\"dot\" height=\"1mm\" width=\"" + std::to_string(FPageWidth) +
                      "\" position=\"absolute\" left=\"0mm\" top=\"" + Millimetres(top) + "\" x1=\"0mm\" y1=\"0mm\" x2=\"" +
                      Millimetres(FPageWidth) + "\" y2=\"0mm\"/>");
    }
    for (const unsigned left : {FSlipLeft, FSlipRight}) {
        out.push_back("<line penstyle=\"dot\" height=\"" + std::to_string(FPageHeight) +
                      "\" width=\"1mm\" position=\"absolute\" left=\"" + Millimetres(left) +
                      "\" top=\"0mm\" x1=\"0mm\" y1=\"0mm\" x2=\"0mm\" y2=\"" + Millimetres(FPageHeight) + "\"/>");
    }
}

} // namespace Docoutput
