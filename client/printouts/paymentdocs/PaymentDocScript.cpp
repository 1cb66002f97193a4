#include "client/printouts/paymentdocs/PaymentDocScript.h"

#include "client/printouts/designed/RenderTexts.h"
#include "client/render/markup/StrForRender.h"

namespace Docoutput {

void TPaymentDocScript::WritePageFooter(unsigned top)
{
    const TDocumentTemplateItem* footer = FTemplate->FindItem(diPageFooter);
    if (footer == nullptr || !footer->Print || footer->PrintAsImage) {
        return;
    }
    const unsigned width = FPageWidth - FMarginLeft - FMarginRight;
    FOutput->push_back("<div transparent=\"on\" position=\"absolute\" top=\"" + std::to_string(top) + "mm\" width=\"" +
                       std::to_string(width) + "mm\" left=\"" + std::to_string(FMarginLeft) + "mm\">");
    FOutput->push_back("<text fontsize=\"" + std::to_string(FSmallFontSize) + "pt\" textalign=\"" +
                       AlignmentToRenderStr(footer->Align) + "\">" + StrForRender(footer->Text) + "</text>");
    FOutput->push_back("</div>");
}

} // namespace Docoutput
