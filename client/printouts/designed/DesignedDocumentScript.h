#pragma once

#include "client/printouts/parties/PartyBlocks.h"
#include "client/render/scripts/DocRendererScriptBase.h"
#include "shared/printouts/templates/DocumentTemplate.h"

#include <string>
#include <vector>

namespace Gxdataspace {
class TBasicDocument;
}

// The base of the layout scripts whose page the user designs in a layout template: the page frame
// and fonts from the template, the attribute texts of its four text styles, the blocks every kind
// shares (images, QR codes, captioned image pairs, the page footer, item table columns) and the walk
// over the template's two-column grid above and below the item table, which asks the kind for its
// own blocks. Lengths are whole millimetres, font sizes points.
//
// A kind's Make sets FTemplate and FDocument, calls MakeSpacing, then (on true) clears the output,
// stores it, calls SetMetrics and GenerateHeader, writes the grid above the table, its item table
// and the grid below it, and ends with GenerateFooter. Template and document belong to the caller.
// Errors of the sheet source, of the QR encoder and of writing pictures propagate. GUI thread.
namespace Docoutput {

// Weights as fractions that sum to 1 in the same proportions; weights summing to 0 become equal
// shares.
void NormalizeWeights(std::vector<double>& weights);

class TDesignedDocumentScript : public TDocRendererScriptBase
{
public:
    struct TColumnDescription
    {
        double Width = 0; // a relative weight; a fraction after MakeColumnsDefinition
        TAlignment Align = TAlignment::taLeftJustify;
    };

    struct TThirdPartyScriptParams
    {
        std::string Role; // the block caption
        std::string Text; // the party's lines joined by CR LF
    };

    explicit TDesignedDocumentScript(const TSheetSizeSource& sheets);

    void SetMetrics() override;

    // The section of the document kind's texts ("VAT", "ORDER", ...); empty means "COMMONS".
    virtual std::string GetTitle(int documentType) const = 0;
    // An empty img element; the size never reaches the printable width or height.
    virtual std::string MakeImage(const std::string& path, unsigned width, unsigned height, int quality,
                                  TAlignment align) const;
    // The text as a QR code picture (a temporary PNG); its path.
    virtual std::string MakeQrCodeImage(const std::string& text) const;
    // The picture at 40 x 40 mm with its caption centred below.
    virtual std::string MakeCenteredParagraph(const std::string& imagePath, const std::string& caption) const;
    // Two captioned pictures side by side, kept on one page, under an optional title; a lone picture
    // (no second picture or caption) with its caption across the whole width.
    virtual std::string MakeSignatureTable(const std::string& title, const std::string& image1,
                                           const std::string& caption1, const std::string& image2,
                                           const std::string& caption2) const;
    // The attribute texts and page font from the template; true.
    virtual bool MakeSpacing();
    virtual std::string GenerateDocHeader() = 0;
    virtual std::string MakeLogo() const;
    virtual std::string GenerateIssuer() = 0;
    virtual std::string GenerateDateAndPlace() = 0;
    virtual std::string GenerateRecipient() = 0;
    virtual std::string GenerateForeText() = 0;
    virtual std::string GenerateAfterText() = 0;
    virtual std::string MakeStamp() const;
    virtual bool IsCellPrintable(int column, int row) const = 0;
    virtual bool IsRowPrintable(int row) const;
    virtual bool IsItemPrintable(TDocItemType type) const = 0;
    // Appends the block of an upper-grid type; other types append nothing.
    virtual void AppendLines(TDocItemType type);
    // The page footer block, absolutely placed in the bottom margin.
    virtual std::string GenerateTemplateTexts() const;
    virtual std::string GenerateIssuerSignature() = 0;
    virtual std::string GenerateRecipientSignature() = 0;
    // The grid above the item table.
    virtual void MakeTwoColumnTable();
    // The grid below the item table, then the page footer.
    virtual void MakeTwoColumnTableWithPadding();
    // Normalises the widths to fractions summing to 1 (written back) and appends one col per column.
    virtual void MakeColumnsDefinition(std::vector<TColumnDescription>& columns);
    // The blocks of the recipient's own third parties that are used and printed (sale and dispatch
    // documents only).
    virtual void GenerateThirdParties(std::vector<TThirdPartyScriptParams>& parties) const;
    // The blocks of the company's actual issuers, of the document's third parties and of its first
    // authorized party when printed.
    virtual void GenerateThirdAndAuthorizedParties(std::vector<TThirdPartyScriptParams>& parties) const;
    // The company's actual issuers, each captioned as an issuer in the taxpayer's name.
    virtual void GenerateActualIssuers(std::vector<TThirdPartyScriptParams>& parties) const;
    // The caption of a third party's role code, from section "COMMONS"; empty for unknown codes.
    virtual std::string ThirdPartyRoleText(int roleCode) const;

    // The company's rules of party blocks (country lines, the issuer's code, actual issuers); none
    // unless set.
    void SetPartyPrintSettings(TPartyPrintSettings parties)
    {
        FCountries = std::move(parties.Countries);
        FActualIssuers = std::move(parties.ActualIssuers);
    }

    unsigned TableFontSize() const { return FTableFontSize; }
    unsigned SignatureWidth() const { return FSignatureWidth; }
    int SmallFontSize() const { return FSmallFontSize; }
    int BigFontSize() const { return FBigFontSize; }
    unsigned InterlinePercent() const { return FInterline; }
    const std::string& OuterTextFont() const { return FOuterTextFont; }
    const std::string& ParagraphMarginBottom() const { return FParagraphMarginBottom; }

protected:
    // The printable width and height by the template's margins, never below 0.
    unsigned PrintableWidth() const;
    unsigned PrintableHeight() const;
    std::string BlockImage(TDocItemType type) const;
    int DocumentType() const;
    // The section of the kind's texts, "COMMONS" when the kind names none.
    std::string TextSection() const;
    // A party's caption paragraph and text element, then those of its further parties.
    std::string PartyMarkup(const std::string& caption, const std::string& details,
                            const std::vector<TThirdPartyScriptParams>& others) const;

    std::string FOuterTextFont;
    std::string FOuterHeaderTextFont;
    std::string FCellTextFont;
    std::string FHeaderTextFont;
    std::string FParagraphMarginBottom;
    std::string FParagraphMarginTop;
    std::string FBlockMarginTop;
    unsigned FSignatureWidth = 0;
    unsigned FTableFontSize = 0;
    const TDocumentTemplate* FTemplate = nullptr;
    const Gxdataspace::TBasicDocument* FDocument = nullptr;
    TCountryLine FCountries;
    std::vector<TActualIssuer> FActualIssuers;
};

} // namespace Docoutput
