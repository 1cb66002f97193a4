/*
 * Print stores the run's headers, clears the counts and starts the base class's pass over the
 * rows. For a row, the overrides make an empty note of the right type with the row's key as id,
 * accept or refuse it, and write its markup. FHeaders and FPrinted carry the run's state between
 * Print and the overrides, so one run has to end before the next begins.
 */
#include "client/warehouse/lists/InventoryDocumentsPrinter.h"

#include "client/objectwindows/lists/ObjectListWindow.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/warehouse/documents/NotePrintout.h"
#include "client/warehouse/rules/InventoryListRules.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/warehouse/InventoryDocument.h"
#include "shared/protocol/WarehouseListViews.h"

namespace Clientwarehouse {

TInventoryDocumentsPrinter::TInventoryDocumentsPrinter(Velmocommons::TObjectListWindow& list,
                                                       Companysettings::TMySettings& settings)
    : TListDocumentsPrinter(list), FList(list), FSettings(settings)
{
}

TInventoryDocumentsPrinter::TPrinted TInventoryDocumentsPrinter::Print(int headers, bool selectedOnly)
{
    FHeaders = headers;
    // Cleared for each run, so a second Print does not add to the first one's counts.
    FPrinted = {};
    ProcessSelectedDocuments(selectedOnly);
    return FPrinted;
}

std::unique_ptr<Datacore::TBasicDataObject>
TInventoryDocumentsPrinter::CreateObjectForRecord(const Datacore::TSelectRecord& record)
{
    // Under "All" every row names its own note's type.
    const Datacore::TSelectField* type =
        const_cast<Datacore::TSelectRecord&>(record).FindFieldBySymbol(Protocol::InventoryListHiddenColumns[0]);
    // Without a type there is no class to create, so such a row yields no note and enters neither
    // count.
    if (type == nullptr || type->IsEmpty())
        return nullptr;
    std::unique_ptr<Datacore::TBasicDataObject> note =
        Datacore::CreateDataObject(static_cast<std::uint16_t>(type->AsUnsigned()), false);
    note->SetId(static_cast<std::uint32_t>(FList.Frame().KeyOf(record)));
    return note;
}

bool TInventoryDocumentsPrinter::AcceptDocument(Datacore::TBasicDataObject& object, std::string& status)
{
    const auto* note = dynamic_cast<const Gxdataspace::TInventoryDocument*>(&object);
    // An object that is no inventory document passes uncounted, and BuildDocumentPrintout then
    // adds no markup for it.
    if (note == nullptr)
        return true;
    if (!IsPrintableNote(note->GetMissingDataFlags(), note->GetInventoryDocumentData()->Prop<"accepted">().GetValue())) {
        ++FPrinted.refused;
        return false;
    }
    // Counted on acceptance, before any markup exists: of three notes with one refused, Print
    // answers printed 2 and refused 1.
    ++FPrinted.printed;
    status = note->Header<"serial_no">().GetValue();
    return true;
}

void TInventoryDocumentsPrinter::BuildDocumentPrintout(Datacore::TBasicDataObject& object,
                                                       std::vector<std::string>& markup)
{
    if (const auto* note = dynamic_cast<const Gxdataspace::TInventoryDocument*>(&object))
        WriteNotePrintout(*note, FHeaders, FSettings, markup);
}

} // namespace Clientwarehouse
