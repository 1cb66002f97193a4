#pragma once

// The accounting note's own data level (tb_accountingnotedata), held on 1472: its payment terms
// on 1452, its rows on 1505 and the payments made for it. Not thread-safe.

#include "shared/datamodel/accounting/AccountingNotePaymentsList.h"
#include "shared/datamodel/accounting/AccountingNoteRecordsList.h"
#include "shared/datamodel/payments/PayableNoteData.h"

namespace Gxdataspace {

inline constexpr TColumn AccountingNoteDataColumns[] = {
    {1452, "payment_terms", TColumnKind::UnsignedInteger},
    // The note keeps a record of the payments made for it.
    {1453, "store_payment_information", TColumnKind::Boolean},
};

class TAccountingNoteData
    : public TPayableNoteData<71, AccountingNoteDataColumns, TAccountingNoteRecordsList,
                              TAccountingNoteRecord::ColumnId<"note">(), TAccountingNotePaymentsList>
{
public:
    using TPayableNoteData::TPayableNoteData;
};

} // namespace Gxdataspace
