#pragma once

#include "client/objectwindows/lists/ListDocumentsPrinter.h"

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// The accounting notes of the list's rows printed one by one with the headers of the run (1
// original, 2 copy, 3 both) by the company's accounting note template; a note with missing data is
// skipped and counted, so that the list warns once after the run. GUI thread only.
namespace Clientaccountingdocs {

class TAccountingNotesPrinter final : public Velmocommons::TListDocumentsPrinter
{
public:
    // settings: the caller's, kept for the printer's life.
    TAccountingNotesPrinter(Velmocommons::TObjectListWindow& list, Companysettings::TMySettings& settings);

    struct TPrinted
    {
        int printed = 0;
        int incomplete = 0;
    };
    // Prints the notes of the rows (the selected ones or all shown).
    TPrinted Print(int headers, bool selectedOnly);

private:
    bool AcceptDocument(Datacore::TBasicDataObject& object, std::string& status) override;
    void BuildDocumentPrintout(Datacore::TBasicDataObject& object, std::vector<std::string>& markup) override;

    Companysettings::TMySettings& FSettings;
    int FHeaders = 3;
    TPrinted FPrinted;
};

} // namespace Clientaccountingdocs
