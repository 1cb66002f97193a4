/*
 * Builds a reminder or demand on top of the vindication document and passes questions about rows
 * and the appointed date on to its TReminderData. The accessors dereference that object, so they
 * need a reminder that was not built light.
 */
#include "shared/datamodel/vindication/Reminder.h"

namespace Gxdataspace {

TReminder::TReminder(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light, bool referential)
    : TTableDataObject(owner, linkColumn, light, referential)
{
    m_typeId = TypeId;
    // Leaves before the header and data level are touched, as a light reminder has neither.
    if (light)
        return;
    m_reminderData = new TReminderData(this, ColumnId<"reminder_data">());
    auto& kind = Header<"document_type">();
    kind.SetValue(KindReminder);
    kind.onChanging = Datacore::TChangeHandler<std::uint32_t>::Bind<&TReminder::CheckDocumentType>(*this);
}

std::uint32_t TReminder::GetMissingDataFlags() const
{
    return PartiesAndRecordsMissingDataFlags(*this, GetRecords()->AllRecordsHaveDocumentNumbers());
}

bool TReminder::HasDocumentRecords() const
{
    return GetRecords()->HasDocumentRecords();
}

TReminderRecordsList* TReminder::GetRecords() const
{
    return m_reminderData->GetRecords();
}

void TReminder::CheckDocumentType(std::uint32_t& kind)
{
    // The handler gets the new kind by reference, so overwriting it with the header's present
    // value undoes the change: a demand asked to become kind 20 stays 15.
    if (kind != KindReminder && kind != KindDemandForPayment)
        kind = Header<"document_type">().GetValue();
}

TAppointedDate* TReminder::GetAppointedDate() const
{
    return m_reminderData->GetAppointedDate();
}

} // namespace Gxdataspace
