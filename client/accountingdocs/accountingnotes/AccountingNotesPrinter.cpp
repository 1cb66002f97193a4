/*
 * Runs the list's notes through TListDocumentsPrinter, with the headers and the counts of the
 * current run kept in fields that Print sets and the two overrides use.
 */
#include "client/accountingdocs/accountingnotes/AccountingNotesPrinter.h"

#include "client/accountingdocs/accountingnotes/AccountingNotePrintout.h"
#include "shared/datamodel/accounting/AccountingNote.h"

namespace Clientaccountingdocs {

TAccountingNotesPrinter::TAccountingNotesPrinter(Velmocommons::TObjectListWindow& list,
                                                 Companysettings::TMySettings& settings)
    : TListDocumentsPrinter(list), FSettings(settings)
{
}

TAccountingNotesPrinter::TPrinted TAccountingNotesPrinter::Print(int headers, bool selectedOnly)
{
    // Set before the run, because BuildDocumentPrintout has no parameter for the headers; the
    // counts restart so that runs do not add up.
    FHeaders = headers;
    FPrinted = {};
    ProcessSelectedDocuments(selectedOnly);
    return FPrinted;
}

bool TAccountingNotesPrinter::AcceptDocument(Datacore::TBasicDataObject& object, std::string& status)
{
    const auto* note = dynamic_cast<const Gxdataspace::TAccountingNote*>(&object);
    // An object of another type is let through uncounted, and BuildDocumentPrintout then adds no
    // markup for it.
    if (note == nullptr) {
        return true;
    }
    if (note->GetMissingDataFlags() != 0) {
        ++FPrinted.incomplete;
        return false;
    }
    ++FPrinted.printed;
    status = note->Header<"serial_no">().GetValue();
    return true;
}

void TAccountingNotesPrinter::BuildDocumentPrintout(Datacore::TBasicDataObject& object, std::vector<std::string>& markup)
{
    const auto* note = dynamic_cast<const Gxdataspace::TAccountingNote*>(&object);
    if (note == nullptr) {
        return;
    }
    WriteAccountingNotePrintout(*note, FHeaders, FSettings, markup);
}

} // namespace Clientaccountingdocs
