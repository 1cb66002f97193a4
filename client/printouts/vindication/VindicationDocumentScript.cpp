/*
 * Drives the making of a vindication printout and supplies the blocks both kinds share. Make
 * checks its inputs, hands the template and document to the base class, then writes header, body
 * and footer into the caller's vector under the document's language. The derived class plugs in
 * through GenerateBodyTable and its own title, party and date methods. SetVindicationDocument and
 * SetTemplate store bare pointers, and all blocks read them during Make.
 */
#include "client/printouts/vindication/VindicationDocumentScript.h"

#include "client/printouts/designed/DocumentLanguageGuard.h"
#include "client/printouts/designed/RenderTexts.h"
#include "client/printouts/parties/PartyBlocks.h"
#include "client/printouts/vindication/VindicationBlocks.h"
#include "client/render/scripts/ColorText.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/vindication/VindicationDocument.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/printouts/markup/StrForRender.h"

#include <algorithm>

namespace Docoutput {

TVindicationDocumentScript::TVindicationDocumentScript(const TSheetSizeSource& sheets, int guiLanguage,
                                                       std::span<const TDocItemType> optionalBlocks)
    : TDesignedDocumentScript(sheets), FGuiLanguage(guiLanguage), FOptionalBlocks(optionalBlocks)
{
}

void TVindicationDocumentScript::Make(std::vector<std::string>& output)
{
    // The base class's fields are filled first, ahead of MakeSpacing and of the Generate methods
    // that read FTemplate.
    FTemplate = FLayout;
    FDocument = FVindication;
    // A missing document or template, or a failed MakeSpacing, returns before the clear, so the
    // caller's vector keeps its former content.
    if (FVindication == nullptr || FLayout == nullptr || !MakeSpacing())
        return;
    output.clear();
    FOutput = &output;
    SetMetrics();
    FTitle = FVindication->Header<"serial_no">().GetValue();
    // A local guard, so its end of life covers early exits and exceptions as well. It must exist
    // before the first Activate.
    TDocumentLanguageGuard language(FGuiLanguage);
    language.Activate(int(FVindication->Header<"language">().GetValue()));
    GenerateHeader();
    GenerateBody();
    // The second language repeats only the body. The header stays in the first language, and the
    // footer is written while the second is still active.
    if (FVindication->Header<"use_language_2">().GetValue()) {
        FOutput->push_back("<pagebreak />");
        language.Activate(int(FVindication->Header<"language_2">().GetValue()));
        GenerateBody();
    }
    GenerateFooter();
}

void TVindicationDocumentScript::GenerateBody()
{
    // Each step pushes to FOutput, so this order is the order on the page: the kind's table lies
    // between the two column tables.
    MakeTwoColumnTable();
    GenerateBodyTable();
    MakeTwoColumnTableWithPadding();
}

std::string TVindicationDocumentScript::GetTitle(int) const
{
    // Third parties' captions come from "COMMONS".
    return "";
}

std::string TVindicationDocumentScript::IssuerBlock(std::string_view caption)
{
    const Gxdataspace::TCustomer& issuer = *FVindication->GetIssuer();
    const std::string details = Velmocommons::AnsiTrimText(
        PartyBlocksText(issuer, PartyContext(issuer, *FVindication, DrawerRole), FCountries));
    std::string text = "<p " + FOuterHeaderTextFont + " " + FParagraphMarginBottom + ">" +
                       StrForRender(caption) + "</p><text>" + StrForRender(details) + "</text>";
    // The third parties follow the issuer in the order they were collected. Each gets its role as
    // a heading with an extra top margin, which sets it apart from the lines above.
    std::vector<TThirdPartyScriptParams> others;
    GenerateThirdAndAuthorizedParties(others);
    for (const TThirdPartyScriptParams& party : others) {
        text += "<p " + FOuterHeaderTextFont + " " + FParagraphMarginBottom + " " + FParagraphMarginTop +
                ">" + StrForRender(party.Role) + "</p><text>" + StrForRender(party.Text) + "</text>";
    }
    return text;
}

std::string TVindicationDocumentScript::RecipientBlock(std::string_view caption)
{
    const Gxdataspace::TCustomer& recipient = *FVindication->GetRecipient();
    const std::string details =
        PartyBlocksTextEx(recipient, PartyContext(recipient, *FVindication, RecipientRole), FCountries);
    return "<p " + FOuterHeaderTextFont + " " + FParagraphMarginBottom + ">" + StrForRender(caption) +
           "</p><text>" + StrForRender(details) + "</text>";
}

std::string TVindicationDocumentScript::GenerateForeText()
{
    return TextParagraphs(FVindication->GetVindicationData()->Prop<"fore_text">().GetValue(),
                          FOuterTextFont + " " + FParagraphMarginBottom);
}

std::string TVindicationDocumentScript::GenerateAfterText()
{
    return TextParagraphs(FVindication->GetVindicationData()->Prop<"after_text">().GetValue(),
                          FOuterTextFont + " " + FParagraphMarginBottom);
}

bool TVindicationDocumentScript::IsCellPrintable(int column, int row) const
{
    const TDocItemType type = FTemplate->GetMatrix(column, row);
    // The logo's cell depends on the template's Print flag, and a template without a logo item
    // prints none. Other cells count as printable as soon as they hold a block.
    if (type == diLogo) {
        const TDocumentTemplateItem* logo = FTemplate->FindItem(diLogo);
        return logo != nullptr && logo->Print;
    }
    return type != diNone;
}

bool TVindicationDocumentScript::IsItemPrintable(TDocItemType type) const
{
    if (type == diNone)
        return false;
    // Only types the kind listed as optional are looked up in the template. One that is listed but
    // absent there does not print, while an unlisted type does.
    if (std::ranges::find(FOptionalBlocks, type) != FOptionalBlocks.end()) {
        const TDocumentTemplateItem* block = FTemplate->FindItem(type);
        return block != nullptr && block->Print;
    }
    return true;
}

std::string TVindicationDocumentScript::GenerateIssuerSignature()
{
    const TDocumentTemplateItem* block = FTemplate->FindItem(diIssuerSignature);
    // A template without this block still yields a signature: the drawn line, aligned left.
    const TAlignment alignment = block != nullptr ? block->Align : TAlignment::taLeftJustify;
    if (block != nullptr && block->PrintAsImage) {
        // Sizes are clamped at zero before the cast, since -1 would turn into a huge unsigned
        // number.
        return MakeImage(block->Image.GetPath(), unsigned(std::max(0, block->Image.Width)),
                         unsigned(std::max(0, block->Image.Height)), block->Image.Quality, alignment);
    }
    return IssuerSignatureLine(VCLColorToHTMLColorStr(FTemplate->DocumentColors().Lines),
                               AlignmentToRenderStr(alignment), FSignatureWidth);
}

std::string TVindicationDocumentScript::GenerateRecipientSignature()
{
    // Neither kind has the recipient sign, so the block stays empty.
    return "";
}

} // namespace Docoutput
