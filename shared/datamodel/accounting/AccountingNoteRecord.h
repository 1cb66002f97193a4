#pragma once

// One row of an accounting note (tb_accountingnoterecords): a title with a debit or a credit, in
// the note's currency and, converted, in its other currency. The conversions need the row to sit in
// a list of a TAccountingNoteData of a TAccountingNote. Money is exact. Not thread-safe.

#include "shared/datamodel/core/TableObject.h"
#include "shared/foundation/numbers/Currency.h"

namespace Gxdataspace {

class TAccountingNote;

inline constexpr TColumn AccountingNoteRecordColumns[] = {
    {1502, "title", TColumnKind::Varchar},
    {1503, "debit", TColumnKind::Currency},
    {1504, "credit", TColumnKind::Currency},
    {1505, "note", TColumnKind::UnsignedInteger},
};

class TAccountingNoteRecord : public TTableObject<73, AccountingNoteRecordColumns>
{
public:
    using TTableObject::TTableObject;

    // Debit less credit.
    virtual Velmocommons::Currency GetBalance() const;
    virtual Velmocommons::Currency GetConvertedBalance() const;
    // In the note's other currency when it recalculates between currencies, else unchanged.
    virtual Velmocommons::Currency GetConvertedCredit() const;
    virtual Velmocommons::Currency GetConvertedDebit() const;
    // Null when the top of the owner chain is no accounting note.
    virtual TAccountingNote* GetAccountingNote() const;
    virtual bool HasTitle() const;
};

} // namespace Gxdataspace
