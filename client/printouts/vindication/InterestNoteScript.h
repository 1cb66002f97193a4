#pragma once

#include "client/printouts/vindication/VindicationDocumentScript.h"

#include <string>
#include <vector>

namespace Gxdataspace {
class TInterestNote;
} // namespace Gxdataspace

// The printout of an interest note ("NOTA ODSETKOWA nr", always with its number) on its designed
// template: issuer and addressee, date and place, the leading text, the table of late payments (a
// rate and an interest cell, or one interest cell in the statutory mode), the total interest in
// figures and words, how and when the note is settled (nothing for payment form 7), the summary
// text and the issuer's signature. The fixed wording is Polish; the document language sets dates,
// numbers, amounts in words, payment texts and the parties' lines; a second language repeats the
// body on a new page. The note and template are set before Make and outlive it; Make leaves the
// interface language active on every way out. GUI thread (the language shells, the currencies).
namespace Docoutput {

class TInterestNoteScript : public TVindicationDocumentScript
{
public:
    // timingAsDate: a relative payment term is written as its date.
    TInterestNoteScript(const TSheetSizeSource& sheets, int guiLanguage, bool timingAsDate);

    void SetDocument(const Gxdataspace::TInterestNote& note);

    std::string GenerateDocHeader() override;
    std::string GenerateIssuer() override;
    std::string GenerateDateAndPlace() override;
    std::string GenerateRecipient() override;

private:
    void GenerateBodyTable() override;
    std::string SettlementLine() const;

    const Gxdataspace::TInterestNote* FNote = nullptr;
    bool FTimingAsDate;
};

} // namespace Docoutput
