#pragma once

#include "client/printouts/vindication/VindicationDocumentScript.h"

#include <string>
#include <vector>

namespace Gxdataspace {
class TReminder;
} // namespace Gxdataspace

// The printout of a payment reminder ("PRZYPOMNIENIE", kind 14) or a demand for payment ("WEZWANIE
// DO ZAPŁATY", kind 15) on its designed template: title, creditor and debtor, date and place, the
// leading text, the table of overdue invoices (a demand adds the rate and the interest, or one
// interest cell in the statutory mode), the totals with their amounts in words, a demand's final
// deadline, the summary text and the issuer's signature. The fixed wording is Polish whatever the
// document language, which sets only dates, numbers, amounts in words and the parties' lines; a
// second language repeats the body on a new page. A relative deadline is worded in the document
// language when it has the words for it, else in Polish, since the sentence around it is Polish.
// The reminder and template are set before Make and outlive it; Make leaves the interface language
// active on every way out. GUI thread (the language shells, the currency dictionary).
namespace Docoutput {

class TReminderScript : public TVindicationDocumentScript
{
public:
    TReminderScript(const TSheetSizeSource& sheets, int guiLanguage);

    void SetDocument(const Gxdataspace::TReminder& reminder);

    std::string GenerateDocHeader() override;
    std::string GenerateIssuer() override;
    std::string GenerateDateAndPlace() override;
    std::string GenerateRecipient() override;

private:
    void GenerateBodyTable() override;
    void GenerateClosingLines();
    std::string DeadlineSentence() const;
    bool Demand() const;

    const Gxdataspace::TReminder* FReminder = nullptr;
};

// A relative term worded in the wording language ("pl", "en", "de"), else in Polish; a fixed date
// (timing 0) as the stored date.
std::string ReminderDeadlineTerm(unsigned timing, int counter, const std::string& fixedDate,
                                 const std::string& wordingLanguage);

} // namespace Docoutput
