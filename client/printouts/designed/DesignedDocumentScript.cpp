/*
 * Builds the markup of a printed document from a layout template, leaving the blocks that differ
 * between document kinds to derived classes. MakeSpacing turns the template's colours, styles and
 * spacing into ready attribute texts, and SetMetrics works out margins, font sizes and the
 * signature width; the block builders read both, so they have to run first. Most builders return a
 * string, while the two grid methods and MakeColumnsDefinition push pieces to FOutput, where order
 * matters because opening and closing tags are separate entries. FTemplate is dereferenced without
 * a check and must be set before these methods run, whereas a null FDocument is tolerated and
 * yields no party blocks from it.
 */
#include "client/printouts/designed/DesignedDocumentScript.h"

#include "client/printouts/designed/QrCodeImage.h"
#include "client/printouts/designed/RenderTexts.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/parties/AuthorizedParty.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/printouts/markup/MarkupText.h"
#include "shared/printouts/markup/RenderMarkup.h"
#include "shared/printouts/markup/StrForRender.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Docoutput {

using namespace Markup;

namespace {

std::string Mm(long long value)
{
    return Length(value, UnitMm);
}

// Template spacing in lines, shortest form with '.'.
std::string Lines(double value)
{
    return Velmocommons::FloatToSqlText(value, -1) + "ln";
}

// A type the template has no item for is aligned left, so a grid cell can be written without
// checking first that its item exists.
std::string CellAlign(const TDocumentTemplate& layout, TDocItemType type)
{
    const TDocumentTemplateItem* item = layout.FindItem(type);
    return AlignmentToRenderStr(item ? item->Align : TAlignment::taLeftJustify);
}

// An empty text counts as blank, since all_of is true for an empty range. Only these four ASCII
// characters are skipped, so a non-breaking space counts as content.
bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// Keys of the four labelled lines within a language section. Further parties and authorized
// parties use the same layout under different keys, which is why the keys are passed in rather
// than fixed in DetailsText.
struct TDetailKeys
{
    const char* Name;
    const char* Address;
    const char* Gln;
    const char* VatId;
};

// Each value that is not empty on a line of its own, in the section's words, trimmed as a whole.
std::string DetailsText(const std::string& section, const TDetailKeys& keys,
                        const std::array<std::string, 4>& nameAddressGlnNip)
{
    // The array is matched to the keys by position alone: name, address, GLN, VAT number. A caller
    // that swaps two entries gets wrong labels without any error.
    const std::pair<const char*, std::string> values[] = {{keys.Name, nameAddressGlnNip[0]},
                                                          {keys.Address, nameAddressGlnNip[1]},
                                                          {keys.Gln, nameAddressGlnNip[2]},
                                                          {keys.VatId, nameAddressGlnNip[3]}};
    std::string details;
    for (const auto& [key, value] : values) {
        if (!value.empty()) {
            // The break goes before each value, so skipped values leave no gaps: a name and a VAT
            // number alone give two adjacent lines. The break in front of the first one is removed
            // by the final trim.
            details += "\r\n" + Velmocommons::GTL_LngStrW(section, key, value);
        }
    }
    return Velmocommons::AnsiTrimText(details);
}

// The country text is joined straight onto the address, so both share one labelled line. That line
// is still printed for an empty address when the country text is not empty.
std::string PartyDetails(const std::string& section, const TDetailKeys& keys,
                         const Gxdataspace::TCustomer& party, const TCountryLine& countries)
{
    return DetailsText(
        section, keys,
        {party.Prop<"name">().GetValue(),
         party.Prop<"address">().GetValue() + CountryLineText(party.Prop<"country">().GetValue(), countries),
         party.Prop<"gln">().GetValue(), party.Prop<"nip">().GetValue()});
}

// The role whose caption an actual issuer prints under: the invoice's issuer in the taxpayer's name.
constexpr int IssuerRoleCode = 5;

constexpr TDetailKeys ThirdPartyKeys{"ThirdPartyName", "ThirdPartyAddress", "ThirdPartyGLN",
                                     "ThirdPartyVATID"};
constexpr TDetailKeys AuthorizedPartyKeys{"AuthorizedPartyName", "AuthorizedPartyAddress",
                                          "AuthorizedPartyGLN", "AuthorizedPartyVATID"};

} // namespace

// FTemplate and FDocument are still null here, so nothing that depends on the layout can be
// computed yet; the constructor settles just the two page flags.
TDesignedDocumentScript::TDesignedDocumentScript(const TSheetSizeSource& sheets)
    : TDocRendererScriptBase(sheets)
{
    FPageAutoDimensions = true;
    FPageAdjustPadding = true;
}

// The arithmetic is signed and 64 bits wide, so margins larger than the page give a negative
// number that is clamped to 0 instead of wrapping to a huge unsigned width. A page of 210 with
// margins of 10 and 10 gives 190.
unsigned TDesignedDocumentScript::PrintableWidth() const
{
    const TDocumentSpacing& spacing = FTemplate->DocumentSpacing();
    const long long width = (long long)FPageWidth - spacing.LeftMargin - spacing.RightMargin;
    return unsigned(std::max(0LL, width));
}

unsigned TDesignedDocumentScript::PrintableHeight() const
{
    const TDocumentSpacing& spacing = FTemplate->DocumentSpacing();
    const long long height = (long long)FPageHeight - spacing.TopMargin - spacing.BottomMargin;
    return unsigned(std::max(0LL, height));
}

// The font sizes are assigned after the base call, so the values from the template are the ones
// that remain whatever the base sets. Negative margins and sizes are raised to 0 before each
// conversion to unsigned, where they would otherwise wrap.
void TDesignedDocumentScript::SetMetrics()
{
    const TDocumentSpacing& spacing = FTemplate->DocumentSpacing();
    // The template states the extra space between lines as a fraction of a line, and this is the
    // whole line height in percent: 0 gives 100 and 0.5 gives 150.
    FInterline = unsigned(std::trunc(spacing.Interline * 100 + 100));
    FMarginLeft = unsigned(std::max(0, spacing.LeftMargin));
    FMarginTop = unsigned(std::max(0, spacing.TopMargin));
    FMarginBottom = unsigned(std::max(0, spacing.BottomMargin));
    FMarginRight = unsigned(std::max(0, spacing.RightMargin));
    TDocRendererScriptBase::SetMetrics();
    const int base = FTemplate->DocumentFont().BaseSize;
    FBaseFontSize = unsigned(std::max(0, base));
    // Table text is 5 percent smaller, rounded down, but a base of 7 or less is kept as it is, so
    // the reduction never takes it below 7. A base of 10 gives 9, and 8 gives 7.
    FTableFontSize = base > 7 ? unsigned(std::floor(base - base * 0.05)) : unsigned(std::max(0, base));
    // Rounded down here and up for the big size below, so that both differ from the base even when
    // it is small: a base of 10 gives 8 and 12.
    FSmallFontSize = int(std::floor(base - base * 0.125));
    FBigFontSize = int(std::ceil(base * 0.15 + base));
    // Half the printable width less 5 mm, of which a signature takes 80 percent, rounded up: 190
    // gives 95, then 90, then 72. On a very narrow page the half turns negative, hence the signed
    // type and the clamp to 0.
    const long long half = (long long)(PrintableWidth() / 2) - 5;
    FSignatureWidth = unsigned(std::max(0.0, std::ceil(double(half) * 0.8)));
}

bool TDesignedDocumentScript::MakeSpacing()
{
    const TDocumentColors& colors = FTemplate->DocumentColors();
    const TDocumentFont& font = FTemplate->DocumentFont();
    FOuterTextFont = MakeFontStr(colors.OuterText, font.OuterTextStyle);
    FOuterHeaderTextFont = MakeFontStr(colors.OuterHeaderText, font.OuterHeaderTextStyle);
    FCellTextFont = MakeFontStr(colors.CellText, font.CellTextStyle);
    FHeaderTextFont = MakeFontStr(colors.HeaderText, font.HeaderTextStyle);
    const std::string interline = Lines(FTemplate->DocumentSpacing().Interline);
    // Attr begins its text with a space so that it can follow a tag name directly. These fragments
    // are joined by callers that write their own spaces, so the first character is cut off.
    FParagraphMarginBottom = Attr(AtMarginBottom, interline).substr(1);
    FParagraphMarginTop = Attr(AtMarginTop, interline).substr(1);
    FBlockMarginTop = Attr(AtMarginTop, "1ln").substr(1);
    // The page's default font is that of the outer text, so elements that name no font of their
    // own, such as the details in PartyMarkup, follow that style.
    FFontColor = colors.OuterText;
    FFontStyles = font.OuterTextStyle;
    FFontName = font.Name;
    return true;
}

// Width and height are limited separately, so capping one side does not scale the other. With 190
// mm printable, a width of 190 or 250 becomes 189 and 189 stays. The limits come from the current
// page size and margins, which must be set by then.
std::string TDesignedDocumentScript::MakeImage(const std::string& path, unsigned width, unsigned height,
                                               int quality, TAlignment align) const
{
    // A picture never reaches the whole printable width or height.
    if (const unsigned printable = PrintableWidth(); width >= printable) {
        width = printable > 0 ? printable - 1 : 0;
    }
    if (const unsigned printable = PrintableHeight(); height >= printable) {
        height = printable > 0 ? printable - 1 : 0;
    }
    std::string image = "<" + std::string(ElImage) + Attr(AtSource, StrForRender(path)) +
                        Attr(AtWidth, Mm(width)) + Attr(AtHeight, Mm(height)) +
                        Attr(AtScaling, quality != 0 ? "quality" : "fast");
    const std::string word = AlignmentToRenderStr(align);
    // An alignment without a markup word leaves the attribute out altogether rather than writing
    // an empty one.
    image += word.empty() ? std::string(" ") : Attr(AtAlign, word);
    return image + "/>";
}

std::string TDesignedDocumentScript::MakeQrCodeImage(const std::string& text) const
{
    // The namespace qualifier is required: without it the name would resolve to this member and
    // the call would recurse forever.
    return Docoutput::MakeQrCodeImage(text).string();
}

// The picture is as wide as the 40 mm column of MakeSignatureTable, so a caption centred in the
// cell is also centred under the picture.
std::string TDesignedDocumentScript::MakeCenteredParagraph(const std::string& imagePath,
                                                           const std::string& caption) const
{
    std::string text = MakeImage(imagePath, 40, 40, 1, TAlignment::taLeftJustify);
    if (!caption.empty()) {
        text += "<p textalign=\"center\">" + StrForRenderW(caption) + EndTag(ElParagraph);
    }
    return text;
}

std::string TDesignedDocumentScript::MakeSignatureTable(const std::string& title, const std::string& image1,
                                                        const std::string& caption1,
                                                        const std::string& image2,
                                                        const std::string& caption2) const
{
    std::string text = "<div breakable=\"off\" margin-top=\"1ln\" >";
    if (!IsBlank(title)) {
        text += "<p textalign=\"left\" fontbold=\"on\" " + FParagraphMarginBottom + ">" +
                StrForRenderW(title) + EndTag(ElParagraph);
    }
    // Both must be empty for the lone layout. A second caption without its picture still selects
    // the two-column layout, where that caption is not printed, because captions appear only
    // together with a picture.
    if (image2.empty() && caption2.empty()) {
        // A lone picture is captioned with the invoice's KSeF number, wider than a picture's column:
        // its caption takes the whole width from the picture's left edge, so that it never breaks.
        text += "<table width=\"100%\"><columns><col width=\"100%\" /></columns><trow>" + StartTag(ElCell);
        // Without a first picture the cell stays empty and its caption is dropped, but the row and
        // cell are still written, which keeps the table well formed.
        if (!image1.empty()) {
            text += MakeImage(image1, 40, 40, 1, TAlignment::taLeftJustify);
            if (!caption1.empty()) {
                text += "<p textalign=\"left\">" + StrForRenderW(caption1) + EndTag(ElParagraph);
            }
        }
        return text + EndTag(ElCell) + EndTag(ElRow) + EndTag(ElTable) + EndTag(ElDiv);
    }
    // The widths add up to the table's 90 mm: two picture columns of 40 and a gap of 10, which is
    // filled by the empty cell between them.
    text +=
        "<table width=\"90mm\"><columns><col width=\"40mm\" /><col width=\"10mm\" /><col width=\"40mm\" />"
        "</columns><trow>";
    text +=
        StartTag(ElCell) + (image1.empty() ? "" : MakeCenteredParagraph(image1, caption1)) + EndTag(ElCell);
    text += "<tcell />";
    text +=
        StartTag(ElCell) + (image2.empty() ? "" : MakeCenteredParagraph(image2, caption2)) + EndTag(ElCell);
    return text + EndTag(ElRow) + EndTag(ElTable) + EndTag(ElDiv);
}

// An item that is absent or not to be printed gives an empty string, which callers push or append
// like any other text. Negative sizes are raised to 0 before the cast, since -1 would become a
// huge number that MakeImage would then cap to nearly the full page.
std::string TDesignedDocumentScript::BlockImage(TDocItemType type) const
{
    const TDocumentTemplateItem* item = FTemplate->FindItem(type);
    if (item == nullptr || !item->Print) {
        return {};
    }
    const TDocumentImage& image = item->Image;
    return MakeImage(image.GetPath(), unsigned(std::max(0, image.Width)), unsigned(std::max(0, image.Height)),
                     image.Quality, item->Align);
}

std::string TDesignedDocumentScript::MakeLogo() const
{
    return BlockImage(diLogo);
}

std::string TDesignedDocumentScript::MakeStamp() const
{
    return BlockImage(diStamp);
}

// A row is kept as soon as one of its two cells prints; MakeTwoColumnTable then leaves the other
// cell empty.
bool TDesignedDocumentScript::IsRowPrintable(int row) const
{
    return IsCellPrintable(0, row) || IsCellPrintable(1, row);
}

// Handles the types that belong above the item table; those below it are dispatched in
// MakeTwoColumnTableWithPadding. A new upper block needs a case here, otherwise its cell is
// written empty.
void TDesignedDocumentScript::AppendLines(TDocItemType type)
{
    switch (type) {
    case diDocHeader:
        FOutput->push_back(GenerateDocHeader());
        break;
    case diIssuer:
        FOutput->push_back(GenerateIssuer());
        break;
    case diRecipient:
        FOutput->push_back(GenerateRecipient());
        break;
    case diDateLocation:
        FOutput->push_back(GenerateDateAndPlace());
        break;
    case diLogo:
        FOutput->push_back(MakeLogo());
        break;
    case diForeText:
        FOutput->push_back(GenerateForeText());
        break;
    default:
        break;
    }
}

std::string TDesignedDocumentScript::GenerateTemplateTexts() const
{
    const TDocumentTemplateItem* footer = FTemplate->FindItem(diPageFooter);
    if (footer == nullptr || !footer->Print) {
        return {};
    }
    const TDocumentSpacing& spacing = FTemplate->DocumentSpacing();
    // The box takes the footer's own picture height; a text footer without one fills the margin.
    const int height = footer->Image.Height > 0 ? footer->Image.Height : spacing.BottomMargin;
    // The box starts where the bottom margin begins: a page height of 297 with a bottom margin of
    // 20 puts its top at 277. Being absolutely placed, it depends on the page size and margins and
    // not on where the content ends.
    std::string text = "<" + std::string(ElDiv) + Attr(AtTransparent, "on") + Attr(AtPosition, "absolute") +
                       Attr(AtLeft, Mm(spacing.LeftMargin)) + Attr(AtWidth, Mm(PrintableWidth())) +
                       Attr(AtHeight, Mm(std::max(0, height))) +
                       Attr(AtTop, Mm(std::max(0LL, (long long)FPageHeight - spacing.BottomMargin))) + ">";
    if (footer->PrintAsImage) {
        const TDocumentImage& image = footer->Image;
        text += MakeImage(image.GetPath(), unsigned(std::max(0, image.Width)),
                          unsigned(std::max(0, image.Height)), image.Quality, footer->Align);
    } else {
        // The text size is FSmallFontSize, so SetMetrics must have run before a text footer is
        // built.
        text += "<" + std::string(ElText) + Attr(AtFontSize, Length(FSmallFontSize, UnitPt)) +
                Attr(AtTextAlign, AlignmentToRenderStr(footer->Align)) + ">" + StrForRender(footer->Text) +
                EndTag(ElText);
    }
    return text + EndTag(ElDiv);
}

void TDesignedDocumentScript::MakeTwoColumnTable()
{
    FOutput->push_back(
        "<table transparent=\"on\"><columns><col width=\"50%\" /><col width=\"50%\" /></columns>");
    const std::string padding = Lines(FTemplate->DocumentSpacing().VertSpacing);
    for (int row = 0; row < FTemplate->GetMatrixHeight(); ++row) {
        const TDocItemType left = FTemplate->GetMatrix(0, row);
        const TDocItemType right = FTemplate->GetMatrix(1, row);
        // The upper grid ends at the row of the item table or at the first row with no type in
        // either column, whichever comes first. Rows after such an empty row are not looked at, so
        // a template must not leave a gap between upper blocks.
        if (left == diTable || right == diTable || (left == diNone && right == diNone)) {
            break;
        }
        if (!IsRowPrintable(row)) {
            continue;
        }
        FOutput->push_back(StartTag(ElRow));
        // The same type in both columns means one block across the full width. It is written once
        // with a colspan; treating the columns separately would print the block twice.
        const bool spans = left == right;
        for (int column = 0; column < (spans ? 1 : 2); ++column) {
            const TDocItemType type = column == 0 ? left : right;
            std::string cell = "<tcell textalign=\"" + CellAlign(*FTemplate, type) + "\" ";
            cell += spans ? "colspan=\"2\"" : "";
            cell += " padding-bottom=\"" + padding + "\" ";
            if (!spans) {
                // Each column pads its inner side by half a centimetre, giving a gutter of 1 cm
                // between the two blocks. A spanning cell has no neighbour and needs none.
                cell += column == 0 ? "padding-right=\"0.5cm\"" : "padding-left=\"0.5cm\"";
            }
            FOutput->push_back(cell + " >");
            // Only the content depends on this check. The cell itself is written either way,
            // because leaving out an empty left cell would move the right block into the left
            // column.
            if (IsCellPrintable(column, row)) {
                AppendLines(type);
            }
            FOutput->push_back(EndTag(ElCell));
        }
        FOutput->push_back(EndTag(ElRow));
    }
    FOutput->push_back(EndTag(ElTable));
}

void TDesignedDocumentScript::MakeTwoColumnTableWithPadding()
{
    // Starts past the last row, so a template without an item table has no lower rows: the loop
    // below is skipped and an empty table is written. With the table in row 3, the lower grid
    // starts at row 4.
    int first = FTemplate->GetMatrixHeight();
    for (int row = 0; row < FTemplate->GetMatrixHeight(); ++row) {
        if (FTemplate->GetMatrix(0, row) == diTable || FTemplate->GetMatrix(1, row) == diTable) {
            first = row + 1;
            break;
        }
    }
    const std::string spacing = Lines(FTemplate->DocumentSpacing().VertSpacing);
    FOutput->push_back("<table transparent=\"on\" cellpadding-bottom=\"" + spacing + "\" margin-top=\"" +
                       spacing + "\"><columns><col width=\"50%\" /><col width=\"50%\" /></columns>");
    std::string footer;
    for (int row = first; row < FTemplate->GetMatrixHeight(); ++row) {
        const TDocItemType left = FTemplate->GetMatrix(0, row);
        const TDocItemType right = FTemplate->GetMatrix(1, row);
        if (!IsItemPrintable(left) && !IsItemPrintable(right)) {
            continue;
        }
        // The footer is placed absolutely, so it is kept aside and pushed after the closing table
        // tag instead of becoming a cell. The whole row is used up by it: a block in the row's
        // other column is not written.
        if (left == diPageFooter || right == diPageFooter) {
            footer = GenerateTemplateTexts();
            continue;
        }
        FOutput->push_back(StartTag(ElRow));
        const bool spans = left == right;
        for (int column = 0; column < (spans ? 1 : 2); ++column) {
            const TDocItemType type = column == 0 ? left : right;
            if (!IsItemPrintable(type)) {
                // A placeholder that holds the column open, so that a block on the right stays on
                // the right.
                FOutput->push_back("<tcell/>");
                continue;
            }
            FOutput->push_back(spans ? "<tcell colspan=\"2\">" : StartTag(ElCell));
            switch (type) {
            case diIssuerSignature:
                FOutput->push_back(GenerateIssuerSignature());
                break;
            case diRecipientSignature:
                FOutput->push_back(GenerateRecipientSignature());
                break;
            case diAfterText:
                FOutput->push_back(GenerateAfterText());
                break;
            case diStamp:
                FOutput->push_back(MakeStamp());
                break;
            // Types that belong above the item table produce no content here and leave an empty
            // cell.
            default:
                break;
            }
            FOutput->push_back(EndTag(ElCell));
        }
        FOutput->push_back(EndTag(ElRow));
    }
    FOutput->push_back(EndTag(ElTable));
    FOutput->push_back(footer);
}

// The widths are copied out so that NormalizeWeights can work on plain numbers, then written back,
// so the caller sees fractions afterwards. Weights 1, 1 and 2 become 0.25, 0.25 and 0.5 and are
// written as 25, 25 and 50 percent. Columns are emitted in the order given, which must match the
// order of the cells in the rows.
void TDesignedDocumentScript::MakeColumnsDefinition(std::vector<TColumnDescription>& columns)
{
    std::vector<double> widths;
    widths.reserve(columns.size());
    for (const TColumnDescription& column : columns) {
        widths.push_back(column.Width);
    }
    NormalizeWeights(widths);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columns[i].Width = widths[i];
        const std::string align = AlignmentToRenderStr(columns[i].Align);
        FOutput->push_back("<" + std::string(ElColumn) +
                           Attr(AtWidth, Velmocommons::FloatToSqlText(widths[i] * 100, -1) + "%") +
                           Attr(AtTextAlign, align.empty() ? "left" : align) + " />");
    }
}

// The sum is complete before any weight is overwritten, since the division is done in place. Four
// zero weights become 0.25 each, and an empty list is left alone because the dividing loop never
// runs.
void NormalizeWeights(std::vector<double>& weights)
{
    double sum = 0;
    for (const double weight : weights) {
        sum += weight;
    }
    for (double& weight : weights) {
        weight = sum != 0 ? weight / sum : 1.0 / double(weights.size());
    }
}

// Gives 0 when there is no document or it carries no basic data. TextSection passes that 0 on to
// GetTitle, so a kind's GetTitle has to accept it.
int TDesignedDocumentScript::DocumentType() const
{
    const Gxdataspace::TBasicDocumentData* data = FDocument ? FDocument->GetBasicDocumentData() : nullptr;
    return data ? int(data->Prop<"document_type">().GetValue()) : 0;
}

std::string TDesignedDocumentScript::TextSection() const
{
    const std::string section = GetTitle(DocumentType());
    return section.empty() ? "COMMONS" : section;
}

std::string TDesignedDocumentScript::PartyMarkup(const std::string& caption, const std::string& details,
                                                 const std::vector<TThirdPartyScriptParams>& others) const
{
    // The stored fragments carry no leading space, so the spaces between them are written here;
    // without them two attributes would run together.
    std::string text = "<p " + FOuterHeaderTextFont + " " + FParagraphMarginBottom + ">" + StrForRender(caption) +
                       "</p><text>" + StrForRender(details) + "</text>";
    for (const TThirdPartyScriptParams& party : others) {
        // Further parties also get the one-line top margin that separates them from the block
        // before. The first caption goes without it and so starts level with the top of its cell.
        text += "<p " + FOuterHeaderTextFont + " " + FParagraphMarginBottom + " " + FBlockMarginTop + ">" +
                StrForRender(party.Role) + "</p><text>" + StrForRender(party.Text) + "</text>";
    }
    return text;
}

// Appends to the list without clearing it, so a caller can collect parties from several sources.
// Other document types, a missing recipient and a recipient without a list add nothing.
void TDesignedDocumentScript::GenerateThirdParties(std::vector<TThirdPartyScriptParams>& parties) const
{
    if (FDocument == nullptr ||
        !Gxdataspace::IsSaleOrDispatchDocumentType(Gxdataspace::TDocumentType(DocumentType()))) {
        return;
    }
    const Gxdataspace::TCustomer* recipient = FDocument->GetRecipient();
    const Gxdataspace::TThirdPartiesList* list = recipient ? recipient->GetThirdParties() : nullptr;
    if (list == nullptr) {
        return;
    }
    const std::string section = TextSection();
    for (int i = 0; i < list->GetItemCount(); ++i) {
        const Gxdataspace::TThirdParty* third = list->GetItem(i);
        // The null test comes first because the later ones dereference the entry, and the party is
        // tested here because PartyDetails takes it by reference.
        if (third == nullptr || third->IsDeleted() || !third->Prop<"use">().GetValue() ||
            !third->Prop<"print">().GetValue() || third->GetParty() == nullptr) {
            continue;
        }
        parties.push_back({ThirdPartyRoleText(int(third->Prop<"role">().GetValue())),
                           PartyDetails(section, ThirdPartyKeys, *third->GetParty(), FCountries)});
    }
}

// The order of the calls is the order of printing: actual issuers, then the document's third
// parties, then the authorized party. Unlike GenerateThirdParties, this does not depend on the
// document type.
void TDesignedDocumentScript::GenerateThirdAndAuthorizedParties(
    std::vector<TThirdPartyScriptParams>& parties) const
{
    if (FDocument == nullptr) {
        return;
    }
    GenerateActualIssuers(parties);
    const std::string section = TextSection();
    if (const Gxdataspace::TThirdPartiesList* list = FDocument->GetThirdParties()) {
        for (int i = 0; i < list->GetItemCount(); ++i) {
            const Gxdataspace::TThirdParty* third = list->GetItem(i);
            if (third == nullptr || third->IsDeleted() || !third->Prop<"use">().GetValue() ||
                !third->Prop<"print">().GetValue() || third->GetParty() == nullptr) {
                continue;
            }
            parties.push_back({ThirdPartyRoleText(int(third->Prop<"role">().GetValue())),
                               PartyDetails(section, ThirdPartyKeys, *third->GetParty(), FCountries)});
        }
    }
    if (const Gxdataspace::TAuthorizedPartiesList* list = FDocument->GetAuthorizedParties()) {
        for (int i = 0; i < list->GetItemCount(); ++i) {
            const Gxdataspace::TAuthorizedParty* authorized = list->GetItem(i);
            if (authorized == nullptr || authorized->IsDeleted()) {
                continue;
            }
            // The first entry that is neither null nor deleted decides, even when it is not
            // printed. With a deleted entry, then one not marked for printing, then one that is,
            // no authorized party appears.
            if (authorized->Prop<"print">().GetValue() && authorized->GetParty() != nullptr) {
                parties.push_back(
                    {Velmocommons::GTL_LngStrW(section, "AuthorizedParty"),
                     PartyDetails(section, AuthorizedPartyKeys, *authorized->GetParty(), FCountries)});
            }
            break; // only the first one counts
        }
    }
}

// The issuers come from SetPartyPrintSettings and not from the document, so they are added even
// when the document lists no third parties. The empty GLN makes DetailsText leave that line out.
void TDesignedDocumentScript::GenerateActualIssuers(std::vector<TThirdPartyScriptParams>& parties) const
{
    const std::string section = TextSection();
    for (const TActualIssuer& issuer : FActualIssuers) {
        parties.push_back({ThirdPartyRoleText(IssuerRoleCode),
                           DetailsText(section, ThirdPartyKeys, {issuer.Name, issuer.Address, "", issuer.Nip})});
    }
}

std::string TDesignedDocumentScript::ThirdPartyRoleText(int roleCode) const
{
    // The position in this table is the role code less one, so the order is fixed: a key inserted
    // in the middle would shift the captions of all codes after it. Code 5, which is
    // IssuerRoleCode, picks "Issuer".
    static constexpr const char* Keys[] = {
        "Factor",    "Receiver",    "OriginalEntity", "AdditionalPurchaser", "Issuer",  "Payer",
        "LguIssuer", "LguReceiver", "VgmIssuer",      "VgmReceiver",         "Employee"};
    // Codes run from 1 to 11 and the upper bound follows the table's size. Codes 0 and 12 both
    // give an empty caption, and the party's details are still printed under it.
    if (roleCode < 1 || roleCode > int(std::size(Keys))) {
        return {};
    }
    return Velmocommons::GTL_LngStrW("COMMONS", Keys[roleCode - 1]);
}

} // namespace Docoutput
