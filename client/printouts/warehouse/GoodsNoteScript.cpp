/*
 * Drives the printing of a goods note. Make hands the note and template to the base script, then
 * walks the pages from NotePages and sets the language and copy state before GeneratePage draws
 * each one. The block methods read that state through FActiveLanguage and FCopy, look up texts in
 * the kind's section and leave the markup to NotePrintoutBlocks or the base. SetDocument and
 * SetTemplate must come before Make, because the methods follow those pointers without further
 * checks.
 */
#include "client/printouts/warehouse/GoodsNoteScript.h"

#include "client/printouts/designed/DocumentLanguageGuard.h"
#include "client/printouts/designed/RenderTexts.h"
#include "client/printouts/invoice/InvoiceLikeScript.h"
#include "client/printouts/parties/LanguageFilter.h"
#include "client/printouts/parties/PartyBlocks.h"
#include "client/printouts/warehouse/NotePrintoutBlocks.h"
#include "client/render/scripts/ColorText.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/printouts/markup/StrForRender.h"

#include <algorithm>

namespace Docoutput {

namespace {

// A note's parties have their roles by their place: the issuer draws it, the recipient gets it.
constexpr int NoteIssuerRole = 1;
constexpr int NoteRecipientRole = 2;

bool IsBlankNote(const std::string& text)
{
    return Velmocommons::AnsiTrimText(text).empty();
}

} // namespace

// The section pointer is kept, not copied, so it must outlive the script; a string literal does.
template <typename TBase, typename TNote>
TGoodsNoteScript<TBase, TNote>::TGoodsNoteScript(const TSheetSizeSource& sheets, int guiLanguage, const char* section)
    : TBase(sheets), FSection(section), FGuiLanguage(guiLanguage)
{
}

// An empty argument takes the lookup without one, so plain captions and filled texts share this
// method. The test is for an exactly empty string: a text of spaces still counts as an argument,
// and callers that must drop it check IsBlankNote first.
template <typename TBase, typename TNote>
std::string TGoodsNoteScript<TBase, TNote>::NoteText(const char* key, const std::string& argument) const
{
    return argument.empty() ? Velmocommons::GTL_LngStrW(FSection, key)
                            : Velmocommons::GTL_LngStrW(FSection, key, argument);
}

template <typename TBase, typename TNote> bool TGoodsNoteScript<TBase, TNote>::IsCorrection() const
{
    return FNote->template Header<"document_type">().GetValue() == TNote::CorrectionKind;
}

// The null checks come first, so the base's spacing never runs without a note and a template.
template <typename TBase, typename TNote> bool TGoodsNoteScript<TBase, TNote>::MakeSpacing()
{
    return FNote != nullptr && FNoteTemplate != nullptr && TBase::MakeSpacing();
}

template <typename TBase, typename TNote> void TGoodsNoteScript<TBase, TNote>::Make(std::vector<std::string>& output)
{
    // Both base pointers are set before MakeSpacing runs. When it refuses, Make returns with the
    // caller's output untouched, since clearing comes later.
    this->FTemplate = FNoteTemplate;
    this->FDocument = FNote;
    if (!MakeSpacing())
        return;
    output.clear();
    this->FOutput = &output;
    this->SetMetrics();
    this->FTitle = FNote->template Header<"serial_no">().GetValue();
    // The guard lives until Make returns, so the header, the pages and the footer are all written
    // under a document language.
    TDocumentLanguageGuard language(FGuiLanguage);
    // The reset matters when the same script is run again: the previous run may have ended in the
    // second language.
    FActiveLanguage = 0;
    language.Activate(FActiveLanguage);
    this->GenerateHeader();
    bool first = true;
    // With print mode 3 and a second language this gives four pages, original and copy in language
    // 0, then both again in the second, with three page breaks between them.
    for (const TNotePage& page : NotePages(FPrintMode, FNote->template Header<"use_language_2">().GetValue())) {
        if (!first)
            this->FOutput->push_back("<pagebreak />");
        first = false;
        // The second-language pages come last, so the switch goes one way and there is no need to
        // switch back. Once FActiveLanguage is not 0, later pages skip this step.
        if (page.SecondLanguage && FActiveLanguage == 0) {
            FActiveLanguage = int(FNote->template Header<"language_2">().GetValue());
            language.Activate(FActiveLanguage);
        }
        // Set before the page is generated, because GenerateDocHeader picks the copy caption from
        // it.
        FCopy = page.Copy;
        GeneratePage();
    }
    this->GenerateFooter();
}

template <typename TBase, typename TNote> std::string TGoodsNoteScript<TBase, TNote>::GetTitle(int) const
{
    return FSection;
}

template <typename TBase, typename TNote> std::string TGoodsNoteScript<TBase, TNote>::GenerateDocHeader()
{
    // A document type that is neither the note's kind nor its correction gets an empty title; the
    // header paragraph is still written for it.
    const std::uint32_t kind = FNote->template Header<"document_type">().GetValue();
    const std::string number = FNote->template Header<"serial_no">().GetValue();
    const std::string title = kind == TNote::Kind             ? NoteText("Header", number)
                              : kind == TNote::CorrectionKind ? NoteText("HeaderCrt", number)
                                                              : std::string();
    // The captions come from the shared COMMONS section, not from the note's own. With FCopy at 0
    // the caption is empty and NoteHeaderMarkup leaves its paragraph out.
    const char* caption = FCopy == 1 ? "Original" : FCopy == 2 ? "Copy" : nullptr;
    // Read for corrections and ordinary notes alike, so the inventory document data must exist in
    // both cases; the value is printed just for a correction.
    const std::string reference = FNote->GetInventoryDocumentData()->template Prop<"referential_document">().GetValue();
    return NoteHeaderMarkup(
        {this->FOuterHeaderTextFont, this->FParagraphMarginBottom, this->FBigFontSize, int(this->FBaseFontSize)}, title,
        caption == nullptr ? std::string() : Velmocommons::GTL_LngStrW("COMMONS", caption),
        IsCorrection() && !IsBlankNote(reference) ? NoteText("CrtRefersTo", reference) : std::string());
}

// A note without an issuer still gets the caption, over empty lines. The actual issuers are
// collected separately and handed to the base's PartyMarkup with the block.
template <typename TBase, typename TNote> std::string TGoodsNoteScript<TBase, TNote>::GenerateIssuer()
{
    std::string lines;
    if (const Gxdataspace::TCustomer* issuer = FNote->GetIssuer()) {
        TPartyBlockContext context = PartyBlockContext(*issuer, *FNote);
        context.Role = NoteIssuerRole;
        context.Language = FActiveLanguage;
        lines = Velmocommons::AnsiTrimText(PartyBlocksText(*issuer, context, this->FCountries));
    }
    std::vector<TDesignedDocumentScript::TThirdPartyScriptParams> actualIssuers;
    this->GenerateActualIssuers(actualIssuers);
    return this->PartyMarkup(NoteText("Drawer"), lines, actualIssuers);
}

template <typename TBase, typename TNote>
const Gxdataspace::TCustomer* TGoodsNoteScript<TBase, TNote>::PrintedRecipient() const
{
    return FNote->GetRecipient();
}

template <typename TBase, typename TNote> std::string TGoodsNoteScript<TBase, TNote>::GenerateRecipient()
{
    std::string lines;
    if (const Gxdataspace::TCustomer* party = PrintedRecipient()) {
        TPartyBlockContext context = PartyBlockContext(*party, *FNote);
        context.Role = NoteRecipientRole;
        lines = PartyBlocksTextEx(*party, context, this->FCountries);
    }
    // The style's two font sizes stay 0 here, as NotePartyMarkup uses just the header font and the
    // margin.
    return NotePartyMarkup({this->FOuterHeaderTextFont, this->FParagraphMarginBottom}, NoteText("Recipient"), lines);
}

template <typename TBase, typename TNote> std::string TGoodsNoteScript<TBase, TNote>::GenerateDateAndPlace()
{
    const std::string place = FNote->template Header<"place_of_issue">().GetValue();
    // The blank test has to happen here: NoteDateAndPlaceMarkup drops an exactly empty place, and
    // a place of spaces filled into its text would no longer be empty.
    return NoteDateAndPlaceMarkup(
        NoteText("IssueDate", Velmocommons::DateToLongText(FNote->template Header<"date_of_issue">().GetValue())),
        IsBlankNote(place) ? std::string() : NoteText("IssuePlace", place));
}

// A block missing from the template counts as not printed.
template <typename TBase, typename TNote> bool TGoodsNoteScript<TBase, TNote>::Prints(TDocItemType block) const
{
    const TDocumentTemplateItem* item = this->FTemplate->FindItem(block);
    return item != nullptr && item->Print;
}

template <typename TBase, typename TNote> bool TGoodsNoteScript<TBase, TNote>::IsCellPrintable(int column, int row) const
{
    switch (this->FTemplate->GetMatrix(column, row)) {
    case diNone:
        return false;
    case diLogo:
        return Prints(diLogo);
    case diRecipient:
        return !FNote->template Header<"undefined_recipient">().GetValue();
    default:
        return true;
    }
}

// The recipient's signature needs both the template's consent and a defined recipient, whereas the
// issuer's depends on the template alone.
template <typename TBase, typename TNote> bool TGoodsNoteScript<TBase, TNote>::IsItemPrintable(TDocItemType type) const
{
    if (type == diNone)
        return false;
    if (type == diIssuerSignature)
        return Prints(diIssuerSignature);
    if (type == diRecipientSignature)
        return Prints(diRecipientSignature) && !FNote->template Header<"undefined_recipient">().GetValue();
    return true;
}

// A block missing from the template is aligned left. For a correction WithDeclaration stays true
// while the text is empty, so the markup keeps its empty text element. declarationKey may be null
// when withDeclaration is false, because it is not looked up then.
template <typename TBase, typename TNote>
TNoteSignature TGoodsNoteScript<TBase, TNote>::Signature(TDocItemType block, const char* captionKey,
                                                          bool withDeclaration, const char* declarationKey) const
{
    const TDocumentTemplateItem* item = this->FTemplate->FindItem(block);
    return {VCLColorToHTMLColorStr(this->FTemplate->DocumentColors().Lines),
            AlignmentToRenderStr(item != nullptr ? item->Align : TAlignment::taLeftJustify),
            this->FSignatureWidth,
            withDeclaration,
            withDeclaration && !IsCorrection() ? NoteText(declarationKey) : std::string(),
            int(this->FBaseFontSize),
            NoteText(captionKey)};
}

// An empty result tells the caller to draw the line form instead.
template <typename TBase, typename TNote>
std::optional<std::string> TGoodsNoteScript<TBase, TNote>::IssuerSignatureImage() const
{
    const TDocumentTemplateItem* block = this->FTemplate->FindItem(diIssuerSignature);
    if (block == nullptr || !block->PrintAsImage)
        return std::nullopt;
    // Negative sizes are raised to 0 before the conversion; otherwise -1 would turn into the
    // largest unsigned value.
    return this->MakeImage(block->Image.GetPath(), unsigned(std::max(0, block->Image.Width)),
                           unsigned(std::max(0, block->Image.Height)), block->Image.Quality, block->Align);
}

template <typename TBase, typename TNote> void TGoodsNoteScript<TBase, TNote>::GenerateRemarks()
{
    const std::string remarks = FNote->template Header<"remarks">().GetValue();
    if (IsBlankNote(remarks))
        return;
    const int kind = int(FNote->template Header<"document_type">().GetValue());
    // The remarks are filtered for the active language, filled into the caption and escaped last,
    // so markup characters typed in the remarks print as text.
    this->FOutput->push_back("<p transparent=\"on\" " + this->FParagraphMarginBottom + ">" +
                             StrForRender(NoteText("Remarks", FilterTextForDocumentLanguage(kind, remarks, FActiveLanguage))) +
                             "</p>");
}

// The member definitions live in this source file, so other sources can link just the combinations
// instantiated here. A further note kind needs its own line.
template class TGoodsNoteScript<TInvoiceLikeScript, Gxdataspace::TGoodsDispatchedNote>;
template class TGoodsNoteScript<TDesignedDocumentScript, Gxdataspace::TGoodsReceivedNote>;

} // namespace Docoutput
