#pragma once

#include "client/objectwindows/lists/ListDocumentsPrinter.h"

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// The goods notes of the inventory documents list's rows printed one by one, each by its own kind's
// printout with the headers of the run (1 original, 2 copy, 3 both); a note with missing data or
// not accepted is skipped and counted, so that the list warns once after the run. GUI thread only.
namespace Clientwarehouse {

class TInventoryDocumentsPrinter final : public Velmocommons::TListDocumentsPrinter
{
public:
    // settings: the caller's, kept for the printer's life.
    TInventoryDocumentsPrinter(Velmocommons::TObjectListWindow& list, Companysettings::TMySettings& settings);

    struct TPrinted
    {
        int printed = 0;
        int refused = 0;
    };
    // Prints the notes of the rows (the selected ones or all shown).
    TPrinted Print(int headers, bool selectedOnly);

private:
    std::unique_ptr<Datacore::TBasicDataObject> CreateObjectForRecord(const Datacore::TSelectRecord& record) override;
    bool AcceptDocument(Datacore::TBasicDataObject& object, std::string& status) override;
    void BuildDocumentPrintout(Datacore::TBasicDataObject& object, std::vector<std::string>& markup) override;

    Velmocommons::TObjectListWindow& FList;
    Companysettings::TMySettings& FSettings;
    int FHeaders = 3;
    TPrinted FPrinted;
};

} // namespace Clientwarehouse
