#pragma once

#include "client/printouts/designed/DesignedDocumentScript.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Gxdataspace {
class TVindicationDocument;
} // namespace Gxdataspace

// What the reminder and interest note printouts share on their designed templates: the document in
// its language (a second language repeats the body on a new page), the issuer with the third
// parties and the recipient under the captions a kind gives, the leading and summary texts, the
// logo and the optional blocks printed as the template says, and the issuer's signature as a line
// or a picture. The kind writes its title, date and place and body table. The document and template
// are set before Make and outlive it; Make leaves the interface language active on every way out.
// GUI thread (the language shells, the currency dictionary).
namespace Docoutput {

class TVindicationDocumentScript : public TDesignedDocumentScript
{
public:
    void SetTemplate(const TDocumentTemplate& layout) { FLayout = &layout; }

    void Make(std::vector<std::string>& output) override;
    std::string GetTitle(int documentType) const override;
    std::string GenerateForeText() override;
    std::string GenerateAfterText() override;
    bool IsCellPrintable(int column, int row) const override;
    bool IsItemPrintable(TDocItemType type) const override;
    std::string GenerateIssuerSignature() override;
    std::string GenerateRecipientSignature() override;

protected:
    // optionalBlocks: constant data, the blocks printed only when the template says so.
    TVindicationDocumentScript(const TSheetSizeSource& sheets, int guiLanguage,
                               std::span<const TDocItemType> optionalBlocks);

    void SetVindicationDocument(const Gxdataspace::TVindicationDocument& document)
    {
        FVindication = &document;
    }
    // The issuer's lines, then each third party's under its role.
    std::string IssuerBlock(std::string_view caption);
    std::string RecipientBlock(std::string_view caption);
    virtual void GenerateBodyTable() = 0;

private:
    void GenerateBody();

    const Gxdataspace::TVindicationDocument* FVindication = nullptr;
    const TDocumentTemplate* FLayout = nullptr;
    int FGuiLanguage;
    std::span<const TDocItemType> FOptionalBlocks;
};

} // namespace Docoutput
