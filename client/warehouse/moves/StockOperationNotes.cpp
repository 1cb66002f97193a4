/*
 * Prepares a goods note before it is sent, by marking the records it takes and by giving it a
 * number, which costs a server request only when the note is stored.
 */
#include "client/warehouse/moves/StockOperationNotes.h"

#include "client/commons/numbering/NumberingRequests.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"
#include "shared/protocol/Codes.h"

namespace Clientwarehouse {

bool SelectMovingStockRecords(Gxdataspace::TStockManagingRecordsListBase& records)
{
    bool any = false;
    for (int index = 0; index < records.GetItemCount(); ++index) {
        auto* record = dynamic_cast<Gxdataspace::TStockManagingRecordBase*>(records.GetItem(index));
        if (record == nullptr)
            continue;
        // A negative quantity counts as a move too, since just 0 is left out. The mark is set
        // either way, so a record that no longer moves loses an earlier one.
        const bool moving = !record->IsDeleted() && record->stockItemId != 0 && record->GetQuantity() != 0;
        record->SetSelected(moving);
        any = any || moving;
    }
    return any;
}

void NumberStockOperationNote(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                              Gxdataspace::TBasicDocument& note, Protocol::TDocumentKind kind, bool stored,
                              const Gxdataspace::TBasicDocument& source)
{
    // Leaves before the date of issue is set, so that field stays as the caller filled it.
    if (!stored) {
        note.Header<"serial_no">().SetValue(source.Header<"serial_no">().GetValue());
        return;
    }
    // Read once, so that the date of issue and the number request carry the same moment, even
    // around midnight.
    const Velmocommons::TDateTime now = Velmocommons::Now();
    const Companysettings::TSeqNoTemplate* numbering = settings.SeqNoTemplates().FindByType(Protocol::Code(kind));
    note.Header<"date_of_issue">().SetValue(now);
    // Without a template for the kind, the request goes out with an empty prefix and suffix and a
    // padding of 0.
    note.Header<"serial_no">().SetValue(Clientcommons::RequestSequentialNumber(
        connection, Protocol::Code(kind), now, numbering ? numbering->Prefix : "", numbering ? numbering->Suffix : "",
        numbering ? static_cast<std::int32_t>(numbering->Padding) : 0));
}

} // namespace Clientwarehouse
