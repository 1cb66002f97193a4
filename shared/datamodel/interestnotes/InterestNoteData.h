#pragma once

// The interest note's own data level (tb_interestnotedata), held on 1362: its payment terms on
// 1342, its late-payment rows on 1320 and the payments made for it. Not thread-safe.

#include "shared/datamodel/interestnotes/InterestNotePaymentsList.h"
#include "shared/datamodel/interestnotes/InterestNoteRecordsList.h"
#include "shared/datamodel/payments/PayableNoteData.h"

namespace Gxdataspace {

inline constexpr TColumn InterestNoteDataColumns[] = {
    {1342, "payment_terms", TColumnKind::UnsignedInteger},
    // The note keeps a record of the payments made for it.
    {1343, "store_payment_information", TColumnKind::Boolean, "", "GX200ORV12"},
};

class TInterestNoteData
    : public TPayableNoteData<65, InterestNoteDataColumns, TInterestNoteRecordsList,
                              TInterestNoteRecord::ColumnId<"interest_note">(), TInterestNotePaymentsList>
{
public:
    using TPayableNoteData::TPayableNoteData;
};

} // namespace Gxdataspace
