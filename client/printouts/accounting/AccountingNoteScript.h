#pragma once

#include "client/printouts/designed/DesignedDocumentScript.h"
#include "shared/foundation/numbers/Currency.h"

#include <cstdint>

#include <string>
#include <vector>

namespace Gxdataspace {
class TAccountingNote;
} // namespace Gxdataspace

// The printout of an accounting note on its layout template: the template's blocks (title with
// the copy caption, issuer, addressee, date and place, logo, the issuer's signature) around the
// note's body: the currency line, the table of rows debited or credited with their totals, the
// totals in words, the mode of settlement and the remarks. Print mode 1 writes the original, 2
// the copy, any other mode both, each again in the second document language when the note asks
// for it, page breaks between them. Texts come from section ACCOUNTINGNOTE of the document
// language shells, every text escaped; Make leaves the interface language active on every way
// out. The note and the template are set before Make and outlive it. GUI thread; errors of the
// data model propagate.
namespace Docoutput {

class TAccountingNoteScript : public TDesignedDocumentScript
{
public:
    // guiLanguage: the interface language Make returns to; paymentTimingAsDate: the due date
    // printed as a date.
    TAccountingNoteScript(const TSheetSizeSource& sheets, int guiLanguage, bool paymentTimingAsDate);

    void SetDocument(const Gxdataspace::TAccountingNote& note) { FNote = &note; }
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
    std::string GenerateIssuerSignature() override;
    std::string GenerateRecipientSignature() override { return {}; }

private:
    void GenerateBody();
    void GenerateBodyTable();
    void GenerateCurrencyLine();
    void GenerateTotalsInWords();
    void GenerateSettlement();
    void GenerateRemarks();
    // The amount's cell text: both currencies on two lines, the recalculated one, or the note's.
    std::string AmountText(Velmocommons::Currency amount, Velmocommons::Currency recalculated) const;
    std::string NoteText(const char* key, const std::vector<std::string>& args = {}) const;
    // The currency the amounts are recalculated into: the zloty for a foreign note.
    std::uint32_t OtherCurrency() const;

    const Gxdataspace::TAccountingNote* FNote = nullptr;
    const TDocumentTemplate* FNoteTemplate = nullptr;
    int FGuiLanguage = -1;
    bool FPaymentTimingAsDate = false;
    int FPrintMode = 3;
    // The copy being written: 0 none, 1 the original, 2 the copy.
    int FCopy = 0;
    int FActiveLanguage = 0;
};

} // namespace Docoutput
