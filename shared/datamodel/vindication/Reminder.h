#pragma once

// A reminder (kind 14, "PRZYPOMNIENIE") or a demand for payment (kind 15, "WEZWANIE DO
// ZAPŁATY"), type 61: the overdue invoices of one recipient and a final date of payment; a demand
// also charges interest up to its date of issue. It may switch between the two kinds, never to
// another. A light reminder has neither its header nor its data levels. Not thread-safe.

#include "shared/datamodel/vindication/ReminderData.h"
#include "shared/datamodel/vindication/VindicationDocument.h"

namespace Gxdataspace {

inline constexpr TColumn ReminderColumns[] = {
    {1272, "reminder_data", TColumnKind::UnsignedInteger},
};

class TReminder : public TTableDataObject<ReminderColumns, TVindicationDocument>
{
public:
    static constexpr std::uint16_t TypeId = 61;

    // A new reminder is of kind 14.
    explicit TReminder(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                       bool light = false, bool referential = false);

    std::uint32_t GetMissingDataFlags() const override;
    bool HasDocumentRecords() const override;

    // Null in a light reminder.
    TReminderData* GetReminderData() const { return m_reminderData; }
    virtual TReminderRecordsList* GetRecords() const;
    // The change handler of the kind: anything but 14 and 15 keeps the current kind.
    virtual void CheckDocumentType(std::uint32_t& kind);
    virtual TAppointedDate* GetAppointedDate() const;

private:
    // Owned by the data object core as a sub-object.
    TReminderData* m_reminderData = nullptr;
};

} // namespace Gxdataspace
