#pragma once

// One late payment of an invoice on an interest note (tb_interestnoterecords): the amount paid
// late, the due date and the day it was paid. Its interest needs the note's interest mode, so the
// record must sit in a list of a TInterestNoteData of a TInterestNote. Money is exact.
// Not thread-safe.

#include "shared/datamodel/vindication/VindicationRecords.h"

namespace Gxdataspace {

class TInterestNote;

inline constexpr TColumn InterestNoteRecordColumns[] = {
    // The invoice's object id and document kind.
    {1312, "document_id", TColumnKind::UnsignedInteger},
    {1313, "document_type", TColumnKind::UnsignedInteger},
    {1314, "document_seq_no", TColumnKind::Varchar},
    {1315, "document_date", TColumnKind::Date},
    {1316, "amount", TColumnKind::Currency},
    {1317, "payment_maturity", TColumnKind::Date},
    {1318, "payment_date", TColumnKind::Date},
    // A yearly fraction, used in interest mode 2.
    {1319, "interest_rate", TColumnKind::Double},
    {1320, "interest_note", TColumnKind::UnsignedInteger},
};

class TInterestNoteRecord : public TVindicationRecord<64, InterestNoteRecordColumns>
{
public:
    // The invoice's date, due date and payment day start as today.
    explicit TInterestNoteRecord(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                                 bool light = false, bool referential = false);

    // The interest on the amount from the day after the due date to the payment day.
    virtual Velmocommons::Currency GetInterest() const;
    // Whole days from the due date to the payment day, never below 0.
    virtual int GetDaysLate() const;
    // Null when the top of the owner chain is no interest note.
    virtual TInterestNote* GetInterestNote() const;
};

} // namespace Gxdataspace
