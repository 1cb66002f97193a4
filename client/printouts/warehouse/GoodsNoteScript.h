#pragma once

#include "client/printouts/designed/DesignedDocumentScript.h"

#include <optional>
#include <string>
#include <vector>

namespace Gxdataspace {
class TCustomer;
} // namespace Gxdataspace

// What the printouts of goods dispatched and received notes share over their base script (TBase):
// the pages of the print mode (1 the original, 2 the copy, any other both, each again in the second
// document language when the note asks for it, the first pages in the first document shell whatever
// the note's language), the title with the copy caption and, for a correction (TNote's
// CorrectionKind), the corrected note's number; the issuer, the recipient, date and place, the
// blocks the template prints (no recipient block or signature for an undefined recipient) and the
// signatures' line form. Texts come from the section the kind names, every text escaped; Make
// returns to the interface language on every way out. The note and the template are set before
// Make and outlive it. GUI thread.
namespace Docoutput {

struct TNoteSignature;

template <typename TBase, typename TNote> class TGoodsNoteScript : public TBase
{
public:
    // section: the kind's texts; guiLanguage: the interface language Make returns to.
    TGoodsNoteScript(const TSheetSizeSource& sheets, int guiLanguage, const char* section);

    void SetDocument(const TNote& note) { FNote = &note; }
    // 1 original, 2 copy, any other both (3 by default).
    void SetPrintMode(int mode) { FPrintMode = mode; }
    void SetTemplate(const TDocumentTemplate& layout) { FNoteTemplate = &layout; }

    void Make(std::vector<std::string>& output) override;
    bool MakeSpacing() override;
    std::string GetTitle(int documentType) const override;
    std::string GenerateDocHeader() override;
    std::string GenerateIssuer() override;
    std::string GenerateDateAndPlace() override;
    std::string GenerateRecipient() override;
    std::string GenerateForeText() override { return {}; }
    std::string GenerateAfterText() override { return {}; }
    bool IsCellPrintable(int column, int row) const override;
    bool IsItemPrintable(TDocItemType type) const override;

protected:
    // The template's blocks around the note's body.
    virtual void GeneratePage() = 0;
    // The party printed as the recipient; the note's recipient unless the kind says otherwise.
    virtual const Gxdataspace::TCustomer* PrintedRecipient() const;

    // The text of the section's key with its "%s" filled, not escaped.
    std::string NoteText(const char* key, const std::string& argument = {}) const;
    bool IsCorrection() const;
    // The block's signature in its line form: its alignment, the template's line colour, the
    // caption of the key and, when asked, the declaration (empty text for a correction).
    TNoteSignature Signature(TDocItemType block, const char* captionKey, bool withDeclaration,
                             const char* declarationKey) const;
    // The issuer signature's picture when the template asks for one.
    std::optional<std::string> IssuerSignatureImage() const;
    // The remarks paragraph, when the note has remarks.
    void GenerateRemarks();

    const TNote* FNote = nullptr;
    int FActiveLanguage = 0;

private:
    bool Prints(TDocItemType block) const;

    const char* FSection;
    const TDocumentTemplate* FNoteTemplate = nullptr;
    int FGuiLanguage = -1;
    int FPrintMode = 3;
    // The copy being written: 0 none, 1 the original, 2 the copy.
    int FCopy = 0;
};

} // namespace Docoutput
