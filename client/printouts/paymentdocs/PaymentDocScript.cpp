/*
 * Frames the body of a payment document with header and footer and writes it once or twice,
 * depending on its second language. WritePages prepares the output, metrics and language before
 * the caller's writeBody runs; WritePageFooter adds the template's text footer through the same
 * FOutput.
 */
#include "client/printouts/paymentdocs/PaymentDocScript.h"

#include "client/printouts/designed/DocumentLanguageGuard.h"
#include "client/printouts/designed/RenderTexts.h"
#include "shared/printouts/markup/StrForRender.h"
#include "shared/datamodel/paymentdocs/PaymentDocument.h"

namespace Docoutput {

void TPaymentDocScript::WritePageFooter(unsigned top)
{
    const TDocumentTemplateItem* footer = FTemplate->FindItem(diPageFooter);
    // A footer marked to print as an image gets no text here.
    if (footer == nullptr || !footer->Print || footer->PrintAsImage) {
        return;
    }
    // The width between the margins, in millimetres: a 210 page with margins of 20 and 15 leaves
    // 175.
    const unsigned width = FPageWidth - FMarginLeft - FMarginRight;
    FOutput->push_back("<div transparent=\"on\" position=\"absolute\" top=\"" + std::to_string(top) + "mm\" width=\"" +
                       std::to_string(width) + "mm\" left=\"" + std::to_string(FMarginLeft) + "mm\">");
    FOutput->push_back("<text fontsize=\"" + std::to_string(FSmallFontSize) + "pt\" textalign=\"" +
                       AlignmentToRenderStr(footer->Align) + "\">" + StrForRender(footer->Text) + "</text>");
    FOutput->push_back("</div>");
}

void TPaymentDocScript::WritePages(std::vector<std::string>& output, const Gxdataspace::TPaymentDocument& document,
                                   const std::function<void()>& writeBody)
{
    output.clear();
    // Set before GenerateHeader and writeBody, since the markup is written through this pointer.
    FOutput = &output;
    SetMetrics();
    TDocumentLanguageGuard language(FGuiLanguage);
    language.Activate(static_cast<int>(document.Header<"language">().GetValue()));
    GenerateHeader();
    writeBody();
    if (document.Header<"use_language_2">().GetValue()) {
        // Only the body is repeated, on a new page.
        FOutput->push_back("<pagebreak />");
        language.Activate(static_cast<int>(document.Header<"language_2">().GetValue()));
        writeBody();
    }
    GenerateFooter();
}

} // namespace Docoutput
